#include "content/scenes/GameScenes.h"
#include "content/scenes/Services.h"
#include "content/screens/menu/Menu.h"

namespace Content {

void BuildMenuScene(Scene& scene) {
    AddMenuServices(scene);
    AddMenuBackdrop(scene);
    AddMenuScreens(scene);
}

}
