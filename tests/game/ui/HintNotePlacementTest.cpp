#include <gtest/gtest.h>

#include "game/ui/tutorial/HintNotePlacement.h"

using Engine::Rect;
using Engine::Vec2;
using Game::HintNotePlacement;

namespace {

constexpr Rect Screen{{0, 0}, {1920, 1080}};
constexpr float Gap = 24, MiddleShare = 0.4f;
const Rect Middle = Rect::FromCenter(Screen.Center(), Screen.Size() * MiddleShare);

}

// Screen pixels run upward, as in the game. A control in the bottom right corner has another button on its left:
// the note takes the nearest place clear of that button, the frame, the middle and the screen's edges.
TEST(HintNotePlacement, TheNoteTakesTheNearestPlaceClearOfEverythingShown) {
    const Rect frame{{1600, 40}, {1860, 300}};
    const Rect neighbour{{1240, 20}, {1400, 180}};
    const Vec2 tall{540, 244};
    const std::optional<Rect> placed =
        HintNotePlacement::PlaceClear(frame, tall, Screen, Gap, MiddleShare, std::span(&neighbour, 1));
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->Size(), tall);
    EXPECT_FALSE(placed->Intersects(neighbour) || placed->Intersects(Middle));
    EXPECT_FALSE(placed->Intersects({frame.Min - Gap, frame.Max + Gap}));
    EXPECT_GE(placed->Min.x, Gap);
    EXPECT_LE(placed->Max.x, Screen.Max.x - Gap);
    EXPECT_NEAR(placed->Min.y, frame.Max.y + Gap, 0.01f) << "right above the frame, beside the middle";

    // With a column of controls above the frame as well, a wide note finds its room left of the neighbour, under the
    // middle.
    const std::vector<Rect> both{neighbour, {{1350, 324}, {1896, 1056}}};
    const std::optional<Rect> wide = HintNotePlacement::PlaceClear(frame, {780, 150}, Screen, Gap, MiddleShare, both);
    ASSERT_TRUE(wide);
    EXPECT_NEAR(wide->Max.x, neighbour.Min.x, 0.01f);
    EXPECT_LE(wide->Max.y, Middle.Min.y);
    EXPECT_GE(wide->Min.y, Gap);
}

TEST(HintNotePlacement, ANoteWithNoRoomAnywhereGetsNoPlace) {
    const Rect frame{{1600, 40}, {1860, 300}};
    const Rect everything{{0, 0}, {1500, 1080}};
    EXPECT_FALSE(HintNotePlacement::PlaceClear(frame, {780, 150}, Screen, Gap, MiddleShare, std::span(&everything, 1)));
    EXPECT_FALSE(HintNotePlacement::PlaceClear(frame, {2000, 150}, Screen, Gap, MiddleShare, {}));
}
