#include "content/scenes/GameScenes.h"
#include "content/scenes/Services.h"

namespace Content {

void BuildMenuScene(Scene& scene) {
    AddMenuServices(scene);
}

}
