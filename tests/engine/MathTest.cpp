/*
 * Pins down the conventions that other code builds on: the sense and order of rotations, the
 * answers to degenerate input, rounding, random ranges, curves, and the text made from numbers and
 * enumerations. The cases are independent of one another and mostly sit at a boundary where two
 * plausible implementations would differ.
 */
#include "engine/base/Text.h"
#include "engine/math/Curve.h"
#include "support/WorldTest.h"

using namespace Engine;

TEST(Math, PositiveTurnsGoRightDownAndRaiseTheRightSide) {
    EXPECT_THAT(Cross(Axis::Forward, Axis::Up), IsNear(Axis::Left));
    EXPECT_THAT(Euler(0, 90, 0) * Axis::Forward, IsNear(Axis::Right));
    EXPECT_THAT(Euler(90, 0, 0) * Axis::Forward, IsNear(Axis::Down));
    EXPECT_THAT(Euler(0, 0, 90) * Axis::Right, IsNear(Axis::Up));
    // Fixes the order of the turns as z, then x, then y: right goes to up, up to forward, and
    // forward back to right.
    EXPECT_THAT(Euler(90, 90, 90) * Axis::Right, IsNear(Axis::Right));
    EXPECT_NEAR(SignedAngle(Axis::Forward, Axis::Left, Axis::Up), -90, 1e-3);
}

TEST(Math, EulerAnglesReadBackInAFullTurn) {
    // Negative angles come back between 0 and 360, so -20 reads as 340 and -100 as 260.
    EXPECT_THAT(EulerAngles(Euler(-20, -100, 35)), IsNear({340, 260, 35}));
    EXPECT_THAT(EulerAngles(Euler(0, 360, 0)), IsNear({}));
    // At a pitch of 90 degrees yaw and roll turn about the same line, so the angles read back may
    // differ from those put in. The rotations are compared instead.
    EXPECT_EQ(Angle(Euler(EulerAngles(Euler(90, 30, 50))), Euler(90, 30, 50)), 0);
}

TEST(Math, DegenerateDirectionsGiveUsableAnswers) {
    EXPECT_EQ(Normalized(Vec3{1e-6f, 0, 0}), Vec3{});
    EXPECT_EQ(LookRotation({}), Quat{});
    EXPECT_EQ(Angle(Vec3{}, Vec3{-1, -1, -1}), 0);
    EXPECT_THAT(LookRotation(Axis::Down) * Axis::Forward, IsNear(Axis::Down));
    EXPECT_THAT(FromToRotation(Axis::Up, Axis::Down) * Axis::Up, IsNear(Axis::Down));
    EXPECT_THAT(Slerp(Axis::Forward, Vec3{}, 0.5f), IsNear({0, 0, 0.5f}));

    // Between opposite directions the path is ambiguous, so halfway may lie to the left or to the
    // right, but must not collapse to zero.
    const Vec3 halfWayRound = Slerp(Axis::Forward, Axis::Back, 0.5f);
    EXPECT_NEAR(std::abs(halfWayRound.x), 1, 1e-4);
}

TEST(Math, ConversionsToIntAreDefinedEverywhere) {
    EXPECT_EQ(ToInt(-1.9), -1);
    EXPECT_EQ(ToInt(std::nan("")), 0);
    EXPECT_EQ(ToInt(1e30), std::numeric_limits<int>::max());
    // Ties go to the even neighbour, so 2.5 goes down and 3.5 goes up.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
}

TEST(Math, SmoothDampArrivesWithoutOvershoot) {
    float value = 0;
    // At this speed a single step of 0.02 would cover 10, ten times the distance to the target.
    float velocity = 500;
    for (int step = 0; step < 100; ++step) {
        value = SmoothDamp(value, 1, velocity, 0.2f, 0.02f);
        ASSERT_LE(value, 1);
    }
    EXPECT_NEAR(value, 1, 1e-4);
}

TEST(Math, RandomIntsExcludeTheTop) {
    RandomSource random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(Math, CurvesClampOrLoopOutsideTheirKeys) {
    // The keys are given out of order and must be sorted: up to 10 at time 2, then down to 0 at
    // time 3. Time 2.75 is three quarters of the way down, giving 2.5.
    const Curve ramp = Curve::Linear({{2, 10}, {0, 0}, {3, 0}});
    EXPECT_FLOAT_EQ(ramp.Evaluate(0.5f), 2.5f);
    EXPECT_FLOAT_EQ(ramp.Evaluate(2.75f), 2.5f);
    EXPECT_EQ(ramp.Evaluate(-1), 0);
    // Looping over a length of 2 carries -0.5 to 1.5, where the ramp stands at 7.5.
    EXPECT_FLOAT_EQ(Curve::Linear({{0, 0}, {2, 10}}, Curve::Wrap::Loop).Evaluate(-0.5f), 7.5f);
}

TEST(Text, NumbersReadAsAPlayerExpects) {
    EXPECT_EQ(Format::Shortest(3), "3");
    EXPECT_EQ(Format::Shortest(0.1f), "0.1");
    // Text rounds a half away from zero, unlike RoundToInt, which makes 2 of 2.5.
    EXPECT_EQ(Format::Fixed(2.5), "3");
    EXPECT_EQ(Format::Fixed(-0.001, 2), "0.00");
    EXPECT_EQ(Format::Padded(7), "07");
    EXPECT_EQ(Format::WholeOrEmpty(0.4), "");
    // The stopwatch cuts off further digits, as rounding would show 01:01.4.
    EXPECT_EQ(Format::Stopwatch(61.39), "01:01.3");
    EXPECT_EQ(Format::Hex(Color::Hex(0xFFB22E)), "FFB22E");
}

namespace {
// The values are negative, spread out and full of gaps, so a search that assumes a run from zero
// would miss some.
enum class Tool { Kick = -11, None = 0, Saw = 40 };
}

TEST(Text, EnumerationsKnowTheirNames) {
    EXPECT_EQ(EnumName(Tool::Kick), "Kick");
    EXPECT_EQ(EnumName(static_cast<Tool>(-3)), "-3");
    EXPECT_EQ(EnumFromName<Tool>("Saw"), Tool::Saw);
    EXPECT_EQ(EnumFromName<Tool>(""), std::nullopt);
    EXPECT_THAT(EnumValues<Tool>(), testing::ElementsAre(Tool::Kick, Tool::None, Tool::Saw));
    EXPECT_EQ(TypeName<Tool>(), "Tool");
}
