#pragma once

#include <optional>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Painter;

/// Something drawn in the rectangle of its object's widget, while it is enabled. An object has at most one.
class Graphic : public Component {
public:
    Color Tint{1, 1, 1, 1};
    std::optional<Vec3> Shine;  ///< A bright diagonal band over a picture: its place (0..1), width and gain.

    /// Moves the tint's alpha evenly to exactly `alpha`, in game time, pausing while the object is hidden.
    void CrossFadeAlpha(float alpha, float seconds);

    virtual void Paint(Painter& painter, const Rect& area) const = 0;
};

}
