/*
 * Builds the arena's scene in code: the drawn bowl, its colliders, the navigation surface and the
 * sound. Nearly everything is placed by an angle and a radius through OnRing, and the gates,
 * banners and spawn points share GateAngle, so they stay aligned when the counts change.
 * BuildArenaScene hangs the parts under one root at Site and works in local positions. EntryPoint
 * and SpawnPoints answer in world positions and add Site themselves.
 */
#include "content/arena/Arena.h"

#include <cmath>

#include "content/city/CityPlaces.h"
#include "content/modelling/Palette.h"
#include "content/modelling/Solids.h"
#include "content/scenes/Layers.h"
#include "content/sounds/Sounds.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/graphs/GraphBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/PointLight.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "game/modes/rules/NPCGeneratorInterpreter.h"

namespace Content::Arena {
namespace {

using namespace Palette;

constexpr float WallHeight = 3.2f;
constexpr int Tiers = 6;
constexpr float TierDepth = 1.3f, TierRise = 0.9f;
// The outer edge of the last tier: 22 + 0.6 + 6 * 1.3 = 30.4. The plinth, masts, banners, floor
// collider and lid are all sized or placed by it.
constexpr float StandsOuter = Radius + 0.6f + Tiers * TierDepth;
constexpr float BarrierHeight = 40;  ///< Unseen walls and lid, so that neither flight nor a jump leaves the bowl.
constexpr int Gates = 8;
constexpr float GateWidth = 3.2f;
// Each segment spans 7.5 degrees, which puts six of them to a gate. The drawn wall, the stands,
// the crowd and the wall colliders all follow this division.
constexpr int Segments = 48;
// 18 m from the centre, inside the solid wall, which has no openings.
constexpr float SpawnRing = Radius - 4;
constexpr Color ArenaSand = Color::Hex(0xD2AE72);
constexpr Color Clay = Color::Hex(0xC98A57);
constexpr Color Seat = Color::Hex(0x2C3646);

float GateAngle(int gate) {
    // The half step puts the gates at 22.5, 67.5 and so on to 337.5, leaving the multiples of 45
    // free for the banners.
    return 360.f * static_cast<float>(gate) / Gates + 360.f / Gates / 2;
}

// Zero degrees points along +z and 90 along +x. A thing turned by the same angle has its own +z
// pointing outward, and one turned by 180 more faces the centre.
Vec3 OnRing(float radius, float degrees, float height = 0) {
    const float radians = degrees * DegToRad;
    return {radius * std::sin(radians), height, radius * std::cos(radians)};
}

MeshPtr FloorMesh() {
    // Reaches 0.7 past the fighting floor, so that its edge hides beneath the wall, which is 0.6
    // deep.
    Shape floor = Floor(Outlines::Circle(Radius + 0.7f, Segments)).Paint(ArenaSand);
    // Rings raked into the sand, and a clay centre circle.
    for (const float ring : {6.f, 13.f, 19.f}) {
        // Squashed to 0.15 of its height, the ring is a low ridge and not a pipe lying on the
        // sand.
        floor.Add(Torus(ring, 0.07f, Segments, 4).Scale({1, 0.15f, 1}).Move({0, 0.01f, 0}).Paint(Clay));
    }
    // The circle lies at 0.015 and the star at 0.025, each a little above what it covers, so that
    // no two surfaces share a plane and flicker.
    floor.Add(Floor(Outlines::Circle(3, 32)).Move({0, 0.015f, 0}).Paint(Clay));
    floor.Add(Floor(Outlines::Star(8, 2.6f, 1.1f)).Move({0, 0.025f, 0}).Paint(Amber));
    return floor.Gloss(0.02f).Build();
}

bool InGate(float degrees) {
    for (int gate = 0; gate < Gates; ++gate) {
        // The remainder is the shortest way round, from -180 to 180, so angles on either side of
        // 360 compare correctly.
        const float off = std::abs(std::remainder(degrees - GateAngle(gate), 360.f));
        // Compares metres along the wall: less than 3.2 / 2 + 0.4 = 2. A segment's middle lies
        // 3.75 degrees from the nearest gate, about 1.44 m, or 11.25 degrees, about 4.32 m. Each
        // gate therefore opens two segments.
        if (off * DegToRad * Radius < GateWidth / 2 + 0.4f) return true;
    }
    return false;
}

/// The ring wall with its padded rim and amber band, broken by barred gates; the tiers of seats rise behind it.
MeshPtr BowlMesh() {
    Shape bowl;
    const float step = 360.f / Segments;
    for (int i = 0; i < Segments; ++i) {
        const float middle = step * (static_cast<float>(i) + 0.5f);
        // The straight side of one segment at the wall's middle radius, about 2.92, plus 0.05 so
        // that neighbours overlap and no seam shows.
        const float chord = 2 * (Radius + 0.3f) * std::sin(step / 2 * DegToRad) + 0.05f;
        const Vec3 at = OnRing(Radius + 0.3f, middle);
        if (!InGate(middle)) {
            bowl.Add(
                Box({chord, WallHeight, 0.6f}).Move({0, WallHeight / 2, 0}).Paint(Charcoal, Slate).Place(at, middle));
            bowl.Add(
                Box({chord, 0.35f, 0.7f}).Move({0, WallHeight * 0.62f, 0}).Paint(Amber).Glow(0.25f).Place(at, middle));
            bowl.Add(Box({chord, 0.22f, 0.8f}, 0.05f)
                         .Move({0, WallHeight + 0.11f, 0})
                         .Paint(Red.Shaded(0.7f))
                         .Place(at, middle));
        } else {
            // Over a gate only the top 0.8 of the wall is drawn, from 2.4 to 3.2. The bars below
            // end at that same 2.4.
            bowl.Add(Box({chord, 0.8f, 0.6f}).Move({0, WallHeight - 0.4f, 0}).Paint(Charcoal).Place(at, middle));
        }
        for (int tier = 0; tier < Tiers; ++tier) {
            const float radius = Radius + 0.6f + (static_cast<float>(tier) + 0.5f) * TierDepth;
            // The tops climb from 4.1 to 8.6. Each box stands on the ground, so no gap opens
            // beneath a step.
            const float top = WallHeight + static_cast<float>(tier + 1) * TierRise;
            const float width = 2 * radius * std::sin(step / 2 * DegToRad) + 0.08f;
            // Alternating shades keep the steps apart to the eye.
            const Color stone = Concrete.Shaded(tier % 2 ? 0.92f : 1);
            bowl.Add(Box({width, top, TierDepth})
                         .Move({0, top / 2, 0})
                         .Paint(stone.Shaded(0.7f), stone)
                         .Place(OnRing(radius, middle), middle));
            // The bench sits on the rear half of its step.
            bowl.Add(Box({width - 0.1f, 0.3f, 0.45f})
                         .Move({0, top + 0.15f, 0.25f})
                         .Paint(Seat)
                         .Place(OnRing(radius, middle), middle));
        }
    }
    for (int gate = 0; gate < Gates; ++gate) {
        const float angle = GateAngle(gate);
        Shape bars;
        // Seven bars 0.45 apart reach 1.35 to each side, within the gate's half width of 1.6.
        for (int bar = -3; bar <= 3; ++bar) {
            bars.Add(Rod({bar * 0.45f, 0, 0}, {bar * 0.45f, WallHeight - 0.8f, 0}, 0.05f).Paint(Iron));
        }
        bars.Add(Box({GateWidth, 0.12f, 0.12f}).Move({0, 1.2f, 0}).Paint(Iron));
        bowl.Add(bars.Place(OnRing(Radius + 0.5f, angle), angle));
        bowl.Add(Box({GateWidth + 0.6f, WallHeight, 2.5f})
                     .Move({0, WallHeight / 2, 1.6f})
                     .Paint(Black, Charcoal)
                     .Place(OnRing(Radius + 0.5f, angle), angle));
    }
    return bowl.Build();
}

/// The crowd: rows of seated figures in bright shirts, in four blocks that each sway on their own beat.
MeshPtr CrowdMesh(int block) {
    static constexpr Color Shirts[] = {Red, Orange, Yellow, Teal, Blue, Purple, Pink, White, Green, Amber};
    static constexpr Color Skins[] = {Fair, Tan, Umber};
    // A fixed seed for each block gives the same crowd at every build, whatever the game's own
    // seed is.
    RandomSource random(17 + static_cast<std::uint64_t>(block));
    Shape crowd;
    const float step = 360.f / Segments;
    // A quarter of the ring: segments 0 to 11 for block 0, 12 to 23 for block 1, and so on.
    for (int i = block * Segments / 4; i < (block + 1) * Segments / 4; ++i) {
        const float middle = step * (static_cast<float>(i) + 0.5f);
        for (int tier = 0; tier < Tiers; ++tier) {
            // This radius and the top below repeat the sums in BowlMesh. Change them together, or
            // the figures float above the benches or sink into them.
            const float radius = Radius + 0.6f + (static_cast<float>(tier) + 0.5f) * TierDepth;
            const float top = WallHeight + static_cast<float>(tier + 1) * TierRise;
            for (const float along : {-0.45f, 0.45f}) {
                // Leaves about 18 in 100 seats empty. A block has 12 * 6 * 2 = 144 seats, so some
                // 118 are filled.
                if (random.Chance(0.18f)) continue;
                const Color shirt = random.Pick(Shirts);
                // The body's lower edge is at 0.275, just under the bench's top at 0.3, so the
                // figure seems to sit.
                Shape fan = Box({0.42f, 0.55f, 0.3f}, 0.06f).Move({0, 0.55f, 0}).Paint(shirt.Shaded(0.8f), shirt);
                fan.Add(Sphere(0.14f, 8, 5).Move({0, 0.98f, 0}).Paint(random.Pick(Skins)));
                if (random.Chance(0.3f)) fan.Add(Rod({0.15f, 0.8f, 0}, {0.25f, 1.35f, 0}, 0.05f).Paint(shirt));
                const float degrees = middle + along * step;
                crowd.Add(fan.Place(OnRing(radius + 0.15f, degrees, top), degrees + 180));
            }
        }
    }
    return crowd.Build();
}

/// A block of the crowd rises and sits on a beat of its own.
GraphPtr CheerGraph(int block) {
    // The beats last 1.1, 1.27, 1.44 and 1.61 seconds, so the blocks drift in and out of step.
    const float beat = 1.1f + 0.17f * static_cast<float>(block);
    AnimationClip clip{.Name = "Cheer", .Length = beat, .Loops = true};
    // Up 0.12 at half the beat and back to the start at its end, so the loop closes without a
    // jump.
    clip.Track("").Position = {
        {0, Vec3{0}}, {beat / 2, Vec3{0, 0.12f, 0}, Easing::Smooth}, {beat, Vec3{0}, Easing::Smooth}};
    GraphBuilder graph("Crowd");
    graph.Layer().State(Share(std::move(clip)));
    return graph.Build();
}

MeshPtr MastMesh() {
    Shape mast = Rod({0, 0, 0}, {0, 24, 0}, 0.35f, 0.2f, 8).Paint(Steel);
    mast.Add(Box({4, 1.6f, 0.5f}).Move({0, 24.5f, 0}).Paint(Charcoal));
    for (int lamp = -1; lamp <= 1; ++lamp) {
        mast.Add(Box({1.1f, 1.1f, 0.2f}).Move({lamp * 1.3f, 24.5f, -0.3f}).Paint(Lamplight).Glow());
    }
    return mast.Build();
}

MeshPtr BannerMesh() {
    Shape banner = Box({2.2f, 4, 0.06f}).Paint(Red.Shaded(0.8f), Orange);
    // The star is made lying flat, so it is turned upright and set just clear of the cloth, whose
    // face is at 0.03.
    banner.Add(Floor(Outlines::Star(5, 0.7f, 0.3f)).Turn({-90, 0, 0}).Move({0, 2.6f, -0.04f}).Paint(Yellow).Glow(0.3f));
    banner.Add(Rod({-1.2f, 4, 0}, {1.2f, 4, 0}, 0.06f).Paint(Gold));
    return banner.Build();
}

/// The pier that the bowl stands on, down into the sea.
MeshPtr PlinthMesh() {
    // Its top lies a little under the sand, so that the two never fight over a pixel.
    Shape plinth = Cylinder(StandsOuter + 2, 14, Segments).Move({0, -14.1f, 0}).Paint(Stone.Shaded(0.6f), Concrete);
    plinth.Add(Cylinder(StandsOuter + 2.6f, 0.5f, Segments).Move({0, -0.7f, 0}).Paint(Charcoal));
    return plinth.Build();
}

void AddLooks(SceneObject& root) {
    root.AddChild("Plinth").Add<MeshRenderer>(PlinthMesh());
    root.AddChild("Floor").Add<MeshRenderer>(FloorMesh());
    root.AddChild("Bowl").Add<MeshRenderer>(BowlMesh());
    // Each block is an object with an animator of its own, which is what lets the four beats run
    // side by side.
    for (int block = 0; block < 4; ++block) {
        SceneObject& crowd = root.AddChild("Crowd" + std::to_string(block));
        crowd.Add<MeshRenderer>(CrowdMesh(block));
        crowd.Add<Animator>(CheerGraph(block)).ApplyRootMotion = false;
    }
    // One mesh serves all four masts, as one banner mesh below serves all eight banners.
    const MeshPtr mast = MastMesh();
    for (int corner = 0; corner < 4; ++corner) {
        const float angle = 45 + 90.f * static_cast<float>(corner);
        root.AddChild("Floodlight", OnRing(StandsOuter + 1, angle), Euler(-25, angle + 180, 0)).Add<MeshRenderer>(mast);
    }
    const MeshPtr banner = BannerMesh();
    for (int gate = 0; gate < Gates; ++gate) {
        // Half a gate's step further on, midway between two gates. The banner's foot is at 3.2 + 6
        // * 0.9 = 8.6, level with the highest tier.
        const float angle = GateAngle(gate) + 360.f / Gates / 2;
        root.AddChild("Banner", OnRing(StandsOuter + 0.2f, angle, WallHeight + Tiers * TierRise),
                      Euler(0, angle + 180, 0))
            .Add<MeshRenderer>(banner);
    }
    // The masts' lamps merely glow; this one light stands for them all. The far edge of the stands
    // is about 35 m from it, within its range of 45.
    PointLight& light = root.AddChild("Floodlights", {0, 18, 0}).Add<PointLight>();
    light.Tint = Color::Hex(0xFFF1D6);
    light.Intensity = 0.8f;
    light.Range = 45;
}

void AddSolids(SceneObject& root) {
    SceneObject& floor = root.AddChild("FloorCollider");
    // The navigation surface takes in this layer, and the spawners' floor test is tied to it.
    floor.SetLayer(Layer::Terrain);
    // Two thick and centred at -1, so the top lies at 0, level with the sand.
    floor.Add<BoxCollider>(Vec3{2 * StandsOuter, 2, 2 * StandsOuter}, Vec3{0, -1, 0});

    // One piece behind each drawn segment, its face on the segment's, so that neither a body nor the view behind it
    // sinks into the wall.
    SceneObject& walls = root.AddChild("Walls");
    walls.SetLayer(Layer::Default);
    const float step = 360.f / Segments;
    // The faces lie on the radius and their corners outside it, hence the tangent where the drawn
    // wall uses the sine: about 2.88, plus 0.1 of overlap.
    const float segment = 2 * Radius * std::tan(step / 2 * DegToRad) + 0.1f;
    // No segment is skipped at the gates, so the ring is closed there too and the bars need no
    // colliders.
    for (int i = 0; i < Segments; ++i) {
        const float angle = step * (static_cast<float>(i) + 0.5f);
        SceneObject& wall = walls.AddChild("Wall", OnRing(Radius, angle), Euler(0, angle, 0));
        // Reaches from the radius to 0.8 behind it, and stands one metre higher than the drawn
        // wall.
        wall.Add<BoxCollider>(Vec3{segment, WallHeight + 1, 0.8f}, Vec3{0, (WallHeight + 1) / 2, 0.4f});
    }

    constexpr int BarrierPieces = 24;
    // About 6.35 long. At the radius of 23.4 where the pieces stand, 6.16 would close the ring, so
    // they overlap at the corners.
    const float piece = 2 * (Radius + 0.6f) * std::tan(180.f / BarrierPieces * DegToRad) + 0.4f;
    SceneObject& barrier = root.AddChild("Barrier");
    barrier.SetLayer(Layer::Barrier);
    for (int i = 0; i < BarrierPieces; ++i) {
        const float angle = 360.f * static_cast<float>(i) / BarrierPieces;
        SceneObject& wall = barrier.AddChild("Unseen", OnRing(Radius + 1.4f, angle), Euler(0, angle, 0));
        wall.Add<BoxCollider>(Vec3{piece, BarrierHeight, 0.6f}, Vec3{0, BarrierHeight / 2, 0.3f});
    }
    // The lid's underside is at 39.5, half a metre below the top of the barrier walls, which
    // leaves no slit.
    barrier.AddChild("Lid", {0, BarrierHeight, 0}).Add<BoxCollider>(Vec3{2 * StandsOuter, 1, 2 * StandsOuter});
}

void AddNavigation(SceneObject& root) {
    NavMeshSurface& surface = root.Add<NavMeshSurface>();
    surface.AgentType = NavAgentType::Person;
    // The floor and the ring wall are on these layers. The barrier has its own, and stays out of
    // the walkable surface.
    surface.Layers = LayerMask::Of(Layer::Terrain, Layer::Default);
    surface.Extent = Vec3{2 * Radius + 6, 12, 2 * Radius + 6};
}

// Crowd and music are separate sources, so each keeps its own volume; both loop and start with the
// scene.
void AddSound(SceneObject& root) {
    AudioSource& crowd = root.AddChild("Crowd").Add<AudioSource>();
    crowd.SetClip(Sounds::Get("ArenaHall"));
    crowd.Loop = true;
    crowd.PlayOnActivation = true;
    crowd.Volume = 0.7f;
    AudioSource& music = root.AddChild("Music").Add<AudioSource>();
    music.SetClip(Sounds::ArenaLoop());
    music.Loop = true;
    music.PlayOnActivation = true;
    music.Volume = 0.45f;
}

}

namespace {

/// The hero steps in facing the way he walked through the hall's door in the city. The view keeps its heading across
/// the step, so he stands where it looks at the centre of the sand.
float EntryHeading() {
    return City::At(Landmark::Arena).Yaw + 180;
}

/// The two gates that flank the hero's place open 7 m to his left and right, beyond the edges of the view, and a
/// zombie out of them would be on him before he had seen it. Enemies come out of the gates ahead of him.
constexpr float QuietGateSpread = 360.f / Gates;

}

Game::SpatialPoint EntryPoint() {
    const float heading = EntryHeading();
    // 17 m from the centre, on the side opposite to the heading, so he looks across the middle.
    // With a heading of 0 he stands at z = -17 from the site, facing +z.
    return {Site + OnRing(Radius - 5, heading + 180, 0.05f), Euler(0, heading, 0)};
}

std::vector<Game::SpatialPoint> SpawnPoints() {
    // The angle on the ring at which the hero stands.
    const float behind = EntryHeading() + 180;
    std::vector<Game::SpatialPoint> points;
    for (int gate = 0; gate < Gates; ++gate) {
        const float angle = GateAngle(gate);
        // Drops gates less than 45 degrees from him. When he stands midway between two gates, both
        // are 22.5 degrees away and are dropped, the next are 67.5 away, and six remain.
        if (std::abs(std::remainder(angle - behind, 360.f)) < QuietGateSpread) continue;
        // Turned by 180 from the gate's angle, so that each enemy starts out facing the sand.
        points.push_back({Site + OnRing(SpawnRing, angle, 0.3f), Euler(0, angle + 180, 0)});
    }
    return points;
}

void BuildArenaScene(Scene& scene) {
    // Site is applied once, here at the root; adding it to a child's position would shift that
    // child twice.
    SceneObject& root = scene.Add("Arena", Site);
    AddLooks(root.AddChild("Looks"));
    AddSolids(root);
    AddNavigation(root);
    AddSound(root);
}

}
