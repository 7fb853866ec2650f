/*
 * Stocks the shop with guns, melee weapons and ammunition, and offers the keys to two locked
 * weapon slots. Weapons come from the weapon tables: OfferOf joins each listing to the price and
 * levels of its tier, StockWeapon makes the item, and StockGuns then adjusts the preview of some
 * guns. Ammunition has its own table here. AddArms fills the shelves first and then reaches for
 * the WeaponController, which must already be in the scene.
 */
#include "content/catalogue/Shelves.h"
#include "content/weapons/WeaponHolder.h"
#include "content/weapons/WeaponTable.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/progression/items/GameItemSupplies.h"
#include "game/progression/items/GameItemWeapon.h"

namespace Content::Shelves {

namespace {

struct Terms {
    Price Cost;
    int Level;
    int VipLevel = 0;
};

// Indexed by a listing's Tier, counted from 0, so a tier must lie between 0 and 9. Tier 3, for
// example, costs 2800 in cash and needs level 2. Rows that give no third value need no VIP level.
constexpr Terms GunTiers[] = {
    {Cash(400), 1},  {Cash(900), 1},  {Cash(1500), 1}, {Cash(2800), 2},  {Cash(4200), 3},
    {Cash(6000), 4}, {Cash(9000), 5}, {Gems(60), 6},   {Gems(90), 7, 1}, {Gems(150), 8, 2},
};
constexpr int MeleeDiscount = 3;  ///< A melee weapon costs this many times less than a gun of its tier.

struct AmmoRow {
    AmmoTypes Type;
    const char* Name;
    int Rounds;
    int Price;
};

// clang-format off
constexpr AmmoRow AmmoRows[] = {
    {AmmoTypes::mm9,          "Light rounds",   90, 100},
    {AmmoTypes::Magnum357,    "Heavy rounds",   36, 150},
    {AmmoTypes::cal12,        "Shells",         32, 150},
    {AmmoTypes::mm762,        "Rifle rounds",  120, 250},
    {AmmoTypes::NATO556mm,    "Carbine rounds", 150, 300},
    {AmmoTypes::Grenade,      "Grenades",       12, 450},
    {AmmoTypes::Rocket,       "Rockets",         6, 500},
    {AmmoTypes::HomingRocket, "Homing rockets",  4, 700},
    {AmmoTypes::Battery,      "Batteries",      60, 350},
    {AmmoTypes::HVBattery,    "Power cells",    15, 600},
};
// clang-format on

Offer OfferOf(const Weapons::Listing& listing, int discount) {
    const auto [cost, level, vipLevel] = GunTiers[listing.Tier];
    // Cash is rounded down to a multiple of ten after the discount, gems are not. With a discount
    // of 3, 400 in cash becomes 133 and then 130, while 60 gems become 20. A discount of 1 leaves
    // every price in the table as it is.
    const Price price{cost.InGems ? cost.Amount / discount : cost.Amount / discount / 10 * 10, cost.InGems};
    return {ItemId::Of(listing.Name), listing.Title, price, listing.Blurb, level, vipLevel};
}

// The display model serves the picture and the preview, while the weapon that the item holds comes
// from ForPlayer. The item is returned so that a caller can still change its preview.
GameItemWeapon& StockWeapon(SceneObject& shelf, const Weapons::Listing& listing, int discount, PortraitView view,
                            PreviewAnimType pose) {
    const Template model = Weapons::Model(listing.Name);
    auto& item = Stock<GameItemWeapon>(shelf, ItemsTypes::Weapon, OfferOf(listing, discount), PictureOf(model, view));
    item.Weapon = Weapons::ForPlayer(listing.Name);
    item.PreviewVariables.PreviewModel = model;
    item.PreviewVariables.PreviewAnimation = pose;
    return item;
}

PreviewAnimType PoseFor(RangedWeaponType kind) {
    switch (kind) {
        case RangedWeaponType::Pistol:
        case RangedWeaponType::Revolver: return PreviewAnimType::Pistol;
        case RangedWeaponType::Shotgun: return PreviewAnimType::Shotgun;
        case RangedWeaponType::RocketLauncher: return PreviewAnimType::RPG;
        case RangedWeaponType::Minigun: return PreviewAnimType::Minigun;
        case RangedWeaponType::FireEyes: return PreviewAnimType::Body;
        // Any kind not named above is posed as a rifle. StockGuns adds a foregrip to whatever gets
        // this pose, so a new kind that falls through here gets one as well.
        default: return PreviewAnimType::Rifle;
    }
}

PreviewAnimType PoseFor(MeleeWeaponType style) {
    // The order has to match the values of MeleeWeaponType, which index this array. A fifth style
    // needs a pose of its own here.
    constexpr PreviewAnimType Poses[] = {PreviewAnimType::Melee, PreviewAnimType::Knife, PreviewAnimType::BaseBoll,
                                         PreviewAnimType::AXE};
    return Poses[static_cast<int>(style)];
}

// Sorts a copy, since the table is read-only. The order is by tier, not by amount, so 60 gems come
// after 9000 in cash. Rows of the same tier keep their order from the table.
template <class Row>
std::vector<Row> CheapestFirst(std::span<const Row> rows) {
    std::vector<Row> sorted(rows.begin(), rows.end());
    std::ranges::stable_sort(sorted, {}, [](const Row& row) { return row.Listed.Tier; });
    return sorted;
}

/// The dummy's left hand follows the gun as it breathes.
Template WithForegrip(const Template& model, WeaponNameList name) {
    return Template::Shared("Held" + model.Name(), [=](SceneObject& root) {
        model.AddTo(root);
        Weapons::AddForegrip(root, name);
    });
}

void StockGuns(SceneObject& shelf) {
    for (const Weapons::GunRow& row : CheapestFirst(Weapons::GunRows())) {
        const bool isEyes = row.Kind == RangedWeaponType::FireEyes;
        const PortraitView view =
            isEyes ? PortraitView{} : PortraitView{.Yaw = 255, .Pitch = 8, .Roll = -25, .Margin = 0.02f};
        GameItemWeapon& gun = StockWeapon(shelf, row.Listed, 1, view, PoseFor(row.Kind));
        // The eyes leave the dummy's hand empty in the preview. The item's picture was already
        // taken from the real model in StockWeapon.
        if (isEyes) gun.PreviewVariables.PreviewModel = Template::Shared("EmptyHand", [](SceneObject&) {});
        if (PoseFor(row.Kind) == PreviewAnimType::Rifle)
            gun.PreviewVariables.PreviewModel = WithForegrip(gun.PreviewVariables.PreviewModel, row.Listed.Name);
    }
}

void StockMelee(SceneObject& shelf) {
    for (const Weapons::MeleeRow& row : CheapestFirst(Weapons::MeleeRows())) {
        // Fists have a row in the weapon table but get no item.
        if (row.Listed.Name == WeaponNameList::Fists) continue;
        StockWeapon(shelf, row.Listed, MeleeDiscount, {.Yaw = 260, .Pitch = 5, .Roll = 45}, PoseFor(row.Style));
    }
}

/// Empty when no gun takes it.
std::string UsersOf(AmmoTypes type) {
    std::string users;
    for (const Weapons::GunRow& gun : Weapons::GunRows()) {
        // The separator goes before every title but the first, so two guns read as "A, B".
        if (gun.Ammo == type) users += (users.empty() ? "" : ", ") + std::string(gun.Listed.Title);
    }
    return users;
}

/// A box of rounds would be lost on the counter at its true size.
Template Enlarged(const Template& model) {
    return Template::Shared("Large" + model.Name(),
                            [model](SceneObject& root) { model.AddTo(root).SetLocalScale(Vec3(2)); });
}

void StockAmmo(SceneObject& shelf) {
    for (const auto& [type, name, rounds, price] : AmmoRows) {
        const std::string users = UsersOf(type);
        const Offer offer{ItemId::Of(type), name, Cash(price), fmt::format("{} to a box.\nFor: {}.", rounds, users)};
        const Template model = Weapons::AmmoModel(type);
        auto& ammo = Stock<GameItemAmmo>(shelf, ItemsTypes::PatronContainer, offer, PictureOf(model));
        ammo.AmmoType = type;
        // Ammunition that no gun takes is still stocked under its ID and only hidden, so its
        // unfinished "For:" line is not shown in the shop.
        ammo.ShopVariables.HideInShop = users.empty();
        SellLoose(ammo, rounds);
        ShowOnCounter(ammo, Enlarged(model));
    }
}

/// The slot dialog sells these; they have no entry.
void LockSlot(SceneObject& catalogue, WeaponSlot& slot, const Offer& offer) {
    // The key goes straight onto the catalogue and not onto a shelf. The slot finds it through
    // BuyToUnlock.
    auto& key = Stock<GameItemBonus>(catalogue, ItemsTypes::Bonus, offer, Icons::Colored(Icon::Lock));
    key.BonusType = BonusTypes::WeaponSlot;
    key.ShopVariables.HideInShop = true;
    key.ShopVariables.InstantEquip = true;
    slot.BuyToUnlock = key;
}

}

void AddArms(Scene& scene, SceneObject& catalogue) {
    StockGuns(AddShelf(catalogue, ItemsTypes::Weapon, 1, "Guns", Icon::Pistol));
    StockMelee(AddShelf(catalogue, ItemsTypes::Weapon, 2, "Melee", Icon::Punch));
    StockAmmo(AddShelf(catalogue, ItemsTypes::PatronContainer, 3, "Ammo", Icon::Ammo));

    // This has to be a reference: LockSlot writes into the slots, and a copy would lose the keys.
    WeaponSet& slots = scene.Get<WeaponController>()->WeaponSet;
    // The set must contain a heavy slot, as the result is used unchecked. The IDs 950 and 951 have
    // to stay, because profiles keep them.
    LockSlot(catalogue, *slots.GetFirstSlotOfType(WeaponSlotTypes::Heavy), {950, "the heavy slot", Gems(10)});
    LockSlot(catalogue, slots.Slots.at(UniversalWeaponSlot), {951, "the universal slot", Gems(25)});
}

}
