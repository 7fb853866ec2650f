/*
 * Gives the player's body a weapon controller with six slots, all held in the right grip, and
 * starts it with bare fists.
 */
#include "content/weapons/WeaponHolder.h"

#include "content/characters/Humanoid.h"
#include "content/hero/HeroEffects.h"
#include "content/weapons/WeaponParts.h"
#include "engine/audio/AudioSource.h"
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/combat/weapons/WeaponController.h"

namespace Content {

WeaponController& AddWeaponController(SceneObject& root, const Humanoid& body) {
    auto& controller = root.Add<WeaponController>();
    controller.AudioSource = AddBodySound(root, "WeaponSounds");

    MeleeWeapon& fists = Weapons::AddBareHands(body);
    fists.image = Weapons::Picture(WeaponNameList::Fists);

    using enum WeaponSlotTypes;
    auto& slots = controller.WeaponSet.Slots;
    // The order counts: None comes first, and the fists are put into the front slot below.
    for (const WeaponSlotTypes type : {None, Melee, Additional, Main, Heavy, Universal}) {
        slots.push_back({.WeaponSlotType = type, .Placeholder = body.RightGrip});
    }
    // Done only after the loop, because push_back may move the slots. The slot gets both the
    // prefab and the live fists, which already hang on the body and need not be created from it.
    slots.front().WeaponPrefab = Weapons::ForPlayer(WeaponNameList::Fists);
    slots.front().WeaponInstance = fists;
    return controller;
}

}
