/*
 * These tests drive the tools for building and inspecting a scene by calling their methods and
 * setting their fields directly, with no input events. They cover placing copies of a template on
 * holders, counting steps within a frame, linking nodes, undoing placed nodes and the debug
 * readout. Several tools remember a selection or their latest work between calls, so the order of
 * the steps in a test matters.
 */
#include "engine/platform/Device.h"
#include "game/core/devtools/DevelopmentTools.h"
#include "game/core/devtools/TrafficNodeClick.h"
#include "game/core/devtools/TrafficPointClick.h"
#include "game/world/respawners/ObjectRespawner.h"
#include "support/WorldTest.h"

namespace Game {
namespace {

using DevelopmentToolsTest = WorldTest;

TEST_F(DevelopmentToolsTest, ThePlacerPutsACopyOnEachHolderAndTakesAwayOnlyItsLastCopies) {
    const Template crate = Template::Shared("TestCrate", [](SceneObject&) {});
    const Template barrel = Template::Shared("TestBarrel", [](SceneObject&) {});
    SceneObject& root = SceneObject::Create("Yard");
    PrefabsSetuper& placer = root.Add<PrefabsSetuper>();
    placer.Prefab = crate;
    SceneObject& first = root.AddChild("First", {1, 0, 0});
    // The turn of 90 degrees makes the rotation check below meaningful, since a copy left unturned
    // would fail it.
    SceneObject& second = root.AddChild("Second", {0, 0, 4}, Euler({0, 90, 0}));
    // A holder's respawner has its own template. Kept inactive, it spawns nothing of its own.
    SceneObject& respawned = root.AddChild("Respawned");
    respawned.SetActive(false);
    respawned.Add<ObjectRespawner>().ObjectPrefab = barrel;
    placer.Holders = {first, second, respawned};

    placer.SetMeUp();
    // The second run adds copies beside the first ones, so each holder has two and Child(1) is the
    // newer.
    placer.SetMeUp();
    for (SceneObject* holder : {&first, &second}) {
        ASSERT_EQ(holder->ChildCount(), 2);
        EXPECT_THAT(holder->Child(1).Position(), IsNear(holder->Position()));
        EXPECT_LT(Angle(holder->Child(1).Rotation(), holder->Rotation()), 0.01f);
    }
    ASSERT_EQ(respawned.ChildCount(), 2);
    // The template of the holder's respawner is used in place of the placer's own Prefab.
    EXPECT_EQ(respawned.Child(0).Name, "TestBarrel(Clone)");

    // Only the latest run is remembered. This call removes its copies, and the next one finds
    // nothing left to remove.
    placer.DeleteLastCreated();
    EXPECT_EQ(first.ChildCount(), 1);
    EXPECT_EQ(second.ChildCount(), 1);
    EXPECT_EQ(respawned.ChildCount(), 1);
    placer.DeleteLastCreated();
    EXPECT_EQ(first.ChildCount(), 1) << "the first copies are forgotten, not removed";
}

TEST_F(DevelopmentToolsTest, TheSameFrameIsToldApartAndItsStepsCounted) {
    OneFrameFixedUpdate frames;
    // There is no earlier frame to compare with, so the first call answers false and starts the
    // count at 1.
    EXPECT_FALSE(frames.IsSameFrameCountFrame());
    EXPECT_TRUE(frames.IsSameFrameCountFrame());
    EXPECT_TRUE(frames.IsSameFrame());
    EXPECT_TRUE(frames.IsSameFrameCountFrame());
    // Three calls of IsSameFrameCountFrame were counted. IsSameFrame in between left the count
    // alone, as the frame hadn't changed.
    EXPECT_EQ(frames.FixedCounts(), 3);

    RunFrames();
    // In a new frame even the call that doesn't count sets the count back to 1.
    EXPECT_FALSE(frames.IsSameFrame());
    EXPECT_EQ(frames.FixedCounts(), 1);
    EXPECT_TRUE(frames.IsSameFrameCountFrame());
    EXPECT_EQ(frames.FixedCounts(), 2);
}

TEST_F(DevelopmentToolsTest, TheLinkerAddsALinkOnlyBetweenTwoChosenNodesAndDeletesTheLastOne) {
    Node& source = SceneObject::Create("Source").Add<Node>();
    Node& target = SceneObject::Create("Target").Add<Node>();
    TrafficNodeClick& linker = SceneObject::Create("Linker").Add<TrafficNodeClick>();

    // With nothing chosen, deleting must simply do nothing.
    linker.DeleteLink();
    linker.sourceNode = source;
    // A choice consists of the reference and its flag, so the test sets both each time.
    linker.sourceNodeIsSet = true;
    linker.CreateLink();
    EXPECT_TRUE(source.NodeLinks.empty()) << "no linked node yet";
    linker.DeleteLink();
    EXPECT_TRUE(source.NodeLinks.empty());

    linker.linkedNode = target;
    linker.linkedNodeIsSet = true;
    linker.CreateLink();
    ASSERT_EQ(source.NodeLinks.size(), 1u);
    EXPECT_EQ(source.NodeLinks[0].Link, Ref<Node>(target));
    // A link that was made clears both choices, so the source has to be chosen again before the
    // deletion below.
    EXPECT_FALSE(linker.sourceNodeIsSet || linker.linkedNodeIsSet || linker.sourceNode || linker.linkedNode);

    // Both links lead to the same target, so the width tells them apart: 3 here, 0 for the one
    // made by the tool.
    source.NodeLinks.push_back({target, 3});
    linker.sourceNode = source;
    linker.sourceNodeIsSet = true;
    linker.DeleteLink();
    ASSERT_EQ(source.NodeLinks.size(), 1u);
    EXPECT_FLOAT_EQ(source.NodeLinks[0].SpacerLineWidth, 0) << "the last one went";
}

TEST_F(DevelopmentToolsTest, ThePlacingToolTakesBackItsLastNodesAndUnlinksTheLastOne) {
    // Asking for the tool while none exists gives an empty reference and logs one error, which the
    // next line collects.
    EXPECT_FALSE(TrafficPointClick::Instance());
    EXPECT_EQ(TakeErrors("TrafficManagerBCKP/TrafficPointClick"), 1);
    TrafficPointClick& tool = SceneObject::Create("Placer").Add<TrafficPointClick>();
    EXPECT_EQ(TrafficPointClick::Instance(), Ref<TrafficPointClick>(tool));
    // Both commands must cope with a tool that has placed nothing yet.
    tool.CtrlZ();
    tool.ClearLastLinks();

    SceneObject& cars = SceneObject::Create("VehicleNodes");
    SceneObject& walkers = SceneObject::Create("PedestrianNodes");
    Node& first = cars.AddChild("First").Add<Node>();
    Node& second = walkers.AddChild("Second").Add<Node>();
    Node& third = cars.AddChild("Third").Add<Node>();
    // The array runs from the oldest node to the newest, and undoing works from its end.
    tool.tmpArray = {first.Object(), second.Object(), third.Object()};
    tool.CarsNode = third.Object();
    second.NodeLinks = {{first}, {third}};

    // Third goes, and Second is now the newest. As it sits under PedestrianNodes, it is
    // PedestrainNode that is pointed at it.
    tool.CtrlZ();
    EXPECT_FALSE(cars.Find("Third")) << "gone at once";
    EXPECT_EQ(tool.tmpArray.size(), 2u);
    EXPECT_EQ(tool.PedestrainNode.Get(), &second.Object());
    // Only the newest node, Second, loses its links. The following undo removes it and leaves
    // First, a child of VehicleNodes, as CarsNode.
    tool.ClearLastLinks();
    EXPECT_TRUE(second.NodeLinks.empty());
    tool.CtrlZ();
    EXPECT_EQ(tool.CarsNode.Get(), &first.Object());
    EXPECT_FALSE(walkers.Find("Second"));
}

TEST_F(DevelopmentToolsTest, TheReadoutCountsOnlyInADevelopmentBuildAndShowsTheScreenWhenAdvanced) {
    Device::Current().ScreenWidth = 1920;
    Device::Current().ScreenHeight = 1080;
    Device::Current().ScreenDensity = 160;
    DebugController& release = SceneObject::Create("Release").Add<DebugController>();
    RunFor(2.5s);
    EXPECT_FALSE(release.DebugMode);
    // Time has passed but the readout stays at zero, since debug mode is off in this build.
    EXPECT_EQ(release.Readout(), "0");

    // The flag is set before the second controller is created, so that one starts out in a
    // development build.
    Device::Current().IsDevelopmentBuild = true;
    DebugController& development = SceneObject::Create("Development").Add<DebugController>();
    RunFor(2.5s);
    EXPECT_TRUE(development.DebugMode);
    EXPECT_EQ(development.Readout(), "60");
    development.AdvancedMode = true;
    // The advanced text puts the frame rate first, then both inputs with two decimals, then the
    // screen values set at the top of the test.
    EXPECT_EQ(development.Readout(), "60 fps \n XInput: 0.00 \n YInput: 0.00 \nScreen: 1920x1080 DPI: 160");
}

}
}
