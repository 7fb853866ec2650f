#pragma once

#include "game/Game.h"

namespace Game {

class GameItem;
class ShopCategory;
class ShopItem;

/// Leads the player to the item that a quest wants bought: shop button, category, entry, buy button, exit.
class UIHighlightsManager : public Component {
public:
    std::vector<Ref<SceneObject>> m_ShopButtons;
    Ref<SceneObject> m_ExitShopButton;
    Ref<SceneObject> m_BuyShopButton;
    Ref<SceneObject> m_DinamicHighLights;  ///< Moves onto whatever is to be tapped next.

    static Ref<UIHighlightsManager> Instance() { return instance; }
    static bool InstanceExist() { return static_cast<bool>(instance); }

    /// Narrows the shop to the item's category and the ways to pay for it. None restores it.
    void SetTargetItem(Ref<GameItem> item);

    void ActivateShopButtonsHighlights(bool value);
    void ActivateExitShopButtonsHighlights(bool value) { m_ExitShopButton->SetActive(value); }
    void ActivateBuyShopButtonsHighlights(bool value) { m_BuyShopButton->SetActive(value); }
    void ActivateDinamicHighLight(bool value) { m_DinamicHighLights->SetActive(value); }
    void SetPositionDinamicHighLight(Vec3 position) { m_DinamicHighLights->SetPosition(position); }

protected:
    void OnCreated() override { instance = this; }
    void OnFrame() override;

private:
    static inline Ref<UIHighlightsManager> instance;

    Ref<ShopCategory> m_TargetShopCategory;
    Ref<ShopItem> m_TargetShopItem;
};

}
