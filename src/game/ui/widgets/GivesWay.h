#pragma once

#include "game/Game.h"

#include <optional>
#include <vector>

namespace Game {

/// Keeps a panel off controls that come and go in its place: while any of them is shown the panel takes its narrow
/// form, beside them, and otherwise its wide one.
class GivesWay : public Component {
public:
    std::vector<Ref<SceneObject>> Controls;  ///< The wide form would cover each of them.
    Ref<SceneObject> Wide, Narrow;           ///< The panel's children in each form; one is shown at a time.
    Vec2 WideSize, NarrowSize;               ///< Of the panel, in canvas units.
    Vec2 WideAt, NarrowAt;                   ///< The panel's anchored position in each form.

protected:
    void OnActivated() override { narrow.reset(); }
    void OnLateFrame() override;

private:
    std::optional<bool> narrow;  ///< The form last set; none before the first frame.
};

}
