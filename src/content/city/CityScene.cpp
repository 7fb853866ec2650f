#include "content/city/CityScene.h"

#include "content/city/CityModel.h"
#include "content/city/fixtures/TrafficLights.h"
#include "content/city/streets/Ground.h"
#include "content/enemies/Enemies.h"
#include "content/scenes/Layers.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "game/vehicles/ai/TouringCar.h"
#include "game/world/sectors/SectorManager.h"
#include "game/world/sectors/StashManager.h"

namespace Content {
namespace {

using namespace City;

/// Leaves the camera room behind the player before the sector grid ends.
constexpr float Boundary = 460;
constexpr const char* NavigationFolder = "navigation";
constexpr Vec3 NavigableExtent{720, 200, 720};

SceneObject& AddPart(SceneObject& parent, std::string name, int layer, Spot where = {}) {
    SceneObject& part = parent.AddChild(std::move(name), where.Position, where.Rotation());
    part.SetLayer(layer);
    return part;
}

void AddLooks(SceneObject& parent) {
    for (const Scenery& scenery : Model().Looks) {
        MeshRenderer& renderer = parent.AddChild(scenery.Name).Add<MeshRenderer>(scenery.Mesh, scenery.Material);
        renderer.Range = scenery.Range;
        renderer.DrawDistance = scenery.SeenWithin;
        renderer.Levels = scenery.Levels;
        renderer.CastsShadow = !scenery.Levels.empty();
    }
}

/// The shafts that go down through the ground, as boxes round them.
std::vector<Rect> ShaftAreas() {
    std::vector<Rect> areas;
    for (const Outline& shaft : Model().Whole.Shafts) {
        Rect area{Vec2(Infinity), Vec2(-Infinity)};
        for (const Vec2& corner : shaft) area = {glm::min(area.Min, corner), glm::max(area.Max, corner)};
        areas.push_back(area);
    }
    return areas;
}

/// The area in pieces that leave out every hole that overlaps it.
std::vector<Rect> SplitAround(Rect area, const std::vector<Rect>& holes) {
    std::vector<Rect> pieces{area};
    for (const Rect& hole : holes) {
        std::vector<Rect> kept;
        for (const Rect& piece : pieces) {
            if (!piece.Intersects(hole)) {
                kept.push_back(piece);
                continue;
            }
            const Rect cut{glm::max(piece.Min, hole.Min), glm::min(piece.Max, hole.Max)};
            const Rect sides[] = {{piece.Min, {cut.Min.x, piece.Max.y}},
                                  {{cut.Max.x, piece.Min.y}, piece.Max},
                                  {{cut.Min.x, piece.Min.y}, {cut.Max.x, cut.Min.y}},
                                  {{cut.Min.x, cut.Max.y}, {cut.Max.x, piece.Max.y}}};
            for (const Rect& side : sides) {
                if (side.Width() > 0 && side.Height() > 0) kept.push_back(side);
            }
        }
        pieces = std::move(kept);
    }
    return pieces;
}

void AddSolids(SceneObject& parent) {
    AddPart(parent, "Land", Layer::Terrain).Add<MeshCollider>(Model().Ground);
    const std::vector<Rect> shafts = ShaftAreas();
    for (const CityBlock& block : Blocks()) {
        const Rect area = Rect::FromCenter(block.Area.Center(), block.Area.Size() + 2 * CornerSetback);
        for (const Rect& piece : SplitAround(area, shafts)) {
            const Vec3 slab = AtHeight(piece.Size(), -SeaBedLevel);
            AddPart(parent, "Roads", Layer::Terrain).Add<BoxCollider>(slab, AtHeight(piece.Center(), -slab.y / 2));
        }
    }
    AddPart(parent, "Structures", Layer::ComplexStaticObject).Add<MeshCollider>(Model().Hulls);
    for (const Obstacle& box : Model().Whole.Boxes)
        AddPart(parent, "Wall", Layer::SimpleStaticObject, box.Middle).Add<BoxCollider>(box.Size);
}

void AddFixtures(SceneObject& parent) {
    for (const Fixture& fixture : Model().Whole.Fixtures) {
        fixture.What.AddTo(parent).SetLocalPose({fixture.Where.Position, fixture.Where.Rotation(), fixture.Scale});
    }
}

void AddSea(SceneObject& parent) {
    constexpr float Depth = SeaLevel - SeaBedLevel, Wall = 20, WallHeight = 2000;
    // No water fills the shafts that go down below the sea's level.
    SceneObject& water = AddPart(parent, "Water", Layer::Water, {{0, SeaLevel, 0}});
    for (const Rect& piece : SplitAround(Rect::FromCenter({}, Vec2(Extent)), ShaftAreas())) {
        water.Add<BoxCollider>(AtHeight(piece.Size(), Depth), AtHeight(piece.Center(), -Depth / 2)).SetTrigger(true);
    }
    AddPart(parent, "Sea bed", Layer::Terrain)
        .Add<BoxCollider>(Vec3{Extent, Wall, Extent}, Vec3{0, SeaBedLevel - Wall / 2, 0});

    for (float yaw : {0.f, 90.f, 180.f, 270.f}) {
        AddPart(parent, "Boundary", Layer::Barrier, {{}, yaw})
            .Add<BoxCollider>(Vec3{Extent, WallHeight, Wall}, Vec3{0, 0, Boundary + Wall / 2});
    }
}

/// No car is planned over this ground.
void CloseToCars(SceneObject& parent, Rect area) {
    NavAreaVolume& volume = parent.AddChild("Kerbs", AtHeight(area.Center())).Add<NavAreaVolume>();
    volume.Area = NavArea::NotWalkable;
    volume.Agent = NavAgentType::Car;
    volume.Size = AtHeight(area.Size(), 2 * NavigableExtent.y);
}

/// Cars keep to the roads: the ground of every block, from a little inside its kerbs, is closed to them. Else their
/// shortest way round a corner runs over the pavement and through the squares. Where the road bends round a block's
/// corner its lanes curve into that corner, and so does the closed ground: it follows the kerb's curve, in steps.
void CloseBlocksToCars(SceneObject& parent) {
    constexpr float KerbClearance = 2.5f;  ///< Metres of road kept free beside the kerb, beyond the car's own half width.
    constexpr int CurveSteps = 8;
    const float edge = KerbLine - KerbClearance;
    // At a bend the kerb curves round a point `CornerSetback` in from the corner along both roads, and the closed
    // ground ends this far from that point, as it ends `edge` from the road's middle along the straight.
    const float radius = CornerSetback - edge;
    const auto bendAt = [](Vec2 corner) {
        return std::ranges::any_of(Junctions(), [&](const Junction& junction) {
            return junction.IsBend() && Distance(junction.Position, corner) < 1;
        });
    };
    for (const CityBlock& block : Blocks()) {
        const Rect inside{block.Area.Min + edge, block.Area.Max - edge};
        std::vector<Rect> bends;
        for (const Vec2& corner : RimOf(block.Area)) {
            if (!bendAt(corner)) continue;
            bends.push_back(Rect::FromCenter(corner, Vec2(2 * CornerSetback)));
            // Strips across the quarter circle, each as deep as the curve at its edge nearer the pivot, so that the
            // steps stand proud of the curve, on the road's side.
            const Vec2 inwards = glm::sign(block.Area.Center() - corner), pivot = corner + inwards * CornerSetback;
            for (int step = 0; step < CurveSteps; ++step) {
                const float near = radius * step / CurveSteps, far = radius * (step + 1) / CurveSteps;
                const float depth = std::sqrt(radius * radius - near * near);
                const Vec2 from = pivot - inwards * Vec2(near, 0), to = pivot - inwards * Vec2(far, depth);
                CloseToCars(parent, {glm::min(from, to), glm::max(from, to)});
            }
        }
        for (const Rect& piece : SplitAround(inside, bends)) CloseToCars(parent, piece);
    }
}

/// No one on foot is sent inside the arena: its floor lies within walls that have no way through, so the mesh has an
/// island there. A walk towards the wall from outside would otherwise end on that floor, out of reach, and the walker
/// would stand against the wall asking for it again and again. The floor is closed in strips thin enough that what
/// they take beyond the wall lies within the margin that the mesh keeps from every wall anyway.
void CloseArenaToPeople(SceneObject& parent) {
    constexpr float Strip = 0.25f;
    for (const Building& building : Model().Whole.Buildings) {
        if (building.Kind != "Arena") continue;
        const Outline& plan = building.Plan;
        float lowest = Infinity, highest = -Infinity;
        for (const Vec2& corner : plan) lowest = std::min(lowest, corner.y), highest = std::max(highest, corner.y);
        for (float from = lowest; from < highest; from += Strip) {
            const float to = std::min(from + Strip, highest);
            // Where the outline's edges cross the strip, and its corners within it.
            float left = Infinity, right = -Infinity;
            for (std::size_t i = 0; i < plan.size(); ++i) {
                const Vec2 a = plan[i], b = plan[(i + 1) % plan.size()];
                const float low = std::max(from, std::min(a.y, b.y)), high = std::min(to, std::max(a.y, b.y));
                if (low > high) continue;
                for (const float z : {low, high}) {
                    const float x = a.y == b.y ? a.x : a.x + (b.x - a.x) * (z - a.y) / (b.y - a.y);
                    left = std::min(left, x), right = std::max(right, x);
                    if (a.y == b.y) left = std::min(left, b.x), right = std::max(right, b.x);
                }
            }
            if (left >= right) continue;
            const Rect area{{left, from}, {right, to}};
            NavAreaVolume& volume = parent.AddChild("Arena floor", AtHeight(area.Center())).Add<NavAreaVolume>();
            volume.Area = NavArea::NotWalkable;
            volume.Agent = NavAgentType::Person;
            volume.Size = AtHeight(area.Size(), 2 * NavigableExtent.y);
        }
    }
}

void AddNavigation(SceneObject& root, NavAgentType agent, const char* file) {
    NavMeshSurface& surface = root.Add<NavMeshSurface>();
    surface.AgentType = agent;
    surface.Layers = Masks::Scenery;
    surface.Extent = NavigableExtent;
    surface.BakedFile = Files::AssetFolder() / NavigationFolder / file;
    // A bake that no longer fits the city is redone where the user's caches go, never beside the program.
    const std::filesystem::path& caches = Device::Current().CacheFolder;
    if (!caches.empty()) surface.CacheFile = caches / NavigationFolder / file;
}

}

void AddCity(Scene& scene) {
    SceneObject& root = scene.Add("City");
    AddLooks(root.AddChild("Looks"));
    AddSolids(root.AddChild("Solids"));
    AddFixtures(root.AddChild("Fixtures"));
    root.AddChild("Wet ground", {0, SeaBedLevel, 0}).Add<NavAreaVolume>().Size = {Extent, 2 * (SeaLevel - SeaBedLevel),
                                                                                  Extent};
    // Apart from the city, so that the sea bed, which runs on under the island, is not taken for a floor.
    AddSea(scene.Add("Sea"));
    CloseBlocksToCars(root.AddChild("Car ways"));
    CloseArenaToPeople(root.AddChild("Closed floors"));
    AddNavigation(root, NavAgentType::Person, "people.nav");
    AddNavigation(root, NavAgentType::Car, "cars.nav");
    AddTrafficLights(scene);
}

void AddCityScenery(SceneObject& parent) {
    AddLooks(parent);
    for (const Fixture& fixture : Model().Whole.Fixtures) {
        const Ref<MeshRenderer> look = fixture.What.Prototype().Get<MeshRenderer>();
        if (!look) continue;
        SceneObject& copy = parent.AddChild(fixture.What.Name());
        copy.SetLocalPose({fixture.Where.Position, fixture.Where.Rotation(), fixture.Scale});
        MeshRenderer& renderer = copy.Add<MeshRenderer>(look->Mesh, look->SharedMaterial());
        renderer.Levels = look->Levels;
        renderer.DrawDistance = look->DrawDistance;
    }
}

void AddSectors(Scene& scene) {
    // Wide enough to take in the arena out at sea, so that the hero is never off the grid there.
    scene.Add("SectorManager").Add<SectorManager>().SectorLineCount = 16;
    SceneObject& stash = scene.Add("StashManager");
    StashManager& manager = stash.Add<StashManager>();
    manager.RootCity = scene.Find("City");
    if (const Ref<TouringCar> tour = scene.Get<TouringCar>()) manager.ObjectsToManage.push_back(tour->Object());
    if (const Ref<SceneObject> yard = scene.Find(Enemies::DemoYardName)) manager.ObjectsToManage.push_back(yard);
    stash.Add<StashHelper>().UpdateObjects();
}

}
