/*
 * Puts the menu scene together in one pass: services first, then music, backdrop, screens and ads.
 */
#include "content/scenes/GameScenes.h"
#include "content/scenes/Services.h"
#include "content/screens/menu/Menu.h"
#include "content/shop/Ads.h"
#include "content/sounds/Soundscape.h"

namespace Content {

void BuildMenuScene(Scene& scene) {
    AddMenuServices(scene);
    AddMusicPlayer(scene);
    AddMenuBackdrop(scene);
    AddMenuScreens(scene);
    AddMenuAds(scene);
}

}
