/*
 * Turns a car's side view into its painted, trimmed and glazed skin. Stations picks the places
 * along the car where something changes, RibAt cuts a cross-section at each, and AddBand joins
 * every two neighbours, sorting the faces into the body or the right door. Ends, side windows and
 * roof complete the half. The body is then mirrored, and the screens, which already span both
 * sides, must come after that; the door stays single.
 */
#include <algorithm>

#include "content/modelling/Palette.h"
#include "content/vehicles/CarShapes.h"

// The right half of a car is skinned over cross-sections taken from its side view, and then mirrored.

namespace Content {
namespace {

constexpr float SillHeight = 0.22f;
// Larger than the wheel's 0.35, which leaves a gap of 0.07 round the tyre.
constexpr float ArchRadius = 0.42f;
constexpr int ArchSteps = 8;
constexpr float WellDepth = 0.34f;
constexpr float ShoulderInset = 0.08f;
constexpr float GlassLean = 0.3f;  ///< How far the side windows lean in for each metre of their height.
constexpr float StripeHalfWidth = 0.2f;
constexpr float PaintGloss = 0.3f;
constexpr float PanelCrease = 32;
constexpr Color Lining = Color::Hex(0x555B66);

using Quad = std::array<Vec3, 4>;

/// Whichever way round the corners run, the face looks toward `outward`.
void AddQuad(Shape& shape, Quad corners, Vec3 outward, Color colour) {
    // The diagonals' cross product is square to the face and as long as twice its area. Ribs often
    // put two points in one place, so a face may shrink to nothing; it is dropped here, as it has
    // no direction to compare.
    const Vec3 facing = Cross(corners[2] - corners[0], corners[3] - corners[1]);
    if (Length(facing) < ShortestDirection) return;
    if (Dot(facing, outward) < 0) std::ranges::reverse(corners);
    shape.AddFace(corners, colour);
}

/// A painted panel that can also be seen from inside the car.
void AddLined(CarPart& part, const Quad& corners, Vec3 outward, Color colour) {
    AddQuad(part.Paint, corners, outward, colour);
    // The same corners with the opposite direction, so that AddQuad winds this face the other way.
    AddQuad(part.Trim, corners, -outward, Lining);
}

/// The frame's width along each of the window's edges.
using Margins = std::array<float, 4>;

// Edge i runs from corner i to the next, and margins[i] is the frame's width beside it. For a side
// window that order is sill, front pillar, eaves, rear pillar; for a screen it is bottom, right,
// top, left.
void AddWindow(CarPart& part, const Quad& rim, Vec3 outward, const Margins& margins, Color colour) {
    Quad pane;
    for (int i = 0; i < 4; ++i) {
        const int before = (i + 3) % 4;
        const Vec3 ahead = Normalized(rim[(i + 1) % 4] - rim[i]), behind = Normalized(rim[before] - rim[i]);
        // A step along one edge leaves the other at the sine of their angle, which is the length
        // of this cross product. Dividing by it keeps the frame's width true at slanted corners:
        // at 30 degrees the step is twice the margin. Neighbouring edges must not be in line, or
        // the divisor is zero.
        pane[i] = rim[i] + (ahead * margins[before] + behind * margins[i]) / Length(Cross(ahead, behind));
    }
    for (int i = 0; i < 4; ++i) AddLined(part, {rim[i], rim[(i + 1) % 4], pane[(i + 1) % 4], pane[i]}, outward, colour);
    AddQuad(part.Glass, pane, outward, Colors::White);
}

/// The body's right half at one place along the car, from the underside up and in to the middle.
struct Rib {
    // RibAt fills these by position, so their order here must match its list.
    Vec3 Well, Sill, Skirt, Shoulder, Waist, Crown, Stripe, Middle;
};

float UndersideAt(const CarOutline& outline, float z) {
    const float fromAxle = std::min(std::abs(z - outline.FrontAxle), std::abs(z - outline.RearAxle));
    // Stations put ribs right at the arch's ends, where rounding may leave them a hair outside.
    // The tolerance still counts them as arch, and the max below keeps the root from a negative
    // number.
    if (fromAxle > ArchRadius + ShortestDirection) return SillHeight;
    // A circle round the hub: 0.35 + 0.42 = 0.77 above the axle, and 0.35 at the arch's ends.
    return CarWheelRadius + std::sqrt(std::max(Square(ArchRadius) - Square(fromAxle), 0.f));
}

Rib RibAt(const CarOutline& outline, float z) {
    const float side = outline.HalfWidthAt(z), waist = outline.WaistAt(z), underside = UndersideAt(outline, z);
    // A thin lip over the arch, a deeper skirt elsewhere, and never nearer than 0.03 to the waist.
    // Above the saloon's front axle the waist is about 0.90 and the skirt 0.805, higher than the
    // 0.75 meant for the shoulder. The shoulder is then raised to the skirt, and the panel between
    // them vanishes.
    const float skirt = std::min(underside + (underside > SillHeight ? 0.035f : 0.1f), waist - 0.03f);
    return {{side - WellDepth, underside, z},
            {side - 0.03f, underside, z},
            {side, skirt, z},
            {side, std::max(waist - 0.15f, skirt), z},
            {side - ShoulderInset, waist, z},
            {side - 0.3f, waist + 0.035f, z},
            {StripeHalfWidth, waist + 0.05f, z},
            {0, waist + 0.05f, z}};
}

Vec3 FootOf(const CarOutline& outline, const CarOutline::Pillar& pillar) {
    return RibAt(outline, pillar.Foot).Waist;
}

/// Windows run straight from pillar to pillar, which the waist need not.
Vec3 WindowFootAt(const CarOutline& outline, float z) {
    // The second pillar parts the door's window from the one behind it.
    const std::size_t behind = z >= outline.Pillars[1].Foot ? 1 : 2;
    const Vec3 back = FootOf(outline, outline.Pillars[behind]), front = FootOf(outline, outline.Pillars[behind - 1]);
    return Lerp(back, front, InverseLerp(back.z, front.z, z));
}

float DoorFront(const CarOutline& outline) {
    // The door must end short of the front arch. The saloon's ends at the windscreen pillar, 0.92,
    // but the hatchback's pillar at 0.8 is too close to the wheel, so its door ends at 1.24 - 0.47
    // = 0.77.
    return std::min(outline.Pillars[0].Foot, outline.FrontAxle - ArchRadius - 0.05f);
}

std::vector<float> Stations(const CarOutline& outline) {
    constexpr float ArchEdge = 0.012f;
    std::vector<float> stations{DoorFront(outline)};
    for (const Vec2& knot : outline.Waist) stations.push_back(knot.x);
    for (const CarOutline::Pillar& pillar : outline.Pillars) stations.push_back(pillar.Foot);
    for (const float axle : {outline.FrontAxle, outline.RearAxle}) {
        // Equal angles, not equal lengths, so that ribs crowd toward the arch's ends, where it is
        // steepest.
        for (int i = 0; i <= ArchSteps; ++i) stations.push_back(axle + ArchRadius * std::cos(Pi * i / ArchSteps));
        // The underside jumps from 0.35 to the sill's 0.22 at the arch's end. A rib just beyond it
        // keeps that step nearly upright instead of sloping to the next station.
        stations.insert(stations.end(), {axle - ArchRadius - ArchEdge, axle + ArchRadius + ArchEdge});
    }
    // One more rib within each drawn-in corner, so that its curve does not become a single
    // straight cut.
    stations.insert(stations.end(), {outline.Nose() - 0.25f, 0.25f - outline.Nose()});
    std::ranges::sort(stations);
    // Bands need two different places; a knot and a pillar often share one, as at 0.92 on the
    // saloon.
    stations.erase(std::unique(stations.begin(), stations.end()), stations.end());
    return stations;
}

/// The shade of the paint on a panel: police cars are dark but for their cabin.
Color ShadeOf(const CarModel& model, bool cabin) {
    return model.Dress == CarDress::Police && !cabin ? Palette::Navy : Colors::White;
}

Color StripeOf(const CarModel& model, Color paint) {
    return model.Dress == CarDress::Sports ? Palette::Charcoal : paint;
}

void AddBand(const CarModel& model, const Rib& back, const Rib& front, CarShapes& car) {
    const CarOutline& outline = model.Outline;
    // Door edges and pillars are stations themselves, so a band never straddles one and its middle
    // speaks for the whole of it.
    const float z = (back.Sill.z + front.Sill.z) / 2;
    const bool inCabin = z < outline.Pillars.front().Foot && z > outline.Pillars.back().Foot;
    const bool inDoor = z < DoorFront(outline) && z > outline.Pillars[1].Foot;
    // The pale part of a police car's flank stops at the rear arch: from 0.92 back to -1.3 + 0.42
    // = -0.88, though the cabin goes on to -1.55.
    const Color paint = ShadeOf(model, inCabin && z > outline.RearAxle + ArchRadius);
    const auto between = [&](Vec3 Rib::* low, Vec3 Rib::* high) {
        return Quad{back.*low, front.*low, front.*high, back.*high};
    };

    // Underside and sill go to the body even below the door, so they stay put when it swings open.
    AddQuad(car.Body.Trim, between(&Rib::Well, &Rib::Sill), Axis::Down, Palette::Black);
    AddQuad(car.Body.Trim, between(&Rib::Sill, &Rib::Skirt), Axis::Right, Palette::Charcoal);
    CarPart& flank = inDoor ? car.RightDoor : car.Body;
    for (const Quad& quad : {between(&Rib::Skirt, &Rib::Shoulder), between(&Rib::Shoulder, &Rib::Waist)}) {
        AddQuad(flank.Paint, quad, Axis::Right, paint);
        if (inCabin) AddQuad(flank.Trim, quad, Axis::Left, Lining);
    }
    if (inCabin) {
        // Fills the gap between the curved waist and the straight foot of the windows. Where the
        // two agree it has no area and is dropped.
        const Quad ledge{back.Waist, front.Waist, WindowFootAt(outline, front.Waist.z),
                         WindowFootAt(outline, back.Waist.z)};
        // Cabin bands end here: windows and roof close them above, while the others go on to the
        // bonnet or boot lid.
        return AddLined(flank, ledge, Axis::Right + Axis::Up, paint);
    }
    AddQuad(car.Body.Paint, between(&Rib::Waist, &Rib::Crown), Axis::Up, paint);
    AddQuad(car.Body.Paint, between(&Rib::Crown, &Rib::Stripe), Axis::Up, paint);
    AddQuad(car.Body.Paint, between(&Rib::Stripe, &Rib::Middle), Axis::Up, StripeOf(model, paint));
}

void AddEnd(const CarModel& model, const Rib& rib, CarPart& body) {
    // The rib's own z points forward at the nose and backward at the tail.
    const Vec3 outward{0, 0, rib.Sill.z};
    const auto inMiddle = [](Vec3 point) { return Vec3{0, point.y, point.z}; };
    // Stops at the stripe, because the middle is just as high and the last strip already reaches
    // it.
    const std::array rim{rib.Sill, rib.Skirt, rib.Shoulder, rib.Waist, rib.Crown, rib.Stripe};
    for (std::size_t i = 1; i < rim.size(); ++i) {
        const Quad strip{rim[i - 1], rim[i], inMiddle(rim[i]), inMiddle(rim[i - 1])};
        AddQuad(i == 1 ? body.Trim : body.Paint, strip, outward, i == 1 ? Palette::Charcoal : ShadeOf(model, false));
    }
}

Vec3 HeadOf(const CarOutline& outline, const CarOutline::Pillar& pillar) {
    const float eaves = outline.Roof - 0.05f;
    // Measured at one pillar for all, so that every head has the same x and the eaves run
    // straight. The saloon leans in by about 0.135; the van's 0.23 is cut to 0.15.
    const float lean = std::min(GlassLean * (eaves - outline.WaistAt(outline.Pillars[1].Foot)), 0.15f);
    return {outline.Width / 2 - ShoulderInset - lean, eaves, pillar.Head};
}

Vec3 Mirrored(Vec3 point) {
    return {-point.x, point.y, point.z};
}

void AddSideWindows(const CarModel& model, CarShapes& car) {
    const CarOutline& outline = model.Outline;
    for (std::size_t i = 1; i < outline.Pillars.size(); ++i) {
        const CarOutline::Pillar &front = outline.Pillars[i - 1], &back = outline.Pillars[i];

        const Quad rim{FootOf(outline, back), FootOf(outline, front), HeadOf(outline, front), HeadOf(outline, back)};
        if (i == 1) {
            AddWindow(car.RightDoor, rim, Axis::Right, {0.02f, 0.05f, 0.035f, 0.04f}, Colors::White);
        } else if (model.Dress == CarDress::Van) {
            AddLined(car.Body, rim, Axis::Right, Colors::White);
        } else {
            AddWindow(car.Body, rim, Axis::Right, {0.05f, 0.04f, 0.035f, 0.15f}, Colors::White);
        }
    }
}

void AddRoof(const CarModel& model, CarPart& body) {
    const CarOutline& outline = model.Outline;
    const Vec3 front = HeadOf(outline, outline.Pillars.front()), back = HeadOf(outline, outline.Pillars.back());
    constexpr float Rounding = 0.13f;
    const auto top = [&](Vec3 eaves, float x, float inward) { return Vec3{x, outline.Roof, eaves.z + inward}; };
    const auto edge = [](Vec3 eaves, float x) { return Vec3{x, eaves.y, eaves.z}; };

    const std::array across{front.x - Rounding, StripeHalfWidth, 0.f};
    // The slope along the side, from the eaves up 0.05 and in 0.13 to the flat top.
    AddLined(body, {back, front, top(front, across[0], -Rounding), top(back, across[0], Rounding)}, Axis::Up,
             Colors::White);
    for (int i = 0; i < 2; ++i) {
        // At the outer strip the front and rear slopes widen to the eaves' corner, where they meet
        // the side slope.
        const float outer = across[i], inner = across[i + 1], rim = i == 0 ? front.x : outer;
        const Color paint = i == 0 ? Colors::White : StripeOf(model, Colors::White);
        const Quad flat{top(back, outer, Rounding), top(front, outer, -Rounding), top(front, inner, -Rounding),
                        top(back, inner, Rounding)};
        AddLined(body, flat, Axis::Up, paint);
        AddLined(body, {edge(front, rim), edge(front, inner), flat[2], flat[1]}, Axis::Up, paint);
        AddLined(body, {edge(back, rim), edge(back, inner), flat[3], flat[0]}, Axis::Up, paint);
    }
}

/// The windscreen and the rear window, across the whole car.
void AddScreens(const CarModel& model, CarPart& body) {
    const CarOutline& outline = model.Outline;
    for (const bool isFront : {true, false}) {
        const CarOutline::Pillar& pillar = isFront ? outline.Pillars.front() : outline.Pillars.back();
        const Vec3 foot = FootOf(outline, pillar), head = HeadOf(outline, pillar);
        const bool cargoDoors = !isFront && model.Dress == CarDress::Van;
        const Margins margins = cargoDoors ? Margins{0.25f, 0.2f, 0.14f, 0.2f}
                                           : Margins{0.09f, isFront ? 0.05f : 0.1f, 0.02f, isFront ? 0.05f : 0.1f};
        // The direction only has to tell outside from inside, so it need not match the slant of
        // the glass.
        AddWindow(body, {Mirrored(foot), foot, head, Mirrored(head)}, {0, 0.1f, isFront ? 1 : -1}, margins,
                  Colors::White);
    }
}

}

CarPart& CarPart::Add(const CarPart& other) {
    Paint.Add(other.Paint);
    Trim.Add(other.Trim);
    Glass.Add(other.Glass);
    return *this;
}

CarPart& CarPart::Change(const std::function<void(Shape&)>& change) {
    for (Shape* shape : {&Paint, &Trim, &Glass}) change(*shape);
    return *this;
}

CarShapes ShapePanels(const CarModel& model) {
    const CarOutline& outline = model.Outline;
    // Where the door's front edge meets the shoulder line, still in the car's space like the door
    // itself.
    CarShapes car{.RightHinge = RibAt(outline, DoorFront(outline)).Shoulder};
    const std::vector<float> stations = Stations(outline);
    for (std::size_t i = 1; i < stations.size(); ++i) {
        AddBand(model, RibAt(outline, stations[i - 1]), RibAt(outline, stations[i]), car);
    }
    for (const float z : {stations.front(), stations.back()}) AddEnd(model, RibAt(outline, z), car.Body);
    AddSideWindows(model, car);
    AddRoof(model, car.Body);
    // The door is left out, since its mirror image has to be a separate part that swings by
    // itself.
    car.Body.Change([](Shape& half) { half.MirrorX(); });
    AddScreens(model, car.Body);
    for (CarPart* part : {&car.Body, &car.RightDoor}) part->Paint.Smooth(PanelCrease).Gloss(PaintGloss);
    return car;
}

}
