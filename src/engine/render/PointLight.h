#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Light from its object's place. A camera uses the one light that matters most to it.
class PointLight : public Component {
public:
    Color Tint{1, 0.75f, 0.4f, 1};
    float Intensity = 1;  ///< 0 is dark.
    float Range = 8;      ///< Metres.

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};

}
