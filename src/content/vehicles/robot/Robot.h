#pragma once

#include "content/Content.h"

namespace Game {
class DrivableVehicle;
class Transformer;
}

namespace Content {
struct Humanoid;
}

namespace Content::Robot {

/// The colours of one robot, in both forms.
struct Livery {
    Color Panels;  ///< The car's paint, the robot's armour.
    Color Frame;   ///< Limbs and joints.
    Color Accent;  ///< Visor and lamps.
};

Livery HeroLivery();
Livery RoadLivery();

/// Fits a robot's body with what it needs to fold into `car` and back: the folding model, the collider that grows with
/// the car, and the Transformer. `model` is the robot's own visible model.
Transformer& AddTransformer(SceneObject& root, SceneObject& model, const TemplateOf<DrivableVehicle>& car,
                            const Livery& livery, bool isPlayer);

/// Bolts the car's plates and wheels onto a humanoid body, so that the robot reads as its car stood up.
void AddArmour(const Humanoid& figure, const Livery& livery);

/// The robot's figure, armour and animator, in the hero's livery or the road robots', for a body to take in place of
/// its own.
Template FigureTemplate(bool road);
/// The folding model alone, in either livery.
Template FoldingModelTemplate(bool road);

/// The height of the car form's roof, in metres: the robot needs this and more above it to stand up.
inline constexpr float CarRoof = 1.25f;

}
