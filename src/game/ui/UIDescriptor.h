#pragma once

#include "game/Game.h"

namespace Engine {
class Label;
class Widget;
}

namespace Game {

/// The one tooltip. It opens diagonally next to its subject, toward the middle of the screen.
class UIDescriptor : public Component {
public:
    Ref<SceneObject> Container;
    Ref<Label> DescriptionText;

    static Ref<UIDescriptor> Instance() { return instance; }

    /// `showedTime` is in real seconds.
    void ShowInfo(Widget& showedRectTransform, std::string description, float showedTime);
    void HideInfo();

protected:
    void OnCreated() override { instance = this; }
    void OnDeactivated() override { HideInfo(); }

private:
    Routine HideAfter(float seconds);

    static inline Ref<UIDescriptor> instance;
};

}
