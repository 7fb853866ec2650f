#pragma once

#include "engine/base/OrderedMap.h"
#include "game/progression/items/GameItem.h"

namespace Game {

/// The catalogue: every active item below its object, by ID.
class ItemsManager : public Component {
public:
    using Catalogue = OrderedMap<int, Ref<GameItem>>;

    bool ShowDebug = false;

    static Ref<ItemsManager> Instance() { return Scenes::FindCached(instance); }
    static bool HasInstance() { return static_cast<bool>(instance); }

    /// Builds the catalogue, once.
    void Init();
    /// Builds it afresh, and sets every item up again.
    const Catalogue& AssembleGameitems();
    /// In the order of the object tree.
    const Catalogue& Items() const { return items; }
    /// None for an unknown ID.
    Ref<GameItem> GetItem(int id) const;

    /// Forgets every item, until the catalogue is built afresh.
    void Clear() { items.clear(); }
    /// An item whose ID is taken gets another for this run; false when that is taken too.
    bool AddItem(GameItem& item);
    static int GenerateID(const GameItem& item) { return item.Object().Id(); }

protected:
    void OnCreated() override { instance = this; }

private:
    static inline Ref<ItemsManager> instance;

    Catalogue items;
    bool inited = false;
};

}
