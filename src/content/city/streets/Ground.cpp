/*
 * Turns the city's layout into its ground: flat patches, banks, roads with kerbs, solid land, sea,
 * and the tiling pictures laid on them. Most sloping parts are made by offsetting one outline
 * several times and joining the copies with Bands, which needs them to match point for point.
 * Areas with a hole become a single rim that doubles back on itself, so that they can be filled or
 * triangulated like plain outlines. Solid land also leaves out the shafts it is given, by piercing
 * or by cutting.
 */
#include "content/city/streets/Ground.h"

#include <future>

#include "content/modelling/Canvas.h"
#include "content/modelling/Noise.h"
#include "engine/render/Material.h"

namespace Content::City {
namespace {

constexpr float KerbWidth = 0.35f;
constexpr float Horizon = 7000;

// Outside the ring road the ground changes along these lines.
constexpr float ParkEdge = -62;
constexpr float DocksEdge = 70;
constexpr float StrandEdge = -150;

// One line of a banded surface. Lines joined together must have equal numbers of points in the
// same order, since Bands pairs them by index.
struct Contour {
    Outline Line;
    float Height;
    Color Tint{};
};

/// Joins lines of as many points, each to the left of the one before, and blends their colours.
Shape Bands(const std::vector<Contour>& contours, const std::function<bool(size_t)>& wanted = {}) {
    Shape bands;
    // Adding 1 to the index, not taking 1 from the size, keeps an empty list from wrapping round
    // to a huge count.
    for (size_t band = 0; band + 1 < contours.size(); ++band) {
        const Contour &right = contours[band], &left = contours[band + 1];
        for (size_t i = 0; i < right.Line.size(); ++i) {
            // The index names the stretch from point i to the next one, with the last stretch
            // leading back to point 0.
            if (wanted && !wanted(i)) continue;
            const size_t next = (i + 1) % right.Line.size();
            bands.AddFace({AtHeight(right.Line[next], right.Height), AtHeight(right.Line[i], right.Height),
                           AtHeight(left.Line[i], left.Height), AtHeight(left.Line[next], left.Height)},
                          right.Tint);
            // AddFace gave the whole face the right line's tint. Its last two points lie on the
            // left line and are retinted, so the order of the corners above matters.
            bands.Points.end()[-1].Tint = bands.Points.end()[-2].Tint = left.Tint;
        }
    }
    return bands;
}

/// One rim that runs round `outer`, across to `hole`, round that the other way and back.
Outline Pierced(Outline outer, Outline hole) {
    // A positive product means both run the same way round. The hole has to run against the outer
    // rim to count as a gap.
    if (Outlines::SignedArea(outer) * Outlines::SignedArea(hole) > 0) std::ranges::reverse(hole);
    // Starting the hole at its point nearest outer[0] keeps the seam short. Both outlines must
    // have at least one point.
    std::ranges::rotate(hole,
                        std::ranges::min_element(hole, {}, [&](Vec2 point) { return Distance(point, outer[0]); }));
    // Repeating both first points lets the rim cross the seam there and back: two outlines of 4
    // points give 10.
    outer.push_back(outer.front());
    hole.push_back(hole.front());
    outer.insert(outer.end(), hole.begin(), hole.end());
    return outer;
}

/// Cuts convex pieces in two where their coordinate `axis` is `at`.
std::vector<Outline> Cut(const std::vector<Outline>& pieces, int axis, float at) {
    std::vector<Outline> parts;
    for (const Outline& piece : pieces) {
        for (float side : {-1.f, 1.f}) {
            Outline part;
            for (size_t i = 0; i < piece.size(); ++i) {
                const Vec2 from = piece[i], to = piece[(i + 1) % piece.size()];
                // A point exactly on the line goes to both sides, so the two parts share it.
                if ((from[axis] - at) * side >= 0) part.push_back(from);
                // Adds the crossing point when the ends lie strictly on opposite sides. From 2 to
                // 6 with the cut at 3, it lies a quarter of the way along.
                if ((from[axis] - at) * (to[axis] - at) < 0)
                    part.push_back(Lerp(from, to, InverseLerp(from[axis], to[axis], at)));
            }
            // A piece that merely touches the line leaves one or two points on the far side, which
            // are dropped here.
            if (part.size() >= 3) parts.push_back(std::move(part));
        }
    }
    return parts;
}

/// A block's corners are all but square here; the outside of the ring road has wide bends.
Outline Fronts(const Outline& loop) {
    // Loops round blocks have a positive area; the outside of the ring road has a negative one.
    return Outlines::SignedArea(loop) > 0 ? Outlines::Inset(loop, BuildingLine) : Alongside(loop, BuildingLine);
}

void AddOuterLand(std::vector<Patch>& patches) {
    const Outline rim = Pierced(Coastline(0), Fronts(RingRoad()));
    const std::vector<int> corners = Outlines::Triangulate(rim);
    std::vector<Outline> pieces;
    for (size_t i = 0; i < corners.size(); i += 3)
        pieces.push_back({rim[corners[i]], rim[corners[i + 1]], rim[corners[i + 2]]});

    // After these cuts no piece straddles a line, so one point inside it can decide its ground.
    // ParkEdge serves twice, as an x and as a y.
    for (const Outline& piece : Cut(Cut(Cut(Cut(pieces, 0, ParkEdge), 0, DocksEdge), 0, StrandEdge), 1, ParkEdge)) {
        const Vec2 inside = (piece[0] + piece[1] + piece[2]) / 3.f;
        // South of ParkEdge the grass reaches east to −62, elsewhere only to −150. At x = −100 the
        // ground is grass for y = −80 but setts for y = 0.
        if (inside.x < (inside.y < ParkEdge ? ParkEdge : StrandEdge)) {
            patches.push_back({piece, Surface::Fine, Palette::Grass, 0});
        } else if (inside.x > DocksEdge && inside.y < ParkEdge) {
            patches.push_back({piece, Surface::Concrete, Palette::Concrete, 0});
        } else {
            patches.push_back({piece, Surface::Setts, Palette::Stone, 0});
        }
    }
}

Patch GroundOf(const CityBlock& block) {
    const Outline plan = Fronts(RimOf(block.Area));
    switch (block.Use) {
        case BlockUse::Houses: return {plan, Surface::Fine, Palette::Grass, 0};
        case BlockUse::Warehouses: return {plan, Surface::Concrete, Palette::Concrete, 0};
        case BlockUse::Square: return {plan, Surface::Slabs, Color::Hex(0xD8CDB9), 0};
        case BlockUse::Towers:
        case BlockUse::Hospital:
        case BlockUse::Arena: return {plan, Surface::Slabs, Color::Hex(0xD5D6D4), 0};
        default: return {plan, Surface::Setts, Palette::Concrete, 0};
    }
}

bool IsBeach(size_t stretch) {
    // Sand at either end makes the whole stretch a beach, so a beach can taper to nothing at a
    // point without sand. The index matches Bands because Coastline keeps one point for each
    // ShorePoint.
    return Shore()[stretch].BeachWidth + Shore()[(stretch + 1) % Shore().size()].BeachWidth > 0;
}

// The length that one picture covers before it repeats. With 6 slabs across 6 metres, a slab is 1
// metre wide.
float MetresAcross(Surface kind) {
    switch (kind) {
        case Surface::Fine: return 18;
        case Surface::Concrete: return 20;
        case Surface::Slabs: return 6;
        default: return 5;
    }
}

// Has to give the same picture for the same kind each time, because GroundMaterial may call it
// again to replace one it let go. The shades therefore come from Hash and not from a random
// source.
TexturePtr PaintGround(Surface kind) {
    constexpr int Pixels = 512;
    constexpr float Side = 100;
    Canvas canvas({Pixels, Pixels}, {Side, Side});
    const auto lay = [&](glm::ivec2 count, float stagger, float joint, float variety) {
        const Vec2 size = Side / Vec2{count};
        canvas.Fill(Colors::White.Shaded(0.82f));
        for (int i = 0; i < count.x * count.y; ++i) {
            const int row = i / count.x;
            // Each row is shifted by stagger cells more than the last. Over all rows that has to
            // add up to whole cells or the pattern breaks where the picture repeats: setts give 16
            // × 0.5 = 8, planks 24 × 0.375 = 9.
            const Vec2 centre = Vec2{i % count.x + row * stagger, row} * size;
            canvas.Fill(Figures::Box(centre, size - joint, joint),
                        Colors::White.Shaded(1 - variety * Hash(i, count.x)));
        }
    };
    // Comes before the pieces are laid, since staggered rows run past the picture's edge and must
    // come in again on the other side.
    canvas.Tiling();
    switch (kind) {
        case Surface::Slabs: lay({6, 6}, 0, 0.5f, 0.06f); break;
        case Surface::Concrete:
            lay({4, 4}, 0, 0.3f, 0.07f);
            canvas.Mottle(12, 0.035f);
            break;
        case Surface::Setts: lay({10, 16}, 0.5f, 0.6f, 0.11f); break;
        case Surface::Planks: lay({2, 24}, 0.375f, 0.6f, 0.14f); break;
        case Surface::Fine: canvas.Fill(Colors::White.Shaded(0.95f)).Mottle(33, 0.04f).Mottle(7, 0.025f, 1); break;
    }
    return canvas.Mottle(0.4f, 0.025f, 2).Build();
}

}

Outline Coastline(float share, float beyond) {
    Outline line;
    for (const ShorePoint& point : Shore()) line.push_back(point.Position);
    const Outline oneOut = Outlines::Inset(line, -1);
    // The outline one unit out gives each point its direction, already lengthened for corners.
    // With a beach 20 wide, a share of 1.4 moves the point 28 out. Without a beach the share has
    // no effect and only beyond moves it.
    for (size_t i = 0; i < line.size(); ++i)
        line[i] += (oneOut[i] - line[i]) * (Shore()[i].BeachWidth * share + beyond);
    return line;
}

std::vector<Patch> LandPatches() {
    std::vector<Patch> patches;
    for (const Outline& loop : RoadLoops()) {
        patches.push_back(
            {Pierced(Alongside(loop, KerbLine + KerbWidth), Fronts(loop)), Surface::Slabs, Palette::Pavement, 0});
    }
    for (const CityBlock& block : Blocks()) patches.push_back(GroundOf(block));
    AddOuterLand(patches);
    return patches;
}

Shape Banks() {
    const Color wet = Palette::Sand.Shaded(0.8f);
    // The lines run from the sea bed up to the land's edge, with the waterline at share 1. The
    // height at 0.8 lies on the straight slope between pavement and sea, so that line changes the
    // colour and not the form.
    Shape beach = Bands({{Coastline(1.9f), SeaBedLevel, wet},
                         {Coastline(1.4f), SeaLevel - 0.7f, wet},
                         {Coastline(1), SeaLevel, wet},
                         {Coastline(0.8f), Lerp(PavementLevel, SeaLevel, 0.8f), Palette::Sand},
                         {Coastline(0), PavementLevel, Palette::Sand}},
                        IsBeach);
    const Outline edge = Coastline(0);
    // Only the beach is smoothed, before the quay wall joins it, which keeps the wall's edges
    // hard. The wall takes exactly the stretches that the beach skips, one line used at three
    // heights.
    return beach.Smooth().Add(Bands(
        {{edge, SeaBedLevel, Palette::Slate}, {edge, SeaLevel, Palette::Slate}, {edge, PavementLevel, Palette::Stone}},
        std::not_fn(IsBeach)));
}

Shape RoadsAndKerbs() {
    constexpr float Overlap = 0.1f;
    Shape roads;
    for (const Road& road : Roads()) {
        // The sides reach 0.1 past the kerb line so that no gap shows there. Roads run in
        // different directions, hence the min and max that put the corners in order.
        const Vec2 a = road.Point(CornerSetback, KerbLine + Overlap),
                   b = road.Point(RoadLength - CornerSetback, -KerbLine - Overlap);
        roads.Add(Floor(RimOf({glm::min(a, b), glm::max(a, b)})));
    }
    for (const Junction& junction : Junctions())
        roads.Add(Floor(RimOf(Rect::FromCenter(junction.Position, Vec2{2 * (CornerSetback + Overlap)}))));
    // Painted before the kerbs are added, which would otherwise turn the colour of asphalt too.
    roads.Paint(Palette::Asphalt.Shaded(1.2f));

    for (const Outline& loop : RoadLoops()) {
        roads.Add(Bands({{Alongside(loop, KerbLine), 0, Palette::Concrete},
                         {Alongside(loop, KerbLine + 0.05f), PavementLevel, Palette::White},
                         {Alongside(loop, KerbLine + KerbWidth), PavementLevel, Palette::White}}));
    }
    return roads;
}

/// Like Pierced, but across from the rim's nearest point, so that a rim with holes already can take one more.
Outline PiercedNearest(const Outline& outer, Outline hole) {
    if (Outlines::SignedArea(outer) * Outlines::SignedArea(hole) > 0) std::ranges::reverse(hole);
    size_t across = 0, entry = 0;
    float nearest = Infinity;
    // Tries every pair of points. After an earlier hole the rim includes that hole's points as
    // well, so the seam may start from one of them.
    for (size_t i = 0; i < outer.size(); ++i) {
        for (size_t j = 0; j < hole.size(); ++j) {
            if (const float distance = Distance(outer[i], hole[j]); distance < nearest) {
                nearest = distance;
                across = i;
                entry = j;
            }
        }
    }
    std::ranges::rotate(hole, hole.begin() + static_cast<std::ptrdiff_t>(entry));
    hole.push_back(hole.front());
    // The rim runs up to the chosen point, round the hole, and on from the same point again, which
    // therefore appears twice.
    Outline pierced(outer.begin(), outer.begin() + static_cast<std::ptrdiff_t>(across) + 1);
    pierced.insert(pierced.end(), hole.begin(), hole.end());
    pierced.insert(pierced.end(), outer.begin() + static_cast<std::ptrdiff_t>(across), outer.end());
    return pierced;
}

Rect BoundsOf(const Outline& outline) {
    // Starts inside out, so that the first point sets both corners. An empty outline leaves it
    // that way.
    Rect box{Vec2(Infinity), Vec2(-Infinity)};
    for (const Vec2& point : outline) box = {glm::min(box.Min, point), glm::max(box.Max, point)};
    return box;
}

/// The convex pieces without what lies over the hole, in five pieces at most where there was one.
std::vector<Outline> CutOut(std::vector<Outline> pieces, const Rect& hole) {
    std::vector<Outline> touching;
    // Pieces clear of the hole stay whole; the others are moved out before their emptied places
    // are erased.
    std::erase_if(pieces, [&](Outline& piece) {
        if (!BoundsOf(piece).Intersects(hole)) return false;
        touching.push_back(std::move(piece));
        return true;
    });
    // Across the hole's width, then only the strip over it along its depth.
    touching = Cut(Cut(touching, 0, hole.Min.x), 0, hole.Max.x);
    std::vector<Outline> strip;
    std::erase_if(touching, [&](Outline& piece) {
        const Rect box = BoundsOf(piece);
        // The margin absorbs rounding in the cut points, which could otherwise keep a piece of the
        // strip out of it.
        if (box.Min.x < hole.Min.x - 0.001f || box.Max.x > hole.Max.x + 0.001f) return false;
        strip.push_back(std::move(piece));
        return true;
    });
    for (Outline& piece : Cut(Cut(strip, 1, hole.Min.y), 1, hole.Max.y)) touching.push_back(std::move(piece));
    for (Outline& piece : touching) {
        Vec2 middle{};
        for (const Vec2& point : piece) middle += point / static_cast<float>(piece.size());
        // After the cuts a piece lies either within the hole or outside it, so its middle is
        // enough to tell.
        if (!hole.Contains(middle)) pieces.push_back(std::move(piece));
    }
    return pieces;
}

std::vector<Outline> CutAway(const Outline& plan, const std::vector<Outline>& shafts) {
    const Rect area = BoundsOf(plan);
    Outline pierced = plan;
    std::vector<Rect> across;  ///< Holes that the plan's rim runs through.
    for (const Outline& shaft : shafts) {
        const Rect hole = BoundsOf(shaft);
        if (!hole.Intersects(area)) continue;
        // A shaft wholly inside the plan becomes a hole in its rim. One that crosses the rim can't
        // be joined by a seam, so it waits until the pierced plan is in triangles. Both the test
        // and the later cut use its bounding box.
        if (std::ranges::all_of(shaft, [&](Vec2 corner) { return Outlines::Contains(plan, corner); })) {
            pierced = PiercedNearest(pierced, shaft);
        } else if (std::ranges::any_of(plan, [&](Vec2 corner) { return hole.Contains(corner); }) ||
                   std::ranges::any_of(shaft, [&](Vec2 corner) { return Outlines::Contains(plan, corner); })) {
            across.push_back(hole);
        }
    }
    if (across.empty()) return {pierced};

    std::vector<Outline> pieces;
    // The pierced rim isn't convex, and Cut needs convex pieces, so it is split into triangles
    // first.
    const std::vector<int> corners = Outlines::Triangulate(pierced);
    for (size_t i = 0; i + 2 < corners.size(); i += 3)
        pieces.push_back({pierced[corners[i]], pierced[corners[i + 1]], pierced[corners[i + 2]]});
    for (const Rect& hole : across) pieces = CutOut(std::move(pieces), hole);
    return pieces;
}

Shape SolidLand(const std::vector<Outline>& shafts) {
    // The kerb here is a slope 0.4 wide, far gentler than the visible one, which rises within
    // 0.05.
    constexpr float Foot = KerbLine - 0.3f, Top = KerbLine + 0.1f;
    Shape land = Banks();
    for (const Outline& loop : RoadLoops()) {
        const Outline top = Alongside(loop, Top);
        land.Add(Bands({{Alongside(loop, Foot), 0}, {top, PavementLevel}}));
        // A block's loop encloses its own floor. The ring road's outer loop is instead a hole in
        // the land that reaches out to the coast.
        const Outline floor = Outlines::SignedArea(loop) > 0 ? top : Pierced(Coastline(0), top);
        for (const Outline& piece : CutAway(floor, shafts)) land.Add(Floor(piece).Move({0, PavementLevel, 0}));
    }
    return land;
}

MaterialPtr GroundMaterial(Surface kind, bool onOtherGround) {
    // The first call paints the five pictures at the same time on threads of their own and waits
    // for them; later calls reuse the result. A new Surface has to join Kinds, or at() throws
    // below.
    static const auto pictures = [] {
        constexpr Surface Kinds[] = {Surface::Fine, Surface::Concrete, Surface::Slabs, Surface::Setts, Surface::Planks};
        std::vector<std::future<TexturePtr>> painting;
        for (const Surface each : Kinds) painting.push_back(std::async(std::launch::async, PaintGround, each));
        std::map<Surface, TexturePtr> painted;
        for (std::size_t i = 0; i < std::size(Kinds); ++i) {
            Texture picture = *painting[i].get();
            // The kind is captured by value, because the repainting can happen after this loop has
            // ended.
            picture.LetGoOnceDrawn([each = Kinds[i]] { return *PaintGround(each); });
            painted[Kinds[i]] = Share(std::move(picture));
        }
        return painted;
    }();

    return Share(Material{.Name = "Ground",
                          .Picture = pictures.at(kind),
                          .UvScale = Vec2{1 / MetresAcross(kind)},
                          .Decal = onOtherGround});
}

Shape Sea() {
    // The hole is one unit inside the land's edge, so the sea runs in under it and leaves no
    // crack.
    const Outline rim = Pierced(Outlines::Rectangle(Vec2{2 * Horizon}), Coastline(0, -1));
    return Floor(rim).Move({0, SeaLevel, 0}).Paint(Palette::Sea);
}

Shape Shallows() {
    // Lifted 0.02 so that it doesn't flicker against the sea. The outermost line has the sea's own
    // colour, which hides the edge, and the foam from 1.04 to 0.9 spans the waterline at 1.
    constexpr float Level = SeaLevel + 0.02f;
    return Bands({{Coastline(2.8f), Level, Palette::Sea},
                  {Coastline(1.45f), Level, Palette::Shallows},
                  {Coastline(1.07f), Level, Lerp(Palette::Shallows, Palette::Sand, 0.35f)},
                  {Coastline(1.04f), Level, Palette::Foam},
                  {Coastline(0.9f), Level, Palette::Foam}},
                 IsBeach);
}

Shape DistantIslands() {
    struct Island {
        float Bearing;
        float Distance;
        Vec3 Size;
    };
    constexpr Island Islands[]{{-25, 2100, {620, 260, 380}}, {-5, 2500, {760, 400, 420}}, {20, 2200, {520, 200, 320}},
                               {78, 2300, {700, 230, 380}},  {140, 1500, {200, 70, 150}}, {215, 1900, {340, 120, 220}},
                               {290, 2400, {800, 250, 380}}};
    Shape all;
    for (const Island& island : Islands) {
        // The hill is shaped and roughened at unit size and then scaled, so the roughness grows
        // with it. Its foot at −0.1 ends up below the sea: 26 deep for a height of 260.
        Shape hill = Lathe({{1, -0.1f}, {0.7f, 0.22f}, {0.42f, 0.5f}, {0.2f, 0.88f}, {0, 1}}, 7)
                         .Roughen(0.09f, ToInt(island.Bearing));
        hill.Scale(island.Size).Paint(Color::Hex(0x8DB9B0), Color::Hex(0x8CA9C6));
        // Moved out along z first and then turned about the origin, which makes Bearing a compass
        // direction. Bearing also seeds the roughness, so changing it alters the hill's form too.
        all.Add(hill.Move({0, SeaLevel, island.Distance}).Turn(Vec3{0, island.Bearing, 0}));
    }
    return all;
}

}
