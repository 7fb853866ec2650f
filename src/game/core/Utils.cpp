/*
 * Walks two hierarchies together, pairing children by index when the names agree and by name
 * otherwise; a child without a match is skipped with its whole subtree.
 */
#include "game/core/Utils.h"

namespace Game::Utils {

void CopyTransforms(const SceneObject& model, SceneObject& subject) {
    subject.SetLocalPose(model.LocalPose());
    for (int i = 0; i < model.ChildCount(); ++i) {
        const SceneObject& modelChild = model.Child(i);
        const bool inSamePlace = i < subject.ChildCount() && subject.Child(i).Name == modelChild.Name;
        const Ref<SceneObject> match = inSamePlace ? Ref(subject.Child(i)) : subject.Find(modelChild.Name);
        if (match) CopyTransforms(modelChild, *match);
    }
}

}
