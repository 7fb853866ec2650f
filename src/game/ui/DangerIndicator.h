#pragma once

#include "game/Game.h"

namespace Engine {
class Image;
class Label;
}

namespace Game {

/// A warning on a blinking banner.
class DangerIndicator : public Component {
public:
    Ref<SceneObject> Panel;  ///< With an image.
    Ref<Label> Text;
    float Duration = 1;  ///< Seconds of each fade.
    float MaxAlpha = 1;
    float MinAlpha = 0;
    bool IsActive = false;

    static Ref<DangerIndicator> Instance() { return Scenes::FindCached(instance); }

    /// A warning that is up already stays as it is.
    void Activate(std::string message);
    void Deactivate();

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    static inline Ref<DangerIndicator> instance;

    Ref<Image> panelImage;
    bool increase = true;
};

}
