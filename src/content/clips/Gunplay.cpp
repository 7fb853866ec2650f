/*
 * Builds the aiming, carrying, firing and reloading poses of a gun from one table of holds. The
 * still aim and the kick go through the same helper, the kick merely adding shifts to it, so a
 * change to a row moves both together. Carrying takes just the foregrip from the table, and
 * reloading has a gun position of its own.
 */
#include "content/clips/Gunplay.h"

#include "content/clips/Stances.h"

namespace Content::Clips {
namespace {

using enum Side;

struct HoldSpec {
    Vec3 Torso;
    Vec3 Gaze;
    Vec3 Grip;
    Vec3 Foregrip;  ///< From the grip.
    float Flare;    ///< Of the right elbow.
    float Kick;     ///< Metres back.
    float Climb;    ///< Degrees up.
};

const HoldSpec& SpecOf(GunHold hold) {
    // The rows stand in the order of `GunHold`, whose value is the index, so a new hold needs its
    // row at the same place.
    static constexpr HoldSpec Specs[] = {
        {{4, -26, 0}, {4, 0, -3}, {0.07f, 1.44f, 0.6f}, {-0.035f, -0.025f, 0}, 15, 0.06f, 16},
        {{6, 16, 0}, {8, 0, -9}, {0.14f, 1.33f, 0.3f}, {-0.005f, 0, 0.26f}, 35, 0.045f, 3},
        {{0, 12, 0}, {3, 0, 4}, {0.2f, 1.37f, 0.3f}, {-0.01f, 0, 0.22f}, 10, 0.1f, 7},
        {{-2, 20, 0}, {6, 0, 0}, {0.22f, 1.04f, 0.08f}, {-0.03f, 0.1f, 0.3f}, 10, 0.025f, 1},
        {{8, -20, 0}, {4, 0, 0}, {0.17f, 1.63f, 0.16f}, {}, 50, 0.01f, 0},
    };
    return Specs[static_cast<int>(hold)];
}

Stance Holding(GunHold hold, Vec3 torsoShift, Vec3 gripShift, Vec3 gunAngles) {
    const HoldSpec& spec = SpecOf(hold);
    Stance stance = Stances::Ready();
    stance.Torso = spec.Torso + torsoShift;
    stance.Look(spec.Gaze).Aim(spec.Grip + gripShift, gunAngles, spec.Flare);
    // `Eyes` has no foregrip, so its left arm is not drawn to the right hand.
    return hold == GunHold::Eyes ? stance : stance.Support(spec.Foregrip);
}

}

GunHold HoldFor(RangedWeaponType type) {
    switch (type) {
        case RangedWeaponType::Pistol:
        case RangedWeaponType::Revolver: return GunHold::Pistol;
        case RangedWeaponType::RocketLauncher: return GunHold::Shoulder;
        case RangedWeaponType::Minigun: return GunHold::Hip;
        case RangedWeaponType::FireEyes: return GunHold::Eyes;
        default: return GunHold::Rifle;
    }
}

Stance Aiming(GunHold hold) {
    return Holding(hold, {}, {}, {});
}

Stance Carrying(GunHold hold) {
    Stance stance = Stances::Proud();
    if (hold == GunHold::Shoulder) return stance.Aim({0.24f, 1.42f, 0.27f}, {-18, 0, 0});

    return stance.Aim({0.13f, 1.17f, 0.22f}, {16, -58, 0}, 25).Support(SpecOf(hold).Foregrip);
}

ClipPtr Shot(GunHold hold) {
    const HoldSpec& spec = SpecOf(hold);
    // The kick scales with the hold. For a pistol the torso tips back by 45 * 0.06 = 2.7 degrees,
    // and the grip rises 16 * 0.003 = 0.048 m and moves back 0.06 m.
    const Stance kicked =
        Holding(hold, {-45 * spec.Kick, 25 * spec.Kick, 0}, {0, spec.Climb * 0.003f, -spec.Kick}, {-spec.Climb, 0, 0});
    // The aim is reached again at 0.7 s and held, which fills the clip up to its full second.
    return Share(Keyed(EnumName(hold) + "Shot",
                       {{0, Aiming(hold)}, {0.14f, kicked, Easing::Out}, {0.7f, Aiming(hold)}, {1, Aiming(hold)}}));
}

ClipPtr Reload(GunHold hold) {
    const Vec3 gun{0.1f, 1.2f, 0.32f};
    const auto withLeftHandAt = [&](Vec3 wrist) {
        return Stances::Ready()
            .Look({22, 0, 0})
            .Aim(gun, {hold == GunHold::Pistol ? -40 : -22, -28, -20}, 15)
            .Hand(Left, wrist, 15);
    };
    const Stance atMagazine = withLeftHandAt(gun + Vec3{-0.09f, -0.07f, 0.04f});
    const Stance atBelt = withLeftHandAt({-0.19f, 0.97f, 0.14f});
    // The gun stays still while the left hand goes to the belt, waits there for 0.15 s, comes up
    // from 0.1 m below the magazine and pushes it home. The first and last poses are equal so that
    // the loop has no jump.
    return Looped(EnumName(hold) + "Reload", {{0, atMagazine},
                                              {0.3f, atBelt},
                                              {0.45f, atBelt},
                                              {0.72f, withLeftHandAt(gun + Vec3{-0.09f, -0.17f, 0.04f})},
                                              {0.82f, atMagazine, Easing::In},
                                              {1, withLeftHandAt(gun + Vec3{-0.12f, 0.1f, 0.06f})},
                                              {1.2f, atMagazine}});
}

}
