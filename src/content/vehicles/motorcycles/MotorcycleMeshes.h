#pragma once

#include "content/vehicles/motorcycles/MotorcycleModels.h"
#include "engine/render/Assets.h"

namespace Engine {
class MeshRenderer;
}

namespace Content {

/// All that is drawn of one motorcycle, made at first use. The painted meshes have two parts: paint and trim.
struct MotorcycleMeshes {
    MeshPtr Whole;      ///< With the handlebar straight.
    MeshPtr Frame;      ///< Without the handlebar.
    MeshPtr Handlebar;  ///< Round the pivot, in the motorcycle's axes.
    MeshPtr Wheel;      ///< Round its hub, turning about x.
    MeshPtr BrakeLight;
    MeshPtr Wreck;
    std::vector<MaterialPtr> Paints;

    static const MotorcycleMeshes& Of(const MotorcycleModel& model);

    MeshRenderer& AddPainted(SceneObject& object, const MeshPtr& mesh) const;
};

}
