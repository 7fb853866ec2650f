#pragma once

#include "content/Content.h"
#include "content/modelling/Solids.h"
#include "game/progression/items/WeaponNameList.h"
#include "game/progression/pickups/PickUps.h"

// The pick-up templates. Each stands on its origin, with its model floating above.
namespace Content::Loot {

Template Money();
Template Bullets(AmmoTypes type);
Template Energy();
Template HealthPack(PickUpManager::HealthPackType size);
Template BodyArmor();
Template WeaponItem(WeaponNameList name);
Template QuestItem(QwestPickupType type);
Template Collectible(CollectionPickUpsManager::CollectionTypes set);

/// Light is drawn with the particles, so that the halos and beams of all pick-ups in view share calls with the glints.
MeshPtr OnParticleSheet(Shape shape);
/// A glowing mesh that casts no shadow, `height` above the root.
SceneObject& AddLight(SceneObject& root, std::string name, MeshPtr mesh, float height, Color colour);

/// Adds the pick-up manager. The catalogue must stand already.
void AddManager(Scene& scene);

}
