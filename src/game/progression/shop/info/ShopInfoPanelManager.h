#pragma once

#include "game/progression/shop/ShopManager.h"

namespace Game {

class ShopInfoPanel;

/// Shows the selected item on the panel of its kind, and says what keeps it from being bought.
class ShopInfoPanelManager : public Component {
public:
    Ref<ShopInfoPanel> DefaultInfoPanelPrefab;  ///< For the kinds without a panel of their own.
    std::vector<Ref<ShopInfoPanel>> InfoPanelsPrefabs;
    Color ReqSatisfiedColor = Colors::White;
    Color ReqNotSatisfiedColor = Colors::Red;
    Ref<SceneObject> BlockedItemPanel;
    Ref<Image> VIPImage;  ///< The VIP bonus that is needed.
    Ref<SceneObject> LvlGO;
    Ref<Label> LvlText;

    static Ref<ShopInfoPanelManager> Instance() { return Scenes::FindCached(instance); }

    void Init();
    /// What is owned is never blocked by a level.
    void ShowItemInfo(GameItem& item, bool isOwned);
    ShopInfoPanel& GetPanelByType(ItemsTypes type) const;
    void ShowBlockedItemPanel(const GameItem& item, bool isOwned);
    /// To where the needed VIP bonus is sold.
    void JumpToVIP() { ShopManager::Instance()->JumpTo(vipOffer); }

private:
    void Show(ShopInfoPanel& panel);

    static inline Ref<ShopInfoPanelManager> instance;

    Ref<ShopInfoPanel> currInfoPanel;
    ShopManager::Place vipOffer;
    bool inited = false;
};

}
