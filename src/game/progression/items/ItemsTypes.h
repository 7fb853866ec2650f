#pragma once

namespace Game {

/// An item's role for the shop and the equipment code.
enum class ItemsTypes {
    None = -1,
    Weapon = 0,
    PatronContainer,
    Clothes,
    Accessory,
    Ability,
    Pack,
    Bonus,
    PowerUp,
    Vehicle,
    Money,
    HealthKit = 20,
    BodyArmor = 21,
};

enum class BonusTypes { VIP, Money, WeaponSlot };

}
