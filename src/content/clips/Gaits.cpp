#include "content/clips/Gaits.h"

#include <algorithm>

namespace Content::Clips {
namespace {

using enum Side;

/// The manner of going at one speed.
struct Manner {
    float Speed;
    float Period;   ///< Seconds for two steps.
    float Contact;  ///< Share of the period that a foot is on the ground.
    float Ahead;    ///< Share of its travel there that lies before the hips.
    float HipHeight;
    float Bob;       ///< Up in mid-stance for a walk, down for a run.
    float Lift;      ///< Of the swinging foot.
    float HeelKick;  ///< Degrees that it points down at most.
    float Lean;
    float Twist;  ///< Of the pelvis; the shoulders answer it.
    float ArmSwing;
    float ElbowBend;
    float Track;  ///< From the middle to each foot.
};

// clang-format off
constexpr Manner Manners[] = {
    // Speed Period Contact Ahead  Hips    Bob      Lift    Kick Lean Twist Arm Elbow Track
    {0.7f,   1.2f,  0.62f,  0.46f, 0.982f, 0.012f,  0.04f,  30,  1,   4,    12, 16,   0.095f},
    {1.4f,   1.0f,  0.58f,  0.42f, 0.970f, 0.024f,  0.05f,  52,  3,   6,    22, 20,   0.085f},
    {2.0f,   0.82f, 0.53f,  0.42f, 0.962f, 0.024f,  0.07f,  58,  5,   7,    28, 36,   0.085f},
    {2.6f,   0.74f, 0.38f,  0.40f, 0.962f, -0.028f, 0.15f,  66,  7,   7,    28, 78,   0.08f},
    {3.5f,   0.70f, 0.30f,  0.36f, 0.962f, -0.036f, 0.24f,  80,  10,  8,    36, 86,   0.075f},
    {5.0f,   0.64f, 0.24f,  0.34f, 0.956f, -0.038f, 0.36f,  100, 17,  9,    48, 90,   0.07f},
    {9.0f,   0.50f, 0.18f,  0.32f, 0.940f, -0.028f, 0.50f,  120, 30,  10,   68, 88,   0.065f},
};
// clang-format on

constexpr float HeelStrike = -16;  // Degrees.
constexpr float PushOff = 0.75f;   // The pitch at which a foot leaves the ground, as a share of `HeelKick`.
constexpr float MaxPushOff = 58;

Manner MannerAt(float speed) {
    const Manner* fast =
        std::ranges::lower_bound(std::begin(Manners) + 1, std::end(Manners) - 1, speed, {}, &Manner::Speed);
    const Manner* slow = fast - 1;
    const float t = InverseLerp(slow->Speed, fast->Speed, speed);
    Manner manner{speed};
    for (float Manner::* field :
         {&Manner::Period, &Manner::Contact, &Manner::Ahead, &Manner::HipHeight, &Manner::Bob, &Manner::Lift,
          &Manner::HeelKick, &Manner::Lean, &Manner::Twist, &Manner::ArmSwing, &Manner::ElbowBend, &Manner::Track}) {
        manner.*field = Lerp(slow->*field, fast->*field, t);
    }
    return manner;
}

struct Footfall {
    float Along;  ///< Metres ahead of the hips.
    float Height;
    float Pitch;
};

/// Phase 0 is the middle of the foot's time on the ground, through which it moves back at exactly the gait's speed.
Footfall FootAt(const Manner& manner, float phase) {
    const float stride = manner.Speed * manner.Period;
    const float travel = stride * manner.Contact;
    const float front = travel * manner.Ahead;
    const float pushOff = std::min(manner.HeelKick * PushOff, MaxPushOff);
    const float sinceLanding = Repeat(phase + manner.Contact / 2, 1);

    if (sinceLanding <= manner.Contact) {
        const float t = sinceLanding / manner.Contact;
        return {front - travel * t, 0,
                HeelStrike * Square(InverseLerp(0.25f, 0, t)) + pushOff * Square(InverseLerp(0.5f, 1, t))};
    }
    const float t = InverseLerp(manner.Contact, 1, sinceLanding);
    const float followThrough = (stride - travel) * t * (1 - t) * (1 - 2 * t) * (1 - 0.35f * std::sin(Pi * t));
    const float pitch = t < 0.2f ? Lerp(pushOff, manner.HeelKick, Eased(Easing::Out, t / 0.2f))
                                 : SmoothStep(manner.HeelKick, HeelStrike, InverseLerp(0.2f, 0.95f, t));
    return {SmoothStep(front - travel, front, t) - followThrough, manner.Lift * std::sin(Pi * std::pow(t, 0.8f)),
            pitch};
}

Stance& Carry(Stance& stance, Carriage carriage) {
    const auto onPelvis = [&](Vec3 offset) { return stance.Hips + Euler(stance.Pelvis) * offset; };
    switch (carriage) {
        case Carriage::Swinging: return stance;
        case Carriage::Pockets:
            return stance.Look({7, 0, 0})
                .Hand(Left, onPelvis({-0.165f, 0.01f, 0.06f}), 20)
                .Hand(Right, onPelvis({0.165f, 0.01f, 0.06f}), 20);
        case Carriage::Phoning: return stance.Look({4, -6, -7}).Arm(Right, 52, 148, 6, 12);
        case Carriage::BehindTheBack: return stance.Look({-4, 0, 0}).BothArms(-21, 42, 4, 92);
    }
    return stance;
}

Stance Striding(const Gait& gait, const Manner& manner, float phase) {
    // Going backwards is going forwards, played in reverse.
    const bool backwards = std::abs(gait.Heading) > 100;
    const float course = backwards ? DeltaAngle(180, gait.Heading) : gait.Heading;
    if (backwards) phase = -phase;

    const float swing = Wave(phase);
    const float weightShift = Wave(phase + 0.25f);
    const float hipYaw = course * 0.7f;
    const float lean = (backwards ? 0.2f : 1) * manner.Lean + 32 * gait.Crouch;
    const Quat onCourse = Euler(0, course, 0);
    const float height = manner.HipHeight + manner.Bob * Wave(2 * phase + 0.25f) - 0.3f * gait.Crouch;
    const Vec3 hips{(0.06f - manner.Track) * 0.7f * weightShift + gait.Bank * 0.008f,
                    height - std::abs(gait.Bank) * 0.001f, -0.08f * gait.Crouch};

    Stance stance;
    stance.Body(onCourse * hips, {lean * 0.55f, hipYaw - manner.Twist * swing, -2.5f * weightShift - gait.Bank},
                {lean * 0.45f - manner.Bob * 50 * Wave(2 * phase + 0.15f), 2.3f * manner.Twist * swing - hipYaw,
                 3 * weightShift});
    stance.Look({lean * 0.2f, gait.Bank * 1.2f, -gait.Bank * 0.4f});
    for (const Side side : BothSides) {
        const float legPhase = side == Left ? phase : phase + 0.5f;
        const Footfall foot = FootAt(manner, legPhase);
        const float forward = Wave(legPhase - 0.02f);
        stance.Plant(side, onCourse * Vec3{manner.Track * Outward(side), foot.Height, foot.Along},
                     course + 4 * Outward(side), foot.Pitch);
        stance.Arm(side, manner.ArmSwing * (forward - 0.22f) + lean * 0.3f,
                   manner.ElbowBend + 40 * gait.Crouch + manner.ArmSwing * 0.4f * Wave(legPhase - 0.06f),
                   8 + std::min(manner.Lean, 15.f) * 0.75f, 8 + 10 * forward);
    }
    return Carry(stance, gait.Arms);
}

}

ClipPtr Stride(std::string name, const Gait& gait) {
    const Manner manner = MannerAt(gait.Speed);
    return Cycle(
        std::move(name), manner.Period, [&](float phase) { return Striding(gait, manner, phase); },
        Euler(0, gait.Heading, 0) * Axis::Forward * gait.Speed);
}

ClipPtr TurnOnTheSpot(Side side) {
    const float turn = Outward(side);
    return Cycle("Turn" + EnumName(side), 0.6f, [&](float phase) {
        Stance stance;
        stance.Body({-0.02f * Wave(phase + 0.25f), 0.97f, 0}, {2, 4 * turn, 0}, {2, 12 * turn, 0})
            .Look({0, 28 * turn, 0})
            .BothArms(0, 26, 12);
        for (const Side foot : BothSides) {
            const float footPhase = foot == Left ? phase : phase + 0.5f;
            const float yaw = -20 * turn * Wave(footPhase);
            const float lift = 0.07f * std::max(0.f, Wave(footPhase - 0.25f));
            stance.Plant(foot, Euler(0, yaw, 0) * Vec3{0.13f * Outward(foot), lift, 0}, yaw + 9 * Outward(foot));
        }
        return stance;
    });
}

}
