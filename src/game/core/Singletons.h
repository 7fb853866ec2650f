#pragma once

#include "game/Game.h"

namespace Game {

/// Makes the first candidate the instance for the rest of the run. A later one destroys its own object and gets false.
template <class T>
bool RegisterAcrossScenes(Ref<T>& instance, T& candidate) {
    if (instance) {
        candidate.Object().Destroy();
        return false;
    }
    instance = candidate;
    candidate.Object().KeepAcrossScenes();
    return true;
}

}
