#pragma once

#include <map>

#include "engine/ui/touch/Pointer.h"
#include "game/Game.h"

namespace Game {

/// Hands the touches on a hint's cover on to the control under it, so that the player can try that out.
class ClickableReverse : public Component,
                         public IPressHandler,
                         public IClickHandler,
                         public IDragHandler,
                         public IPointerRelay {
public:
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override { Release(pointer); }
    void OnPointerExit(const PointerEvent& pointer) override { Release(pointer); }
    void OnPointerClick(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;

protected:
    void OnDeactivated() override;

private:
    /// What one finger has reached through the cover.
    struct Forwarded {
        PointerEvent Pointer;
        Ref<SceneObject> Control;
        std::vector<Ref<IPressHandler>> downPressedComponents;
        std::vector<Ref<IDragHandler>> dragedComponents;
    };

    Ref<SceneObject> ControlAt(Vec2 screenPoint) const;
    void Release(const PointerEvent& pointer);

    std::map<int, Forwarded> fingers;
};

}
