#include <set>

#include "content/city/CityLayout.h"
#include "content/city/CityModel.h"
#include "content/city/CityScene.h"
#include "content/city/maps/RoadMaps.h"
#include "content/modelling/Outline.h"
#include "content/scenes/Layers.h"
#include "engine/base/Names.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "game/core/codec/OrvanSerializier.h"
#include "game/world/roads/RoadPoint.h"
#include "game/world/sectors/PseudoDynamicObject.h"
#include "support/WorldTest.h"

namespace Content {
namespace {

std::string Describe(Vec3 point) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z);
}

/// The city alone, with nobody in it and nothing stashed.
class CityPlaySurvey : public WorldTest {
protected:
    CityPlaySurvey() {
        SetUpLayers();
        Scenes::Define("City", AddCity);
        Scenes::Load("City");
        RunFrames(2);
    }

    /// Says what is wrong with a place for something of this size to stand; nothing when all is well.
    static std::string FaultAt(Vec3 foot, Vec3 size, Quat rotation = {}) {
        const auto ground = Physics::Raycast(foot + Axis::Up * 0.5f, Axis::Down, 1, Masks::Scenery);
        if (!ground || std::abs(ground->Point.y - foot.y) > 0.06f) return Describe(foot) + " is not on a surface";
        const auto blockers =
            Physics::OverlapBox(foot + Axis::Up * (size.y / 2 + 0.1f), size / 2.f, rotation, Masks::Tangible);
        return blockers.empty() ? "" : Describe(foot) + " is blocked by " + blockers[0]->Object().Name;
    }

    static bool Reaches(Vec3 from, Vec3 to, NavAgentType agent) {
        NavPath path;
        return Navigation::CalculatePath(from, to, {agent}, path) && path.Status == NavPathStatus::Complete &&
               Distance(path.Corners.back(), to) < 1;
    }

    /// Every lane of every link must be free along its length, and every point within reach of the square.
    void Survey(const std::string& map, float laneWidth, Vec3 size, NavAgentType agent) {
        ObjectGraph graph;
        const auto points = OrvanSerializier::JSONDeserialize<std::vector<RoadPoint*>>(map, graph).value();
        ASSERT_GT(points.size(), 200u);
        for (const RoadPoint* point : points) {
            EXPECT_TRUE(Reaches(City::At(Landmark::LitCrossing).Position, point->Point, agent))
                << Describe(point->Point);
            EXPECT_GE(point->RoadLinks.size(), 2u) << Describe(point->Point);
            for (const RoadLink& link : point->RoadLinks) {
                const Vec3 way = link.Link->Point - point->Point;
                const Quat heading = LookRotation(way);
                for (int lane = 0; lane < std::min(point->LineCount, link.Link->LineCount); ++lane) {
                    const Vec3 start =
                        point->Point + heading * Axis::Right * (link.SpacerLineWidth + (lane + 0.5f) * laneWidth);
                    EXPECT_EQ(FaultAt(start + way / 2.f, {size.x, size.y, Length(way)}, heading), "");
                }
            }
        }
    }
};

TEST_F(CityPlaySurvey, ThePicturesThatLetGoOfTheirPixelsPaintTheSameAgain) {
    std::set<const Texture*> seen;
    int repainted = 0;
    for (const City::Scenery& look : City::Model().Looks) {
        const TexturePtr picture = look.Material ? look.Material->Picture : nullptr;
        if (!picture || !seen.insert(picture.get()).second) continue;
        const std::vector<Rgba8> painted(picture->Pixels().begin(), picture->Pixels().end());
        picture->TakeChangedRows();  // As the device does when it sends them.
        if (!picture->Drawn()) continue;
        ++repainted;
        EXPECT_TRUE(std::ranges::equal(picture->Pixels(), painted)) << look.Name;
    }
    EXPECT_GE(repainted, 4);  // Facades, map, signs and ground.
}

TEST_F(CityPlaySurvey, EveryLaneIsOnItsSurfaceClearAndWithinReach) {
    Survey(City::RoadMap(), City::LaneWidth, {2.2f, 2.6f, 0}, NavAgentType::Car);
    Survey(City::SidewalkMap(), 0.3f, {0.7f, 2, 0}, NavAgentType::Person);
}

