/*
 * Checks the baking of road nodes into stored text and the timing and placing of traffic lights.
 * Nodes are cured, turned into road points and written as JSON, which the second test reads back
 * to inspect the points. Lights are built from LightTemplate, either directly or by the generator,
 * and are compared with a fixed timetable.
 */
#include "game/core/codec/OrvanSerializier.h"
#include "game/world/roads/RoadMapPreprocessor.h"
#include "game/world/roads/TrafficLight.h"
#include "game/world/roads/TrafficLightsGenerator.h"
#include "support/WorldTest.h"

namespace Game {
namespace {

using Roads = WorldTest;
using enum TrafficLight::TrafficLightColor;

Node& NodeAt(Vec3 position) {
    SceneObject& object = SceneObject::Create("Node");
    object.SetPosition(position);
    return object.Add<Node>();
}

TEST_F(Roads, CuredNodesBakeToTheStoredText) {
    Node &a = NodeAt({0, 0, 0}), &b = NodeAt({50, 0, 0}), &lonely = NodeAt({9, 0, 9});
    // One link to itself, one good link and one empty link. Curing has to drop the first and the
    // last and give b a link back to a with the same width of 1.5.
    a.NodeLinks = {{a}, {b, 1.5f}, {}};
    b.SpeedLimit = 30;
    const RoadMapPreprocessor::Nodes nodes{a, lonely, b};
    EXPECT_THROW(RoadMapPreprocessor().PrebuildRoadPoints(nodes), std::runtime_error);

    RoadMapPreprocessor::CureNodes(nodes);
    // The lonely node has no links and is left out. The second mention of a point is a reference
    // to its id, and a node without a speed limit is written with the greatest float.
    EXPECT_EQ(RoadMapPreprocessor().PrebuildRoadPoints(nodes),
              R"({"$content":[{"Point":{"x":0.0,"y":0.0,"z":0.0},"RoadLinks":[{"Link":)"
              R"({"Point":{"x":50.0,"y":0.0,"z":0.0},"RoadLinks":[{"Link":{"$ref":"0"},"SpacerLineWidth":1.5}],)"
              R"("LineCount":1,"SpeedLimit":30.0,"$id":"2"},"SpacerLineWidth":1.5}],)"
              R"("LineCount":1,"SpeedLimit":3.40282346638529E+38,"$id":"0"},{"$ref":"2"}],)"
              R"("$type":"Game.Traffic.RoadPoint[]"})");
}

TEST_F(Roads, ALongLinkIsSplitEvenlyInBothDirections) {
    Node &a = NodeAt({0, 0, 0}), &b = NodeAt({0, 0, 120});
    a.LineCount = 2;
    a.SpeedLimit = 30;
    a.NodeLinks = {{b, 2}};
    b.NodeLinks = {{a, 4}};
    ObjectGraph graph;
    // These links already run both ways, so the nodes can be baked without curing.
    const std::string text = RoadMapPreprocessor().PrebuildRoadPoints(RoadMapPreprocessor::Nodes{a, b});
    const auto points = OrvanSerializier::JSONDeserialize<std::vector<RoadPoint*>>(text, graph).value();

    ASSERT_EQ(points.size(), 4u);
    // The given nodes come first and the inserted points after them, so the order along the road
    // is 0, 2, 3, 1. The 120 units fall into three parts of 40, and the widths 2 and 4 become
    // their mean, 3, in both directions.
    const RoadPoint* chain[]{points[0], points[2], points[3], points[1]};
    for (int i = 0; i < 3; ++i) {
        EXPECT_THAT(chain[i]->Point, IsNear({0, 0, 40 * i}));
        EXPECT_EQ(chain[i]->GetSpaceLineWidthToNode(*chain[i + 1]), 3);
        EXPECT_EQ(chain[i + 1]->GetSpaceLineWidthToNode(*chain[i]), 3);
    }
    // The inserted point nearer to b has a's two lines, though b has one, but it does not take
    // over a's speed limit of 30.
    EXPECT_EQ(points[3]->LineCount, 2);
    EXPECT_EQ(points[3]->SpeedLimit, RoadPoint::NoSpeedLimit);
}

Template LightTemplate(bool redFirst) {
    // The flag is captured by value because the builder runs after this function has returned.
    return {"Light", [=](SceneObject& root) {
                TrafficLight& light = root.Add<TrafficLight>();
                light.RedFirst = redFirst;
                light.LightAndObjects = {{Red, 10, {root.AddChild("Red")}}, {Yellow, 3}, {Green, 10}};
                root.AddChild("Foot", {1, 0, 0}, Euler(0, 90, 0));
            }};
}

TEST_F(Roads, LightsKeepToTheClockWheneverTheyAreSwitchedOn) {
    // Red and green last 10 seconds and yellow 3, so a full round with yellow passed twice takes
    // 26. The clock starts in the middle of red, which leaves five seconds of it. The half second
    // run first keeps the samples away from the changes, which fall on whole seconds.
    const TrafficLight& steady = *LightTemplate(true).Instantiate().Get<TrafficLight>();
    const TrafficLight& crossing = *LightTemplate(false).Instantiate().Get<TrafficLight>();
    RunFor(0.5s);
    // The crossing light is stashed and comes back with half a second of its sweep left.
    const std::string_view expected = "RRRRRYYYGGGGGGGGGGYYYRRRRRRRRRRYYYGG";
    for (size_t second = 0; second < expected.size(); ++second, RunFor(1s)) {
        // The light is off from second 3 to 11. At 12 it is checked right after it is switched on,
        // with no frame between, so it must work out its colour at once: red, against the steady
        // light's green.
        crossing.Object().SetActive(second < 3 || second >= 12);
        const auto colour = static_cast<int>(steady.CurrentColor());
        EXPECT_EQ("RYG"[colour], expected[second]) << second;
        EXPECT_EQ(steady.Object().Find("Red")->IsActive(), expected[second] == 'R') << second;
        if (!crossing.IsLive()) continue;
        EXPECT_EQ(static_cast<int>(crossing.CurrentColor()), 2 - colour) << second;
    }
}

TEST_F(Roads, GeneratedLightsTakeThePlaceOfTheirPlaceholdersInAlternatingPhases) {
    Scenes::Define("Street", [](Scene& scene) {
        scene.Add("Foot", {10, 0, 0}, Euler(0, 180, 0));
        scene.Add("Foot", {20, 0, 0});
        // A leftover from an earlier generation, which must be gone when the children are counted.
        scene.Add("Traffic Lights").AddChild("Stale");
        auto& generator = scene.Add("Generator").Add<TrafficLightsGenerator>();
        generator.WorkpieceName = "Foot";
        generator.ConfigurateWorkpiecePrefab = LightTemplate(true);
        generator.GenerateTrafficLightsOnWorkpiece();
    });
    Scenes::Load("Street");
    RunFrames(2);

    const SceneObject& lights = *Scenes::FindObject("Traffic Lights");
    ASSERT_EQ(lights.ChildCount(), 2);
    // The template's foot is turned by 90 degrees and the placeholder by 180. The whole light is
    // moved and turned until the two feet coincide, so one unit forward from the foot at x 10
    // leads to z -1.
    EXPECT_THAT(lights.Child(0).Find("Foot")->TransformPoint(Axis::Forward), IsNear({10, 0, -1}));
    // The template asks for red first, but the generator sets the phase itself and alternates it
    // from light to light.
    EXPECT_FALSE(lights.Child(0).Get<TrafficLight>()->RedFirst);
    EXPECT_TRUE(lights.Child(1).Get<TrafficLight>()->RedFirst);
}

}
}
