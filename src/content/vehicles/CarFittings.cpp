/*
 * Adds to a car's bare panels the bumpers, lamps, plates, floor, cabin and door fittings, then the
 * extras of its dress, and shapes its wheels. The car lies along z with its nose at +z, its tail
 * at the same distance behind the origin, and its right side at +x. Pieces in Paint are white so
 * that the body material can tint them, while those in Trim carry their own colours. Only the
 * right door is fitted here; the left one is mirrored from it later, so nothing added to the door
 * is mirrored on the spot.
 */
#include "content/clips/CarSeat.h"
#include "content/modelling/Palette.h"
#include "content/modelling/Solids.h"
#include "content/vehicles/CarShapes.h"

namespace Content {
namespace {

constexpr Color Upholstery = Color::Hex(0x8A7462);
constexpr Color TailLamp = Color::Hex(0xA81F24);
constexpr Color BrakeLamp = Color::Hex(0xFF4A3D);
constexpr float BumperHeight = 0.4f;
constexpr float FloorHeight = 0.24f;

Shape BoxAt(Vec3 centre, Vec3 size, Color colour, float bevel = 0) {
    return Box(size, bevel).Move(centre).Paint(colour);
}

/// Wraps round the corners of one end; `end` is 1 for the nose and -1 for the tail.
Shape Bumper(const CarOutline& outline, float end, Color colour) {
    // The plan is drawn at the nose alone. Scaling z by -1 then carries it to the tail, so the
    // rear bumper takes the nose's widths too.
    const float nose = outline.Nose(), corner = outline.HalfWidthAt(nose), side = outline.HalfWidthAt(nose - 0.3f);
    const Outline plan = Outlines::Symmetric({{0, nose + 0.07f},
                                              {corner - 0.05f, nose + 0.06f},
                                              {corner + 0.06f, nose - 0.02f},
                                              {side + 0.025f, nose - 0.27f},
                                              {0, nose - 0.27f}});
    return ExtrudeUp(plan, 0.14f, 0.025f).Move({0, BumperHeight - 0.09f, 0}).Scale({1, 1, end}).Paint(colour);
}

Shape Plate(const CarOutline& outline, float end, float height) {
    // A plate above bumper height lies on the bodywork, 0.01 out; a lower one must clear the
    // bumper, whose middle reaches 0.07 out, and so is centred at 0.075. The front plate, at 0.38,
    // takes the second case and the rear one, at 0.58, the first.
    const Vec3 centre{0, height, end * (outline.Nose() + (height > BumperHeight ? 0.01f : 0.075f))};
    Shape plate = BoxAt(centre, {0.42f, 0.11f, 0.02f}, Palette::White);
    // Five dark marks, centred at x = -0.14, -0.07, 0, 0.07 and 0.14. They are 0.006 thicker than
    // the plate, so they show on its face.
    return plate.Add(
        BoxAt(centre + Vec3{-0.14f, 0, 0}, {0.04f, 0.06f, 0.026f}, Palette::Charcoal).Repeat(5, {0.07f, 0, 0}));
}

void AddFace(const CarModel& model, CarPart& body) {
    const CarOutline& outline = model.Outline;
    const float nose = outline.Nose(), corner = outline.HalfWidthAt(nose);
    const bool low = model.Dress == CarDress::Sports;
    const float level = low ? 0.5f : outline.WaistAt(nose) - 0.09f, height = low ? 0.08f : 0.15f;
    const Shape lamp =
        BoxAt({corner - 0.2f, level, nose - 0.02f}, {0.34f, height, 0.1f}, Palette::Lamplight, 0.025f).Glow(0.8f);
    const Shape blinker =
        BoxAt({corner + 0.01f, level, nose - 0.07f}, {0.08f, height * 0.8f, 0.13f}, Palette::Amber).Glow(0.4f);
    body.Trim.Add(Shape(lamp).Add(blinker).MirrorX());

    // The grille fills the gap between the lamps and leaves 0.04 free at either end. With a corner
    // at 0.8, the right lamp spans x from 0.43 to 0.77 and the grille ends at 0.39.
    const float grille = 2 * (corner - 0.41f);
    body.Trim.Add(BoxAt({0, level, nose}, {grille, height, 0.04f}, Palette::Black));
    if (!low)
        body.Trim.Add(
            BoxAt({0, level - 0.04f, nose + 0.01f}, {grille, 0.016f, 0.04f}, Palette::Chrome).Repeat(3, {0, 0.04f, 0}));
    body.Trim.Add(Plate(outline, 1, BumperHeight - 0.02f));
}

void AddTail(const CarModel& model, CarShapes& car) {
    const CarOutline& outline = model.Outline;
    // The outline has no tail of its own: the car ends as far behind the origin as its nose lies
    // ahead.
    const float tail = -outline.Nose(), corner = outline.HalfWidthAt(tail);
    const bool upright = model.Dress == CarDress::Van;
    const Vec3 size = upright ? Vec3{0.15f, 0.36f, 0.08f} : Vec3{0.42f, 0.13f, 0.08f};
    // Half the lamp's width is taken off so that its outer edge stays 0.03 inside the corner,
    // whichever size was chosen.
    const Vec3 centre{corner - size.x / 2 - 0.03f, outline.WaistAt(tail) - (upright ? 0.32f : 0.12f), tail + 0.01f};
    car.Body.Trim.Add(BoxAt(centre, size, TailLamp, 0.02f).Glow(0.35f).MirrorX());
    // The black surround is wider and taller than the lamp but 0.04 thinner, which lets the lamp
    // stand 0.02 proud of it.
    car.Body.Trim.Add(BoxAt(centre, size + Vec3{0.05f, 0.05f, -0.04f}, Palette::Black).MirrorX());
    // Kept out of Trim so that it becomes a mesh of its own. Being 0.025 larger each way, it
    // encloses the tail lamp, where equal sizes would leave the two fighting over the same faces.
    car.BrakeLights = BoxAt(centre, size + 0.025f, BrakeLamp, 0.02f).Glow().MirrorX();
    car.Body.Trim.Add(Plate(outline, -1, 0.58f));

    Shape exhaust = Rod({0.48f, 0.27f, tail + 0.2f}, {0.48f, 0.27f, tail - 0.08f}, 0.045f, 6).Paint(Palette::Steel);
    // A sports car gets a second pipe on the left; the others have the right one only.
    car.Body.Trim.Add(model.Dress == CarDress::Sports ? exhaust.MirrorX() : exhaust);
}

/// The floor, and the walls that keep daylight out of the wheel arches.
void AddChassis(const CarOutline& outline, Shape& trim) {
    // The narrow floor runs nearly the whole length between the wheels, and the wide one only
    // between the axles, stopping 0.42 short of each to leave the wheels room. For a width of 1.8
    // they reach 0.6 and 0.86 to either side. Their tops and undersides differ by 0.01, so they
    // never share a plane where they overlap.
    const float inner = outline.Width / 2 - 0.3f, outer = outline.Width / 2 - 0.04f;
    trim.Add(BoxBetween({-inner, 0.19f, 0.1f - outline.Nose()}, {inner, FloorHeight, outline.Nose() - 0.1f})
                 .Paint(Palette::Black));
    trim.Add(
        BoxBetween({-outer, 0.2f, outline.RearAxle + 0.42f}, {outer, FloorHeight + 0.01f, outline.FrontAxle - 0.42f})
            .Paint(Palette::Charcoal));
    for (const float axle : {outline.FrontAxle, outline.RearAxle}) {
        // Capped just under the waist at the forward edge of the arch, so that the box does not
        // poke through a low bonnet.
        const float top = std::min(0.78f, outline.WaistAt(axle + 0.44f) - 0.02f);
        trim.Add(BoxBetween({-inner, FloorHeight, axle - 0.44f}, {inner, top, axle + 0.44f}).Paint(Palette::Black));
    }
}

// Modelled with the sitter's hips at the origin and moved into place last. The back is turned
// before it is moved, so it tilts about its foot. Widths under 1 get a headrest: the front seats
// are 0.5 wide, while the bench of a car 1.8 wide measures 1.15 and goes without.
Shape Seat(Vec3 hips, float width) {
    Shape seat = BoxAt({0, -0.135f, 0.14f}, {width, 0.09f, 0.52f}, Upholstery);
    Shape back = BoxAt({0, 0.27f, 0}, {width, 0.6f, 0.12f}, Upholstery, 0.04f);
    if (width < 1) back.Add(BoxAt({0, 0.67f, 0}, {0.24f, 0.17f, 0.09f}, Upholstery.Shaded(0.8f)));
    return seat.Add(back.Turn(Vec3{-12, 0, 0}).Move({0, -0.08f, -0.18f})).Move(hips);
}

void AddCabin(const CarModel& model, Shape& trim) {
    const CarOutline& outline = model.Outline;
    // The steering wheel is placed from the seat, so it follows when a model's seat moves. It is
    // not mirrored, unlike the seat, and stays on the driver's side.
    const Vec3 seat = model.Seat(), wheel = seat + CarSeat::SteeringWheel;
    const float inner = outline.Width / 2 - 0.1f, cowl = outline.Pillars.front().Foot,
                rear = outline.Pillars.back().Foot;
    trim.Add(Seat(seat, 0.5f).MirrorX());
    trim.Add(Torus(0.17f, 0.022f, 10, 4)
                 .Add(Box({0.32f, 0.03f, 0.07f}))
                 .Turn(Vec3{-68, 0, 0})
                 .Move(wheel)
                 .Paint(Palette::Black));
    trim.Add(Rod(wheel, wheel + Vec3{0, -0.1f, 0.3f}, 0.03f, 4).Paint(Palette::Black));
    trim.Add(BoxBetween({-inner, outline.WaistAt(cowl) - 0.25f, wheel.z + 0.16f},
                        {inner, outline.WaistAt(cowl), cowl + 0.02f})
                 .Paint(Palette::Charcoal));

    // A van has neither bench nor rear shelf, so everything below is for the other dresses.
    if (model.Dress == CarDress::Van) return;
    // The bench sits 0.8 behind the front seats unless that would bring it closer than 0.1 to the
    // head of the rearmost pillar. With the seat at z = 0 and that head at -0.7, it goes to -0.6
    // and not to -0.8.
    const float bench = std::max(seat.z - 0.8f, outline.Pillars.back().Head + 0.1f);
    const bool seatsFour = model.Dress != CarDress::Sports;
    if (seatsFour) trim.Add(Seat({0, seat.y, bench}, 2 * inner - 0.45f));
    const float shelf = outline.HalfWidthAt(rear) - 0.1f;
    // The shelf reaches forward to the back of the bench, or in a sports car to just behind the
    // front seats.
    trim.Add(BoxBetween({-shelf, 0.79f, rear + 0.02f},
                        {shelf, outline.WaistAt(rear) - 0.02f, seatsFour ? bench - 0.25f : seat.z - 0.4f})
                 .Paint(Palette::Charcoal));
}

void AddDoorFittings(const CarModel& model, CarShapes& car) {
    const CarOutline& outline = model.Outline;
    // The door spans from the foot of the second pillar to its hinge, so the outline needs at
    // least two pillars and RightHinge must be set already.
    const float side = outline.Width / 2, back = outline.Pillars[1].Foot, front = car.RightHinge.z;
    const Vec3 mirror{side + 0.04f, outline.WaistAt(front) + 0.07f, front - 0.16f};
    car.RightDoor.Paint.Add(BoxAt(mirror, {0.2f, 0.11f, 0.08f}, Colors::White, 0.025f));
    // Subtracting this offset moves the glass 0.01 outwards and 0.04 back, onto the rear face of
    // the housing, which is 0.08 deep.
    car.RightDoor.Trim.Add(BoxAt(mirror - Vec3{-0.01f, 0, 0.04f}, {0.14f, 0.07f, 0.01f}, Palette::Glass));
    car.RightDoor.Trim.Add(
        BoxAt({side, outline.WaistAt(back) - 0.2f, back + 0.17f}, {0.04f, 0.035f, 0.16f}, Palette::Chrome));
    // Thin dark strips mark the gaps at both edges of the door. They stand 0.002 out of the side
    // so that they are not lost in it.
    for (const float z : {back, front}) {
        car.RightDoor.Trim.Add(
            BoxBetween({side - 0.02f, 0.32f, z - 0.006f}, {side + 0.002f, outline.WaistAt(z) - 0.15f, z + 0.006f})
                .Paint(Palette::Charcoal));
    }
}

/// A sheet for the name's picture that reads from the side it faces.
Shape Caption(Vec2 size, Vec3 centre, float yaw) {
    return Panel(size).MapFront().Place(centre, yaw);
}

void DressVan(const CarOutline& outline, CarShapes& car) {
    // The stripe ends 0.03 behind the door's rear edge, as the door is a separate part that swings
    // away from the body.
    const float side = outline.Width / 2, back = 0.5f - outline.Nose(), front = outline.Pillars[1].Foot - 0.03f;
    car.Body.Trim.Add(
        BoxBetween({side + 0.001f, 0.88f, back}, {side + 0.006f, 1, front}).Paint(Palette::Amber).MirrorX());
    car.Body.Trim.Add(BoxBetween({-0.008f, 0.66f, -0.005f - outline.Nose()}, {0.008f, 1.24f, 0.1f - outline.Nose()})
                          .Paint(Palette::Charcoal));
    const float rail = side - 0.36f, top = outline.Roof + 0.09f;
    Shape rack = Beam({rail, top, back - 0.2f}, {rail, top, 0.4f}, 0.04f);
    // Only the post and its half of the crossbar are repeated, 1.05 apart along the rail.
    // Mirroring afterwards joins the halves at x = 0 and adds the other rail.
    rack.Add(Beam({rail, outline.Roof, back}, {rail, top, back}, 0.04f)
                 .Add(Beam({0, top, back}, {rail, top, back}, 0.035f))
                 .Repeat(3, {0, 0, 1.05f}));
    car.Body.Trim.Add(rack.MirrorX().Paint(Palette::Steel));
    // Set before the sheets are cut, which take their height from it; the meshes also derive the
    // drawing distance from it. Sheets are about four times as wide as high, like the picture laid
    // on them, or the letters would look stretched.
    car.LetteringHeight = 0.48f;
    for (const float way : {-1.f, 1.f}) {
        const Shape sheet = Panel(Vec2{1.9f, car.LetteringHeight}).MapFront().Turn(Vec3{10.8f, 0, 0});
        car.Lettering.Add(Shape(sheet).Place({way * (side - 0.14f), 1.57f, -1.1f}, -90 * way));
    }
}

void DressSportsCar(const CarOutline& outline, CarShapes& car) {
    const float z = 0.2f - outline.Nose(), deck = outline.WaistAt(z), side = outline.Width / 2;
    Shape wing = Box({1.7f, 0.035f, 0.3f}, 0.012f).Turn(Vec3{8, 0, 0}).Move({0, deck + 0.2f, z});
    // The struts are 0.2 high and centred at half that, so they reach from the deck to the wing.
    // Their white is painted over together with the wing in the next statement.
    wing.Add(BoxAt({0.5f, deck + 0.1f, z + 0.03f}, {0.04f, 0.2f, 0.14f}, Colors::White).MirrorX());
    car.Body.Trim.Add(wing.Paint(Palette::Charcoal).Gloss(0.3f));
    // The end plates close the wing's tips at x = 0.85. They go to Paint, unlike the wing, and so
    // take the body's colour.
    car.Body.Paint.Add(BoxAt({0.86f, deck + 0.21f, z}, {0.025f, 0.13f, 0.36f}, Colors::White).MirrorX());
    car.Body.Trim.Add(ExtrudeSide({{-0.85f, 0.42f}, {-0.62f, 0.42f}, {-0.62f, 0.66f}, {-0.76f, 0.66f}}, 0.02f)
                          .Move({side - 0.004f, 0, 0})
                          .Paint(Palette::Black)
                          .MirrorX());
}

void DressTaxi(const CarOutline& outline, CarShapes& car) {
    const Vec3 sign{0, outline.Roof + 0.09f, -0.25f};
    car.Body.Trim.Add(BoxAt(sign, {0.66f, 0.19f, 0.2f}, Palette::Lamplight, 0.025f).Glow(0.7f));
    car.LetteringHeight = 0.16f;
    for (const float way : {-1.f, 1.f}) {
        // The captions float 0.004 off the front and rear faces of the sign, whose half depth is
        // 0.1.
        car.Lettering.Add(Caption({0.64f, car.LetteringHeight}, sign + Vec3{0, 0, way * 0.104f}, way > 0 ? 180 : 0));
    }
    constexpr float Check = 0.075f;
    // Lays squares in two alternating rows and stops before one that would reach `to`. From 0 to
    // 0.2 gives two, at heights 0.675 and 0.6, since a third would end at 0.225. A range shorter
    // than one square gives an empty band.
    const auto checks = [&](float from, float to) {
        Shape band;
        for (int i = 0; from + Check * static_cast<float>(i + 1) < to; ++i) {
            const Vec3 centre{outline.Width / 2 + 0.004f, i % 2 ? 0.6f : 0.6f + Check,
                              from + Check * (static_cast<float>(i) + 0.5f)};
            band.Add(Panel(Vec2(Check)).Place(centre, -90).Paint(Palette::Black));
        }
        return band;
    };
    // The band is split at the door's edge so that its front part swings with the door. Each part
    // starts its pattern afresh.
    car.RightDoor.Trim.Add(checks(outline.Pillars[1].Foot, car.RightHinge.z));
    car.Body.Trim.Add(checks(outline.RearAxle + 0.46f, outline.Pillars[1].Foot + 0.01f).MirrorX());
}

void DressPoliceCar(const CarOutline& outline, CarShapes& car) {
    const Bounds lamp = RoofLampOf(outline);
    Shape& trim = car.Body.Trim;
    trim.Add(BoxAt(lamp.Center(), lamp.Size(), Palette::Red.Shaded(0.8f), 0.03f).Gloss(0.6f));
    // Scaling moves this lamp to the other side without leaving a copy. Red spans x from -0.56 to
    // -0.1, blue from 0.1 to 0.56, and the chrome block fills the 0.2 between them.
    trim.Add(BoxAt(lamp.Center(), lamp.Size(), Palette::Blue.Shaded(0.8f), 0.03f).Gloss(0.6f).Scale({-1, 1, 1}));
    trim.Add(BoxAt(Vec3{0, lamp.Center().y, lamp.Center().z}, {0.2f, 0.1f, 0.2f}, Palette::Chrome));
    trim.Add(BoxAt({0, outline.Roof + 0.015f, lamp.Center().z}, {1.16f, 0.04f, 0.26f}, Palette::Black));

    const float z = outline.Nose() + 0.13f;
    Shape ram = Beam({0.3f, 0.3f, z}, {0.3f, 0.76f, z - 0.04f}, 0.055f);
    // The second crossbar is 0.2 higher and 0.02 further back, to follow the lean of the posts.
    trim.Add(ram.Add(Beam({0, 0.5f, z}, {0.3f, 0.5f, z}, 0.045f).Repeat(2, {0, 0.2f, -0.02f}))
                 .MirrorX()
                 .Paint(Palette::Black));

    const Vec3 badge{outline.Width / 2 + 0.004f, 0.56f, (outline.Pillars[1].Foot + car.RightHinge.z) / 2};
    car.RightDoor.Trim.Add(Panel(Outlines::Circle(0.19f, 14)).Place(badge, -90).Paint(Palette::Navy));
    // Another 0.004 further out than the disc, so that the star shows on top of it.
    car.RightDoor.Trim.Add(
        Panel(Outlines::Star(6, 0.16f, 0.085f)).Place(badge + Vec3{0.004f, 0, 0}, -90).Paint(Palette::Gold));
    car.LetteringHeight = 0.3f;
    for (const float end : {-1.f, 1.f}) {
        const float at = end > 0 ? 1.45f : -1.86f;
        // The slope of the bonnet or boot is measured over 0.2 around the sheet's middle. A waist
        // that drops 0.02 there gives about -5.7 degrees, so the front sheet turns 84.3 instead of
        // 90. The front sheet is afterwards faced about by 180, hence the sign that changes with
        // `end`.
        const float slope = std::atan((outline.WaistAt(at + 0.1f) - outline.WaistAt(at - 0.1f)) / 0.2f) * RadToDeg;
        const Shape sheet = Panel(Vec2{1.2f, car.LetteringHeight}).MapFront().Turn(Vec3{90 + end * slope, 0, 0});
        car.Lettering.Add(Shape(sheet).Place({0, outline.WaistAt(at) + 0.056f, at}, end > 0 ? 180 : 0));
    }
}

}

// Expects the panels and the right hinge to be in place, and works in the car's coordinates. The
// door may be shifted to its hinge only after this, or its fittings would land in the wrong spot.
void AddFittings(const CarModel& model, CarShapes& car) {
    const bool paintedBumpers = model.Dress == CarDress::Sports;
    const Color bumpers = paintedBumpers                       ? Colors::White
                          : model.Name == VehicleList::Burgess ? Palette::Chrome
                                                               : Palette::Iron;
    for (const float end : {-1.f, 1.f}) {
        (paintedBumpers ? car.Body.Paint : car.Body.Trim).Add(Bumper(model.Outline, end, bumpers).Gloss(0.3f));
    }
    AddFace(model, car.Body);
    AddTail(model, car);
    AddChassis(model.Outline, car.Body.Trim);
    AddCabin(model, car.Body.Trim);
    AddDoorFittings(model, car);
    switch (model.Dress) {
        case CarDress::Van: return DressVan(model.Outline, car);
        case CarDress::Sports: return DressSportsCar(model.Outline, car);
        case CarDress::Taxi: return DressTaxi(model.Outline, car);
        case CarDress::Police: return DressPoliceCar(model.Outline, car);
        case CarDress::Plain: return;
    }
}

namespace {

// Shared by the tyre and the discs of the hub, so that their corners meet round the rim.
constexpr int WheelSides = 14;

// Half the thickness of the wheel, measured from its middle plane; both halves of the tyre use it.
float WheelFaceOffset(const CarModel& model) {
    return model.Dress == CarDress::Sports ? 0.135f : 0.115f;
}

/// The outer half of the tyre and the hub, round y.
Shape WheelFace(const CarModel& model) {
    const bool sporty = model.Dress == CarDress::Sports;
    const float rim = sporty ? 0.26f : 0.22f, face = WheelFaceOffset(model);
    const float tread = CarWheelRadius;
    Shape half = Lathe({{tread, 0}, {tread, face - 0.035f}, {tread - 0.04f, face}, {rim, face}}, WheelSides)
                     .Paint(Palette::Rubber);
    const Color metal = sporty ? Palette::Gold : Palette::Chrome;
    // Rim, dark disc and spokes lie at 0.002, 0.007 and 0.012 beyond the tyre's face. The steps
    // keep them from flickering through each other and set which covers which.
    half.Add(Floor(Outlines::Circle(rim, WheelSides)).Move({0, face + 0.002f, 0}).Paint(metal).Gloss(0.4f));
    half.Add(Floor(Outlines::Circle(rim - 0.03f, WheelSides)).Move({0, face + 0.007f, 0}).Paint(Palette::Black));
    const Outline spoke{{-0.05f, -0.01f}, {-0.03f, rim - 0.02f}, {0.03f, rim - 0.02f}, {0.05f, -0.01f}};
    half.Add(Floor(spoke).Move({0, face + 0.012f, 0}).RepeatAround(5).Paint(metal).Gloss(0.4f));
    return half;
}

}

Shape ShapeWheel(const CarModel& model) {
    const float tread = CarWheelRadius, face = WheelFaceOffset(model);
    // The inner half is a plain closed back without a hub, and meets the outer half at the full
    // radius, where y is 0. The final turn lays the axle along x with the hub towards +x, which
    // makes this a right wheel.
    Shape inner = Lathe({{0, -face}, {tread - 0.03f, -face}, {tread, 0}}, WheelSides).Paint(Palette::Rubber);
    return WheelFace(model).Add(inner).Turn(Vec3{0, 0, -90});
}

// Has the hub on both sides, so that one mesh serves either side of the car. The face is copied
// before it is flipped, as Scale changes the shape it is called on.
Shape ShapeDistantWheel(const CarModel& model) {
    Shape face = WheelFace(model);
    return face.Add(Shape(face).Scale({1, -1, 1})).Turn(Vec3{0, 0, -90});
}

// Gives the lamp at negative x only; its twin is the mirror image.
Bounds RoofLampOf(const CarOutline& outline) {
    return Bounds::FromCenter({-0.33f, outline.Roof + 0.09f, -0.2f}, {0.46f, 0.13f, 0.24f});
}

}
