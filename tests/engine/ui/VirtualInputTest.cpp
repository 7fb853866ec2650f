/*
 * Drives the virtual controls from code and checks what frames and physics steps then read, with
 * no widget in between. A press has to outlive its release until a physics step has read it, and
 * an axis name stays with the holder that registered it first.
 */
#include "engine/input/VirtualInput.h"

#include "support/WorldTest.h"

using namespace Engine;

namespace {

using VirtualControls = WorldTest;

/// Reads a button as the game does: directly in physics steps, and through a copy made in each frame.
struct Reader : Component {
    bool Copied = false;
    bool CopySeenByStep = false;
    int DownsSeenBySteps = 0;

    void OnFrame() override { Copied = VirtualInput::IsHeld("Jump"); }
    void OnPhysicsStep() override {
        // Gathers over the steps, since a copy made in one frame may be overwritten in the next.
        CopySeenByStep |= Copied;
        DownsSeenBySteps += VirtualInput::WentDown("Jump");
    }
};

TEST_F(VirtualControls, TheShortestTapReachesAPhysicsStepWheneverItFalls) {
    Reader& reader = SceneObject::Create("Reader").Add<Reader>();
    for (int tap = 1; tap <= 12; ++tap) {
        reader.CopySeenByStep = false;
        VirtualInput::Press("Jump");
        VirtualInput::Release("Jump");
        RunFrames(7);
        EXPECT_EQ(reader.DownsSeenBySteps, tap);
        EXPECT_TRUE(reader.CopySeenByStep);
        EXPECT_FALSE(VirtualInput::IsHeld("Jump"));
    }

    // With time stopped no physics step will come to read the press, so the release has to take
    // effect at once.
    Time::SetScale(0);
    VirtualInput::Press("Jump");
    VirtualInput::Release("Jump");
    EXPECT_FALSE(VirtualInput::IsHeld("Jump"));
}

TEST_F(VirtualControls, ARefusedAxisNeitherSpeaksForNorEvictsTheHolder) {
    VirtualAxis stick, pad;
    stick.Register("Horizontal");
    stick.Set(0.5f);
    pad.Register("Horizontal");
    pad.Set(-1);
    EXPECT_EQ(TakeErrors("Horizontal"), 1);
    EXPECT_EQ(VirtualInput::Axis("Horizontal"), 0.5f);

    pad.Release();
    EXPECT_EQ(VirtualInput::Axis("Horizontal"), 0.5f);
    stick.Release();
    EXPECT_EQ(VirtualInput::Axis("Horizontal"), 0);
}

}
