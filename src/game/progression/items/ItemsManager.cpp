/*
 * Builds the catalogue from the items below this object and answers lookups by ID. Init runs once,
 * while AssembleGameitems can be repeated and starts from an empty map.
 */
#include "game/progression/items/ItemsManager.h"

namespace Game {

void ItemsManager::Init() {
    if (std::exchange(inited, true)) return;
    instance = this;
    AssembleGameitems();
}

const ItemsManager::Catalogue& ItemsManager::AssembleGameitems() {
    items.clear();
    for (const Ref<GameItem>& item : Object().GetAllInChildren<GameItem>()) {
        // Adding comes first, so that the item's Init already sees its final ID.
        AddItem(*item);
        item->Init();
    }
    return items;
}

bool ItemsManager::AddItem(GameItem& item) {
    const std::string& name = item.ShopVariables.Name;
    if (items.contains(item.ID)) {
        if (ShowDebug) Log::Warning("{} - предмет с таким ID уже сеществует. Пытаюсь переполучить ID.", name);
        // If two items have ID 5, the first in the tree keeps it and the second takes its object's
        // ID. The check below then refuses it if that is taken as well.
        item.ID = GenerateID(item);
    }
    if (items.contains(item.ID)) {
        if (ShowDebug) Log::Error("{} не добавлен. Предмет с таким ID уже сеществует.", name);
        return false;
    }
    items[item.ID] = item;
    if (ShowDebug) Log::Info("{0} Added item name : {1}", item.ID, item.Object().Name);
    return true;
}

Ref<GameItem> ItemsManager::GetItem(int id) const {
    if (ShowDebug) {
        for (const auto& [key, item] : items) {
            Log::Info("{} {} {}", key, item ? item->ShopVariables.Name : "", item ? "False" : "True");
        }
    }
    const auto found = items.find(id);
    return found == items.end() ? nullptr : found->second;
}

}
