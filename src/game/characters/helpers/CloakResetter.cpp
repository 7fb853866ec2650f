/*
 * Switches the cloth off on activation and on again once the count has run out: with Frames at 1,
 * the first frame counts down and the second enables it.
 */
#include "game/characters/helpers/CloakResetter.h"

#include "engine/physics/Cloth.h"

namespace Game {

void CloakResetter::OnActivated() {
    cloak = Object().Get<Cloth>();
    cloak->SetEnabled(false);
    reseted = false;
    framesToWait = Frames;
}

void CloakResetter::OnFrame() {
    if (reseted || framesToWait-- > 0) return;
    cloak->SetEnabled(true);
    reseted = true;
    if (DebugLog) Log::Info("Cloak reseted");
}

}
