#pragma once

#include "content/vehicles/CarModels.h"
#include "engine/render/Assets.h"

namespace Engine {
class MeshRenderer;
}

namespace Content {

/// All that is drawn of one model, made at first use.
struct CarMeshes {
    // These have three parts: paint, trim and glass. Doors are modelled round their hinges.
    MeshPtr Whole;
    MeshPtr WithoutDoors;
    MeshPtr RightDoor;
    MeshPtr LeftDoor;
    Vec3 RightHinge;

    MeshPtr RightWheel;
    MeshPtr LeftWheel;
    MeshPtr DistantWheel;  ///< Either side's, from where its hub is a dozen pixels across.
    MeshPtr BrakeLights;
    MeshPtr Wreck;
    MeshPtr Lettering;  ///< None on most models.
    MaterialPtr LetteringMaterial;
    float LetteringSeenWithin = 0;  ///< Farther, its letters are less than a pixel high.
    std::vector<MaterialPtr> Paints;

    static const CarMeshes& Of(const CarModel& model);

    const MeshPtr& Wheel(float side) const { return side > 0 ? RightWheel : LeftWheel; }
    /// Draws one of the three-part meshes, in the first of the paints.
    MeshRenderer& AddPainted(SceneObject& object, const MeshPtr& mesh) const;
    void AddLettering(SceneObject& parent) const;
};

}
