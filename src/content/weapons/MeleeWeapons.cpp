#include "content/characters/Humanoid.h"
#include "content/clips/Blows.h"
#include "content/scenes/Layers.h"
#include "content/sounds/Sounds.h"
#include "content/weapons/WeaponParts.h"
#include "content/weapons/models/WeaponModels.h"
#include "engine/animation/AnimationClip.h"
#include "engine/physics/Collider.h"
#include "game/combat/weapons/MeleeDamageTrigger.h"
#include "game/combat/weapons/MeleeWeapon.h"

namespace Content::Weapons {
namespace {

using Clips::Limb;

/// The player's blows are generous: one thrown roughly at someone within reach, beside the hero too, connects.
constexpr float PlayersTriggerRadius = 0.5f;
constexpr float OthersTriggerRadius = 0.35f;
/// Of a blow's length: the next may be asked for while this one recovers.
constexpr float RecoveryShare = 0.85f;

/// Round a fist or a foot, and along +y for `reach` metres. Each blow has its own, so that the end of one swing cannot
/// disarm the next.
void AddBlow(MeleeWeapon& weapon, const Clips::Blow& blow, SceneObject& limb, float reach, float radius) {
    SceneObject& volume = limb.AddChild(blow.Clip->Name + "Trigger", {0, reach / 2, 0});
    volume.SetLayer(Layer::TargetSensor);
    volume.SetActive(false);
    volume.Add<CapsuleCollider>(radius, reach + 2 * radius).SetTrigger(true);
    weapon.MeleeAnimations.push_back({blow.State, volume.Add<MeleeDamageTrigger>(), blow.Clip->Length});
    if (!blow.IsKick()) weapon.AttackDelay = std::max(weapon.AttackDelay, blow.Clip->Length * RecoveryShare);
}

MeleeWeapon& AddWithoutBlows(SceneObject& root, const MeleeRow& row) {
    auto& weapon = root.Add<MeleeWeapon>();
    Describe(weapon, row.Listed);
    weapon.Archetype = WeaponArchetype::Melee;
    weapon.Type = row.Style == MeleeWeaponType::Hand ? WeaponTypes::None : WeaponTypes::Melee;
    weapon.AmmoType = AmmoTypes::None;
    weapon.WeaponDamageType = DamageType::MeleeHit;
    weapon.MeleeType = row.Style;
    weapon.Damage = row.Damage;
    weapon.AttackDistance = 1.3f;
    weapon.SoundAttack = Sounds::Get(row.Swing);
    weapon.SoundHit = Sounds::Get(row.Impact);
    return weapon;
}

/// The ground smash is the motor's own move.
bool IsBlowOf(const Clips::Blow& blow, MeleeWeaponType style) {
    return blow.Weapon == style && blow.State != MeleeAttackState::GroundSmash;
}

Bone BoneOf(Limb limb) {
    constexpr Bone Bones[] = {Bone::LeftHand, Bone::RightHand, Bone::LeftFoot, Bone::RightFoot};
    return Bones[static_cast<int>(limb)];
}

}

MeleeWeapon& BuildMelee(SceneObject& root, const MeleeRow& row, bool forPlayer) {
    MeleeWeapon& weapon = AddWithoutBlows(root, row);
    if (row.Style != MeleeWeaponType::Hand) weapon.WeaponObjects = {Model(row.Listed.Name).AddTo(root)};
    for (const Clips::Blow& blow : Clips::Blows()) {
        if (!IsBlowOf(blow, row.Style) || blow.Strikes != Limb::RightHand) continue;
        AddBlow(weapon, blow, root, TipOf(row.Listed.Name).y, forPlayer ? PlayersTriggerRadius : OthersTriggerRadius);
    }
    return weapon;
}

MeleeWeapon& AddBareHands(const Humanoid& body) {
    MeleeWeapon& fists = AddWithoutBlows(body.RightGrip->AddChild("Fists"), *FindMelee(WeaponNameList::Fists));
    for (const Clips::Blow& blow : Clips::Blows()) {
        if (IsBlowOf(blow, MeleeWeaponType::Hand))
            AddBlow(fists, blow, body.Bones[BoneOf(blow.Strikes)], 0, PlayersTriggerRadius);
    }
    return fists;
}

}