TEST_F(CityPlaySurvey, EveryOfferedPlaceIsFree) {
    constexpr Vec3 Person{0.8f, 2, 0.8f}, Car{2.1f, 2, 5.2f};
    for (const auto& [kind, spots] : City::Model().Whole.Spots) {
        for (const Spot& spot : spots) {
            const Vec3 size = kind == SpotKind::Parking ? Car
                              : kind == SpotKind::Vault ? Vec3{0.5f, 1.9f, 0.5f}
                                                        : Person;
            EXPECT_EQ(FaultAt(spot.Position, size, spot.Rotation()), "") << EnumName(kind);
        }
    }
    const Vec3 start = City::At(Landmark::StartSquare).Position;
    for (int i = 0; i <= static_cast<int>(Landmark::LitCrossing); ++i) {
        const auto landmark = static_cast<Landmark>(i);
        const Spot spot = City::At(landmark);
        const bool forCar = landmark == Landmark::StartCar || landmark == Landmark::Garage;
        EXPECT_EQ(FaultAt(spot.Position, forCar ? Car : Person, spot.Rotation()), "") << EnumName(landmark);
        EXPECT_TRUE(Reaches(start, spot.Position, NavAgentType::Person)) << EnumName(landmark);
    }
}

// A car driven straight at the water anywhere round the island meets a railing, a wall or posts before it, however
// it comes: walkers may pass between the posts, a car the width of a sphere this size may not.
TEST_F(CityPlaySurvey, TheShoreStopsACarEverywhere) {
    constexpr float Inland = 10, BeyondTheEdge = 2, HalfCar = 0.8f, Step = 1;
    constexpr float Reach = 4;  ///< Of the stop before the edge, so that a bench or tree further in does not count.
    const LayerMask stopsACar = Masks::Scenery | LayerMask::Of(Layer::Barrier);
    // Kept open by the docks' slipway, ahead of the quay's landmark, for driving into the deep.
    const Vec2 quay = City::OnPlan(City::At(Landmark::Quay).Position);
    const Rect openStretch{{quay.x - 15, -326}, {326, -324}};
    const std::vector<City::ShorePoint>& shore = City::Shore();
    for (size_t i = 0; i < shore.size(); ++i) {
        const Vec2 from = shore[i].Position, to = shore[(i + 1) % shore.size()].Position;
        const Vec2 along = Normalized(to - from), seawards = -City::LeftOf(along);
        for (float at = 0; at < Distance(from, to); at += Step) {
            const Vec2 edge = from + along * at;
            if (openStretch.Contains(edge)) continue;
            const Vec3 start = City::AtHeight(edge - seawards * Inland, City::PavementLevel + 1);
            const auto stops =
                Physics::SphereCastAll(start, HalfCar, City::AtHeight(seawards), Inland + BeyondTheEdge, stopsACar);
            EXPECT_TRUE(std::ranges::any_of(stops, [&](const RayHit& hit) { return hit.Distance > Inland - Reach; }))
                << "A car reaches the sea at " << Describe(City::AtHeight(edge));
        }
    }
}

// Cars are planned over the road only: round every block's corner, bends included, the pavement inside the curve of
// the kerb, and half a car's width of road beside it, is off the cars' mesh.
TEST_F(CityPlaySurvey, NoCarIsPlannedOverAPavementCorner) {
    constexpr float HalfCar = 1, Near = 0.3f;
    const float kerb = City::CornerSetback - City::KerbLine;
    for (const City::CityBlock& block : City::Blocks()) {
        for (const Vec2& corner : City::RimOf(block.Area)) {
            const Vec2 inwards = glm::sign(block.Area.Center() - corner);
            const Vec2 pivot = corner + inwards * City::CornerSetback;
            for (float degrees = 0; degrees <= 90; degrees += 10) {
                const Vec2 out = Outlines::OnCircle(degrees);
                for (float radius = 0; radius <= kerb + HalfCar; radius += 0.5f) {
                    const Vec3 point = City::AtHeight(pivot - inwards * out * radius, City::PavementLevel);
                    EXPECT_FALSE(Navigation::NearestPosition(point, Near, {NavAgentType::Car}))
                        << "cars are planned over " << Describe(point);
                }
            }
        }
    }
}

