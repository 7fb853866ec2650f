/*
 * Small helpers are checked at their edges: copying a pose between two hierarchies by name,
 * finding keys in a sorted list, and measuring cooldowns and days in clock ticks.
 */
#include "game/core/SortedListExtensions.h"
#include "game/core/Utils.h"
#include "game/progression/TimeManager.h"
#include "support/WorldTest.h"

namespace Game {
namespace {

using testing::ElementsAre;
using HelpersTest = WorldTest;

TEST_F(HelpersTest, APoseIsCopiedOntoNamesakesInAnyOrder) {
    SceneObject &model = SceneObject::Create("Model"), &subject = SceneObject::Create("Subject");
    // Boot exists only in the model and comes first, so children can't be matched by position. It
    // must be skipped.
    model.AddChild("Boot", {9, 9, 9});
    model.AddChild("Door", {1, 0, 0}).AddChild("Handle", {0, 2, 0});
    SceneObject& handle = subject.AddChild("Door").AddChild("Handle");
    SceneObject& wheel = subject.AddChild("Wheel");

    Utils::CopyTransforms(model, subject);
    // Both levels were copied: 1 along x from Door and 2 along y from Handle. Wheel has no
    // namesake and stays where it was.
    EXPECT_THAT(handle.Position(), IsNear({1, 2, 0}));
    EXPECT_THAT(wheel.Position(), IsNear({}));
}

TEST_F(HelpersTest, AKeyRangeEndsJustBeforeItsTop) {
    const std::vector<std::pair<int, char>> list{{1, 'a'}, {3, 'b'}, {5, 'c'}};
    const auto between = [&](int low, int high) {
        const auto keys = SortedListExtensions::GetKeyRangeBetween(list, low, high);
        return std::vector(keys.begin(), keys.end());
    };
    // The lower bound is included and the upper one isn't, so 5 is left out here.
    EXPECT_THAT(between(1, 5), ElementsAre(1, 3));
    EXPECT_THAT(between(2, 6), ElementsAre(3, 5));
    EXPECT_THAT(between(5, 1), ElementsAre());
    // A missing key gives the complement of the index where it would go. The 4 belongs before the
    // 5 at index 2, hence ~2, which is -3.
    EXPECT_EQ(SortedListExtensions::BinarySearch(list, 4), ~2);
}

TEST_F(HelpersTest, CooldownsEndOnTheTickAndDaysAtMidnight) {
    constexpr auto Second = WallClock::TicksPerSecond;
    const auto now = WallClock::Now();
    // A cooldown of 10 seconds is over exactly 10 seconds after its start, and still running one
    // tick earlier.
    EXPECT_FALSE(TimeManager::OnCoolDown(now - 10 * Second, 10));
    EXPECT_TRUE(TimeManager::OnCoolDown(now - 10 * Second + 1, 10));
    // Fractions are dropped toward zero: 9.9 seconds left count as 9, and 1.5 seconds past the end
    // as -1.
    EXPECT_EQ(TimeManager::RemainingCooldawn(now - Second / 10, 10), 9);
    EXPECT_EQ(TimeManager::RemainingCooldawn(now - 23 * Second / 2, 10), -1);

    EXPECT_TRUE(TimeManager::AnotherDay(TimeManager::Today() - 1));
    EXPECT_FALSE(TimeManager::AnotherDay(TimeManager::Today()));
    // A time in the future doesn't count as another day.
    EXPECT_FALSE(TimeManager::AnotherDay(now + WallClock::TicksPerDay));
}

}
}
