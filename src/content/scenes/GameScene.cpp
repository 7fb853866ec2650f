#include "content/scenes/GameScenes.h"

namespace Content {

std::vector<Scenes::Builder> GameSceneStages() {
    return {
        // Services

        // The place

        // The interface

        // The hero

        // Life in the streets
    };
}

}
