#pragma once

#include "engine/navigation/NavGeometry.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A box that is cut out of every navigation mesh while it is active. The hole follows the object.
class NavMeshObstacle : public Component {
public:
    static constexpr int DefaultOrder = EngineOrder;

    Vec3 Center{0, 0, 0};  ///< In the object's frame, like `Size`.
    Vec3 Size{1, 1, 1};

    /// The upright box round it. It stays as it is while the object only trembles, as a parked car does.
    const NavCarving& Carving();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    NavCarving carving;
};

}
