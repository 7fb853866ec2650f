#include "content/scenes/GameScenes.h"

namespace Content {

void BuildMenuScene(Scene&) {}

}
