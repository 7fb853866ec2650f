#pragma once

#include "engine/render/Assets.h"
#include "game/Game.h"

namespace Engine {
class Button;
class Image;
}

namespace Game {

struct WeaponSlot;

/// One slot's button on the weapon-choice panel: it takes the weapon in hand, or offers a locked slot for sale.
class UIWeaponHelper : public Component {
public:
    int RelatedSlotIndex = 0;
    Ref<Engine::Button> Button;  ///< That of its own object when not set.
    Ref<Image> WeaponIcon;
    SpritePtr EmptySlotIcon;
    Ref<SceneObject> WaterMark;  ///< Shown while the slot holds nothing.

    /// Of the player's present body.
    const WeaponSlot& RelatedSlot() const;
    bool SlotIsLocked() const;
    void OnClick();
    void UpdateImage();

protected:
    void OnActivated() override;
};

}
