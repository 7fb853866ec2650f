#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The root of a tree of widgets. It covers the screen and is scaled so that it is at least `DesignSize` units wide and
/// high: 1920 x 1440 at 4:3, 2400 x 1080 at 20:9. Later siblings are drawn over earlier ones.
class ScreenCanvas : public Component {
public:
    static constexpr int DefaultOrder = EngineOrder;

    Vec2 DesignSize{1920, 1080};
    int Order = 0;  ///< Higher canvases are drawn over lower ones, and hit first.

    /// The canvas above an object, or none.
    static Ref<ScreenCanvas> Of(const SceneObject& object);

    float PixelsPerUnit() const;
    /// The screen's size in canvas units.
    Vec2 Size() const;

    /// Follows the screen's size and runs all layout groups.
    void UpdateLayout();

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};

/// A child object with a canvas and its widget.
ScreenCanvas& AddCanvas(SceneObject& parent, std::string name, int order = 0);

}
