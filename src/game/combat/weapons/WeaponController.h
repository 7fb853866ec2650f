#pragma once

#include "game/Game.h"
#include "game/characters/motor/AttackState.h"
#include "game/combat/weapons/WeaponSet.h"

namespace Engine {
class AudioSource;
class Image;
class Label;
}

namespace Game {

class GameItemWeapon;
class HitEntity;
class Player;
class RangedWeapon;

/// An attack that has been asked for. The animator's shoot state performs it.
struct AttackTargetParameters {
    Game::AttackMethod AttackMethod = Game::AttackMethod::None;
    Ref<HitEntity> Victim;
    Vec3 Direction{};
};

/// Holds the weapons of a player body: keeps one of them current, turns its hits into damage, and shows it on the HUD.
class WeaponController : public Component {
public:
    Ref<Engine::AudioSource> AudioSource;
    Ref<HitEntity> Owner;
    Ref<Label> AmmoText;
    Ref<Image> WeaponImage;
    std::vector<Ref<Weapon>> Weapons;  ///< For a body that switches through a list in place of slots.
    Game::WeaponSet WeaponSet;

    /// At every reset of the body. The fists become current.
    void Initialization();
    /// Unloads the current weapon, which saves its reserve.
    void Deinitialization();

    Ref<Weapon> CurrentWeapon() const { return currentWeapon; }
    bool CheckIsThisWeaponControllerWeapon(const Weapon& weapon) const { return currentWeapon == &weapon; }

    // Choosing
    void ChooseSlot(int slotIndex);
    void ActivateFists();
    void LockWeponSet() { WeaponSet.Locked = true; }
    void UnlockWeponSet() { WeaponSet.Locked = false; }
    void HideWeapon();
    void ShowWeapon();

    // Choosing from the list
    void SwitchWeapon(bool right);
    void InitWeapon(int index);
    /// These two only mark a weapon as current, and initialise nothing.
    void GetWeapon(int index);
    void GetWeapon(std::string_view name);
    /// The first of that kind, unless it is out of ammunition.
    bool ActivateWeaponByType(WeaponArchetype archetype);
    void AddWeaponInList(Weapon& weapon);
    void RemoveWeaponFromList(Weapon& weapon);

    // Attacking. The three Attack forms only record what AttackWithWeapon is to do.
    void Attack();
    void Attack(HitEntity& entity);
    void Attack(Vec3 direction);
    void AttackWithWeapon();
    void MeleeWeaponAttack(MeleeAttackState attackState);

    // Equipment
    static WeaponSlotTypes GetTargetSlot(const Weapon& weapon);
    /// Gives the ID of the item that the loadout held for the slot (0 for none), or -1 when refused. A temporary
    /// weapon has endless ammunition and stays out of the loadout.
    int EquipWeapon(const GameItemWeapon& weaponItem, int slotIndex, bool temporary = false);
    void UnEquipWeapon(int slotIndex);
    bool WeaponSlotIsEmpty(int slotIndex) const { return WeaponSet.SlotIsEmpty(slotIndex); }

    void UpdatePlayerStats();
    void UpdateAmmoText(const RangedWeapon& rangedWeapon);
    void UpdateAmmoText();
    /// Fills an empty cartridge at once.
    void CheckReloadOnWakeUp();

private:
    void MakeCurrent(Ref<Weapon> weapon);
    void InitWeapon();
    void DeInitWeapon(Ref<Weapon> weapon);
    void ShowAmmoLabel(bool shown);
    /// False when the slot may not be changed.
    bool BeginSlotChange(int slotIndex);
    void UpdateWeaponSlotPlaceholder(int slotIndex);

    void OnAttackPerformed(Weapon& weapon);
    void InflictDamage(Weapon& weapon, Ref<HitEntity> owner, HitEntity& victim, Vec3 hitPos, Vec3 hitVector,
                       float defenceReduction);
    void MakeShotFireKick(const RangedWeapon& weapon);
    void OnExitToMenu();

    Ref<Weapon> currentWeapon;
    int currentSlotIndex = 0;    ///< The slot last chosen; the fists leave it alone.
    int currentWeaponIndex = 0;  ///< In `Weapons`.
    AttackTargetParameters attackTargetParameters;
    Ref<Player> player;
    float meleeWeaponDamageMultipler = 1;
};

}
