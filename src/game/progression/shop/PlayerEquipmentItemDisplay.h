#pragma once

#include "game/Game.h"

namespace Engine {
class Button;
class Label;
}

namespace Game {

class GameItem;

/// The HUD button of a consumable. It shows the stock, uses one on a tap, and leads to the shop when there is none.
class PlayerEquipmentItemDisplay : public Component {
public:
    using AmountChanged = Event<GameItem&, int>;

    Ref<GameItem> gameItem;  ///< The health kit or the body armour.
    Ref<Label> amountText;
    Ref<Button> shopButton;

    /// For whoever changes a consumable's stock.
    static void CallEvent(GameItem& gameItem, int amount) { (*OnAmountChanged)(gameItem, amount); }

    void UseEquipmentItem();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void ChangeText(GameItem& item, int amount);

    static inline PerRun<AmountChanged> OnAmountChanged;

    bool initialized = false;
};

}
