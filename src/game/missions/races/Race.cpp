/*
 * Copies a race's checkpoints from the scene, in child order.
 */
#include "game/missions/races/Race.h"

namespace Game {

std::vector<Ref<SceneObject>> Race::GetCheckPoints() const {
    return raceCheckPoints->CopyChildren();
}

}
