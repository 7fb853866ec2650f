#pragma once

#include "game/Game.h"

namespace Engine {
class Image;
class Label;
}

namespace Game {

class GameItem;

/// A button of the shop screen that stands for a catalogue item.
class ShopElement : public Component {
public:
    Ref<Game::GameItem> GameItem;
    Ref<Image> Back;
    Ref<Image> Icon;
    Ref<Label> Caption;  ///< Optional.

    virtual void OnClick() {}
    /// Takes on the item's looks.
    virtual void SetUP();
};

class ShopCategory : public ShopElement {
public:
    Ref<SceneObject> Container;  ///< Holds its entries.

    void OnClick() override;
    void SetUP() override;
};

/// One entry of a category.
class ShopItem : public ShopElement {
public:
    Ref<Image> SaleImage;
    Ref<Image> TagIcon;
    Ref<Label> TagText;

    void OnClick() override;
    /// Writes its price on it, or what stands in the price's place: that it is locked, owned or equipped.
    void UpdateTag();
    void ScrollIntoView();

protected:
    void OnCreated() override { CheckSale(); }

private:
    void CheckSale();
};

}
