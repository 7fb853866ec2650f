/*
 * Builds the shop's category buttons, containers and entries, then indexes and searches them.
 * GenerateUI clears both UI roots and creates the objects; FillShopStuffDictionary reads the
 * children of those roots back into ShopStuff, so it has to run once the tree exists.
 * GetShopCategores and FindEntry look at ShopStuff alone, which means that what isn't indexed
 * there can't be found.
 */
#include "game/core/ExtensionMethods.h"
#include "game/progression/items/GameItemSupplies.h"
#include "game/progression/items/ItemsManager.h"
#include "game/progression/shop/ShopElement.h"
#include "game/progression/shop/ShopManager.h"

namespace Game {

namespace {

SceneObject& AddNamedAfter(const GameItem& item, const Template& blank, SceneObject& parent) {
    SceneObject& made = blank.Instantiate(parent);
    made.Name = item.Object().Name;
    return made;
}

// BlankContainer has to hold an object at this path, and the category's Container must be set
// before the call.
SceneObject& ShelfOf(const ShopCategory& category) {
    return *category.Container->Find("Viewport/Content");
}

}

void ShopManager::GenerateUI() {
    ExtensionMethods::DestroyChildrens(*Links.Categories);
    ExtensionMethods::DestroyChildrens(*Links.Elements);
    for (const auto& [id, division] : ItemsManager::Instance()->AssembleGameitems()) {
        // Hiding a division also leaves out the items below it for this category, since they are
        // reached only through it.
        if (division->ShopVariables.HideInShop || !division->ShopVariables.isDivision) continue;
        ShopCategory& category = CreateCategory(*division);
        for (const Ref<GameItem>& item : division->Object().GetAllInChildren<GameItem>()) {
            if (!item->ShopVariables.isDivision && !item->ShopVariables.HideInShop) CreateEntry(*item, category);
        }
    }
    Log::Info("Shop UI is generated");
}

ShopCategory& ShopManager::CreateCategory(GameItem& item) {
    ShopCategory& category = *AddNamedAfter(item, BlankCategory, *Links.Categories).Get<ShopCategory>();
    category.GameItem = item;
    // CreateEntry finds its parent through Container, so it is assigned before the category is
    // handed back.
    category.Container = AddNamedAfter(item, BlankContainer, *Links.Elements);
    category.SetUP();
    return category;
}

void ShopManager::CreateEntry(GameItem& item, ShopCategory& category) {
    ShopItem& entry = *AddNamedAfter(item, BlankElement, ShelfOf(category)).Get<ShopItem>();
    entry.GameItem = item;
    entry.SetUP();
}

void ShopManager::FillShopStuffDictionary() {
    for (const SceneObject* button : Links.Categories->Children()) {
        const Ref<ShopCategory> category = button->Get<ShopCategory>();
        // Indexing creates the list even when the category has no entries, so an empty category
        // still turns up in GetShopCategores.
        std::vector<Ref<ShopItem>>& entries = ShopStuff[category->GameItem->Type][category];
        for (const SceneObject* entry : ShelfOf(*category).Children()) entries.push_back(entry->Get<ShopItem>());
    }
}

std::vector<Ref<ShopCategory>> ShopManager::GetShopCategores() const {
    std::vector<Ref<ShopCategory>> categories;
    for (const auto& [kind, shelves] : ShopStuff) {
        for (const auto& [category, entries] : shelves) categories.push_back(category);
    }
    return categories;
}

ShopManager::Place ShopManager::FindEntry(std::optional<ItemsTypes> wantedKind,
                                          const std::function<bool(const GameItem&)>& matches) const {
    for (const auto& [kind, shelves] : ShopStuff) {
        // The key is the kind of the category's item, not of the entry's: a Money item inside a
        // Bonus category is found under Bonus. Without a wanted kind, each kind is searched.
        if (wantedKind && kind != *wantedKind) continue;
        for (const auto& [category, entries] : shelves) {
            for (const Ref<ShopItem>& entry : entries) {
                // The first match ends the search; if nothing matches, the result is an empty
                // Place.
                if (matches(*entry->GameItem)) return {category, entry};
            }
        }
    }
    return {};
}

ShopManager::Place ShopManager::GetShopItem(int id) const {
    return FindEntry(std::nullopt, [id](const GameItem& item) { return item.ID == id; });
}

void ShopManager::JumpToMoneyCategory() {
    JumpTo(GetShopItemByType<GameItemBonus>(ItemsTypes::Bonus, {BonusTypes::Money}));
}

}
