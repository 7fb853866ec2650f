#include "game/core/ExtensionMethods.h"

namespace Game::ExtensionMethods {

void DestroyChildrens(SceneObject& parent) {
    while (parent.ChildCount() > 0) {
        SceneObject& child = parent.Child(0);
        // Leaving an inactive parent must not wake it up.
        child.SetActive(false);
        child.SetParent(nullptr, Keep::Local);
        child.Destroy();
    }
}

}