// The arena's gate guards walk about at random beside its wall, and a walk's end is the nearest place on the mesh to a
// point up to 10 m away, which may lie inside the wall. Wherever that point is, the place it gives must be one that a
// walker outside can reach: a place on the floor within the walls would leave him asking for it again and again.
TEST_F(CityPlaySurvey, EveryWalkBesideTheArenaEndsWhereTheWalkerCanGo) {
    constexpr float Reach = 10, Around = 6, Step = 2;
    const NavFilter walker{NavAgentType::Person, NavAreaBit(NavArea::Walkable)};
    const Vec3 gate = City::At(Landmark::Arena).Position;
    const auto arena = std::ranges::find(City::Model().Whole.Buildings, "Arena", &City::Building::Kind);
    ASSERT_NE(arena, City::Model().Whole.Buildings.end());
    Rect area{Vec2(Infinity), Vec2(-Infinity)};
    for (const Vec2& corner : arena->Plan) area = {glm::min(area.Min, corner), glm::max(area.Max, corner)};
    int walks = 0;
    std::vector<std::string> astray;
    for (float x = area.Min.x - Around; x <= area.Max.x + Around; x += Step) {
        for (float z = area.Min.y - Around; z <= area.Max.y + Around; z += Step) {
            const Vec3 point{x, City::PavementLevel, z};
            const auto end = Navigation::NearestPosition(point, Reach, walker);
            if (!end) continue;
            ++walks;
            NavPath path;
            if (!Navigation::CalculatePath(gate, *end, walker, path) || path.Status != NavPathStatus::Complete ||
                Distance(path.Corners.back(), *end) >= 1)
                astray.push_back(Describe(point) + " to " + Describe(*end));
        }
    }
    EXPECT_GT(walks, 500);
    EXPECT_TRUE(astray.empty()) << astray.size() << " walks end out of reach, the first from "
                                << (astray.empty() ? "" : astray.front());
}

TEST_F(CityPlaySurvey, NoPropStandsInAnotherThing) {
    for (const Ref<PseudoDynamicObject>& prop : Scenes::FindAll<PseudoDynamicObject>()) {
        BoxCollider& box = *prop->Object().Get<BoxCollider>();
        box.SetEnabled(false);
        EXPECT_EQ(FaultAt(prop->Object().Position(), box.Size(), prop->Object().Rotation()), "") << prop->Object().Name;
    }
}

TEST_F(CityPlaySurvey, NoViewFromAStreetOrARoofTakesMoreThanItsShareOfTheFrame) {
    struct Budget {
        int Quality;
        float FarClip;
        int Triangles;
    };
    std::vector<Spot> eyes = City::Spots(SpotKind::Sidewalk);
    std::ranges::copy(City::Spots(SpotKind::Roof), std::back_inserter(eyes));
    eyes.push_back(City::At(Landmark::StartSquare));
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    for (const Budget budget : {Budget{8, 450, 80'000}, Budget{6, 150, 33'333}}) {
        RenderSettings::Current().QualityLevel = budget.Quality;
        camera.FarClip = budget.FarClip;
        FrameStats worst;
        Pose worstView;
        for (const Spot& eye : eyes) {
            for (float yaw = 0; yaw < 360; yaw += 45) {
                camera.Object().SetPositionAndRotation(eye.Offset({0, 2.4f, 0}), Euler(10, yaw, 0));
                const FrameStats stats = RenderScene::Current().Measure();
                worst.DrawCalls = std::max(worst.DrawCalls, stats.DrawCalls);
                if (stats.Triangles <= worst.Triangles) continue;
                worst.Triangles = stats.Triangles;
                worstView = camera.Object().WorldPose();
            }
        }
        RecordProperty(fmt::format("Quality{}", budget.Quality),
                       fmt::format("{} calls, {} triangles", worst.DrawCalls, worst.Triangles));
        EXPECT_LE(worst.DrawCalls, 166);
        EXPECT_LE(worst.Triangles, budget.Triangles) << "from " << Describe(worstView.Position);
    }
}

}
}
