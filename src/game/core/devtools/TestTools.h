#pragma once

#include "game/Game.h"

// Aids for testing a body or setting one up. The game's own code calls none of them; the development build places them.
namespace Game {

class HitEntity;

/// Hurts or fells a chosen body, and lets the help offers come again at once.
class TestsHelper : public Component {
public:
    Ref<HitEntity> CurrentHitEntity;  ///< The player's when none.
    float dmg = 100;                  ///< Points of each hit.
    bool CanWakeUp = true;            ///< Whether a felled body gets up again.

    void SetDamage();
    void ChangeOnRagdoll();
    void HelpfulAds();

protected:
    void OnCreated() override;
};

/// Copies position, rotation and scale from one transform tree onto another, child by namesake child.
class TransformTweaker : public Component {
public:
    Ref<SceneObject> TargetTransform;      ///< The model.
    Ref<SceneObject> ChangeableTransform;  ///< What is changed.
    bool recursive = false;
    bool copyLocalValue = false;  ///< Local position and rotation rather than world ones.
    int howDeep = 0;              ///< Transforms whose children are visited, less one.
    bool copyPosition = false;
    bool copyRotation = false;
    bool copyScale = false;  ///< Always the local scale.
    int counterDepth = 0;    ///< Transforms whose children were visited in the last copy, less one.

    void Tweak();

private:
    void Copy(const SceneObject& model, SceneObject& changed);
};

}
