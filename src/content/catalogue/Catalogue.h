#pragma once

#include "content/Content.h"
#include "game/progression/items/GameItem.h"
#include "game/progression/items/WeaponNameList.h"

namespace Content {

/// The items that other content refers to. IDs are kept in profiles, so none may ever change or be used again.
namespace ItemId {
inline constexpr int HealthKit = 301;
inline constexpr int BodyArmor = 302;
inline constexpr int SurvivalPack = 303;
inline constexpr int BomberJacket = 404;
inline constexpr int Cap = 501;
inline constexpr int Crown = 505;
inline constexpr int WallClimb = 601;
inline constexpr int Rope = 602;
inline constexpr int SuperKick = 603;
inline constexpr int Flight = 604;
inline constexpr int SuperLanding = 605;
inline constexpr int Brute = 650;
inline constexpr int Robot = 713;
inline constexpr int Exchange = 900;

/// The eye beams come last of the hundred.
constexpr int Of(WeaponNameList weapon) {
    return weapon == WeaponNameList::Ability ? 199 : 100 + static_cast<int>(weapon);
}
constexpr int Of(AmmoTypes ammo) {
    return 201 + static_cast<int>(ammo);
}
}

/// Everything that can be owned, under "Catalogue". It comes after the hero and the touch controls, which it fits out.
void AddCatalogue(Scene& scene);

/// For builders, while the catalogue has not been assembled yet. Throws for an unknown ID.
GameItem& CatalogueItem(const Scene& scene, int id);

}
