#pragma once

#include "game/Game.h"

namespace Game::ExtensionMethods {

/// The parent is childless at once, although the children are torn down only at the end of the frame.
void DestroyChildrens(SceneObject& parent);

constexpr bool LayerInMask(LayerMask mask, int layer) {
    return mask.Has(Modulo(layer, LayerCount));
}

/// None also for a missing object.
template <class T>
Ref<T> MyGetComponent(Ref<SceneObject> object) {
    return object ? object->Get<T>() : nullptr;
}

}
