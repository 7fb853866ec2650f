/*
 * Puts skins on and off in the current loadout and rebuilds what the bodies show from it. The
 * loadout maps slots to item IDs, with 0 for a free slot, and a worn item stands under its ID in
 * every slot that it occupies. EquipSkin and UnequipSkin change those IDs first, and RedrawPlayer
 * then draws from the finished loadout. Both recurse into the accessories that belong to clothes,
 * with the drawing put off until the outermost call.
 */
#include "engine/platform/Settings.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "game/characters/player/PlayerManager.h"
#include "game/characters/player/StuffHelper.h"
#include "game/core/ExtensionMethods.h"
#include "game/progression/equipment/PlayerStoreProfile.h"
#include "game/progression/equipment/StuffManager.h"
#include "game/progression/items/GameItemAbility.h"
#include "game/progression/items/GameItemSkin.h"
#include "game/progression/items/ItemsManager.h"

namespace Game {

namespace {

// Accessory slots that are not listed here would be neither cleared nor drawn by
// UpdateAllAccesories, so a new one in SkinSlot has to be added.
constexpr SkinSlot AccessorySlots[] = {
    SkinSlot::Hat,           SkinSlot::Mask,       SkinSlot::Glass,       SkinSlot::LeftBracelet,
    SkinSlot::RightBracelet, SkinSlot::LeftHuckle, SkinSlot::RightHuckle, SkinSlot::LeftPalm,
    SkinSlot::RightPalm,     SkinSlot::LeftToe,    SkinSlot::RightToe,
};

template <class T>
Ref<T> Lookup(int id) {
    return id == 0 ? nullptr : ItemsManager::Instance()->GetItem(id).As<T>();
}

// The span looks into the item's own list, so it must not outlive the item. Anything but clothes
// yields an empty span, which lets callers loop without a check.
std::span<const Ref<GameItemAccessory>> AccessoriesOf(const GameItemSkin& skin) {
    const auto* clothes = dynamic_cast<const GameItemClothes*>(&skin);
    if (!clothes) return {};
    return clothes->RelatedAccesories;
}

/// The whole mesh shows on the renderer of the main slot, in place of all that it covers.
void Dress(const StuffHelper& body, const GameItemClothes& clothes, bool isShown) {
    for (const SkinSlot slot : clothes.OccupiedSlots) {
        const Ref<SkinnedMeshRenderer> renderer = body.SlotRenderers.GetRenderer(slot);
        if (!renderer) continue;
        const bool isMain = slot == clothes.MainSlot();
        // Covered slots are switched off, so that their old meshes do not show through. The main
        // one still gets its mesh when it is hidden.
        renderer->Object().SetActive(isMain && isShown);
        if (!isMain) continue;
        renderer->Mesh = clothes.SkinMesh;
        renderer->Materials = clothes.SkinMaterials;
    }
}

}

int StuffManager::IDInSkinSlot(SkinSlot slot) const {
    return PlayerStoreProfile::CurrentLoadout().SkinIn(slot);
}
Ref<GameItem> StuffManager::ItemInSkinSlot(SkinSlot slot) const {
    return Lookup<GameItem>(IDInSkinSlot(slot));
}

void StuffManager::ProceedSkin(GameItemSkin& skin, bool equipOnly) {
    if (equipOnly || !AlredyEquiped(skin))
        EquipSkin(skin);
    else
        UnequipSkin(skin, true);
}

void StuffManager::EquipSkin(GameItemSkin& skin, bool withoutUpdate) {
    const Settings::Batch batch;
    // Removing a worn item frees all its slots, not just the contested one. If it covers Arms and
    // Hands and the new skin takes Arms, Hands ends up at 0 as well. The skin itself is skipped,
    // so wearing it again does not cost it its abilities.
    for (const SkinSlot slot : skin.OccupiedSlots) {
        const Ref<GameItemSkin> worn = ItemInSkinSlot(slot).As<GameItemSkin>();
        if (worn != &skin) UnequipSkin(worn, true, true);
    }
    for (const SkinSlot slot : skin.OccupiedSlots) PlayerStoreProfile::CurrentLoadout().SkinIn(slot) = skin.ID;
    for (const Ref<GameItemAccessory>& accessory : AccessoriesOf(skin)) EquipSkin(*accessory, true);

    if (!withoutUpdate) RedrawPlayer();
    PlayerStoreProfile::SaveLoadout();
}

void StuffManager::UnequipSkin(Ref<GameItemSkin> skin, bool withAbility, bool withoutUpdate) {
    if (!skin || !AlredyEquiped(*skin)) return;
    const Settings::Batch batch;
    // Matching by ID clears each slot that holds the item in one pass. The test for being worn
    // above has to come first, as it would fail once the IDs are gone.
    for (auto& [key, id] : PlayerStoreProfile::CurrentLoadout().Skin) {
        if (id == skin->ID) id = 0;
    }
    // An accessory that the player has since replaced is no longer worn, so the call returns at
    // once and the replacement stays.
    for (const Ref<GameItemAccessory>& accessory : AccessoriesOf(*skin)) UnequipSkin(accessory, true, true);

    if (!withoutUpdate) RedrawPlayer();
    if (withAbility) {
        for (const Ref<GameItemAbility>& ability : skin->RelatedAbilitys) UnequipAbility(*ability, false);
    }
    PlayerStoreProfile::SaveLoadout();
}

std::vector<Ref<GameItem>> StuffManager::GetSkinConflicts(const GameItem& item) const {
    const auto* skin = dynamic_cast<const GameItemSkin*>(&item);
    if (!skin) {
        Log::Warning("Trying to proceed unknown item as skin or accessory.");
        return {};
    }
    std::vector<Ref<GameItem>> conflicts;
    // The main slot is left out, because a skin there is simply replaced. For a skin over Body and
    // Arms, a worn item with main slot Arms is a conflict, while one with main slot Body that also
    // covers Arms is not. The skin needs at least one slot.
    for (const SkinSlot slot : std::span(skin->OccupiedSlots).subspan(1)) {
        const Ref<GameItemSkin> worn = ItemInSkinSlot(slot).As<GameItemSkin>();
        if (worn && worn != skin && worn->MainSlot() != skin->MainSlot()) conflicts.push_back(worn);
    }
    return conflicts;
}

void StuffManager::RedrawPlayer() {
    const PlayerManager& players = *PlayerManager::Instance();
    for (const Ref<StuffHelper>& body : {players.DefaultStuffHelper, players.DefaultRagdollStuffHelper}) {
        UpdateAllAccesories(*body, PlayerStoreProfile::CurrentLoadout());
        UpdateClothes(*body, PlayerStoreProfile::CurrentLoadout());
    }
}

void StuffManager::UpdateAllAccesories(StuffHelper& customHelper, const Loadout& customLoadout) {
    for (const SkinSlot slot : AccessorySlots) {
        SceneObject& placeholder = *customHelper.GetPlaceholder(slot);
        // The old model goes before the slot is looked up, so a slot that has become free ends up
        // bare.
        ExtensionMethods::DestroyChildrens(placeholder);
        const Ref<GameItemAccessory> accessory = Lookup<GameItemAccessory>(customLoadout.SkinIn(slot));
        // An accessory over both palms stands in two slots, but its model is created just once, at
        // the main one.
        if (!accessory || accessory->MainSlot() != slot) continue;
        if (accessory->ModelPrefab)
            accessory->ModelPrefab.Instantiate(placeholder).SetLocalPose({});
        else
            Log::Error("Accesorry model doesn't exist.");
    }
}

void StuffManager::UpdateClothes(StuffHelper& customHelper, const Loadout& customLoadout) {
    for (const auto& [key, id] : customLoadout.Skin) {
        if (const Ref<GameItemClothes> clothes = Lookup<GameItemClothes>(id)) Dress(customHelper, *clothes, true);
    }
    const auto isFree = [&](SkinSlot slot) { return customLoadout.SkinIn(slot) == 0; };
    // Default clothes return only when all their slots are free. A default over Thighs and Shins
    // is left out while something is worn on Shins alone.
    for (const Ref<GameItemClothes>& clothes : customHelper.DefaultClotheses) {
        if (std::ranges::all_of(clothes->OccupiedSlots, isFree)) Dress(customHelper, *clothes, !clothes->HideByDefault);
    }
}

}
