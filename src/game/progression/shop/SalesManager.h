#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/render/Assets.h"
#include "game/Game.h"

namespace Game {

/// Puts a few items on sale each day. The day is looked at only when the world starts.
class SalesManager : public Component {
public:
    static constexpr std::array SalesValues{10, 20, 30};  ///< Percent.
    static constexpr std::string_view lastSalesUpdateKey = "SalesUpdateTime";
    static constexpr std::string_view currentSalesKey = "CurrentSales";

    int SalesCount = 2;
    std::array<SpritePtr, SalesValues.size()> SalesSprites;  ///< The badge of each value.
    bool DebugLog = false;

    static Ref<SalesManager> Instance() { return Scenes::FindCached(instance); }

    void Init();

    /// Percent; 0 when the item is not on sale.
    static float GetSale(int itemID);
    int GetSale(int itemID, SpritePtr& sprite) const;

private:
    using Sales = OrderedMap<int, int>;

    void UpdateSales();
    Sales DrawSales() const;

    static inline Ref<SalesManager> instance;
    static inline PerRun<Sales> currentSales;

    std::int64_t lastSalesUpdateTime = 0;
    bool inited = false;
};

}
