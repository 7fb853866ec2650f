#pragma once

#include "game/Game.h"
#include "game/progression/items/SkinSlot.h"

namespace Engine {
class SkinnedMeshRenderer;
}

namespace Game {

class GameItemClothes;

/// The parts of a body that clothes replace.
struct SlotRenderer {
    Ref<SkinnedMeshRenderer> HeadRenderer;
    Ref<SkinnedMeshRenderer> FaceRenderer;
    Ref<SkinnedMeshRenderer> BodyRenderer;
    Ref<SkinnedMeshRenderer> ArmsRenderer;
    Ref<SkinnedMeshRenderer> ForearmsRenderer;
    Ref<SkinnedMeshRenderer> HandsRenderer;
    Ref<SkinnedMeshRenderer> ThighsRenderer;
    Ref<SkinnedMeshRenderer> ShinsRenderer;
    Ref<SkinnedMeshRenderer> FootsRenderer;
    Ref<SkinnedMeshRenderer> ExternalBodyRenderer;
    Ref<SkinnedMeshRenderer> ExternalFootsRenderer;

    /// None for a slot without a renderer.
    Ref<SkinnedMeshRenderer> GetRenderer(SkinSlot slot) const;
};

/// Where equipment goes on a body or on its ragdoll.
class StuffHelper : public Component {
public:
    Ref<SceneObject> HatPlaceholder;
    Ref<SceneObject> GlassPlaceholder;
    Ref<SceneObject> MaskPlaceholder;
    Ref<SceneObject> LeftBraceletPlaceholder;
    Ref<SceneObject> RightBraceletPlaceholder;
    Ref<SceneObject> LeftHucklePlaceholder;
    Ref<SceneObject> RightHucklePlaceholder;
    Ref<SceneObject> LeftPalmPlaceholder;
    Ref<SceneObject> RightPalmPlaceholder;
    Ref<SceneObject> LeftToePlaceholder;
    Ref<SceneObject> RightToePlaceholder;
    SlotRenderer SlotRenderers;
    std::vector<Ref<GameItemClothes>> DefaultClotheses;

    Ref<SceneObject> LeftUpperArm;
    Ref<SceneObject> LeftForeArm;
    Ref<SceneObject> RightUpperArm;
    Ref<SceneObject> RightForeArm;
    Ref<SceneObject> LeftHand;
    Ref<SceneObject> RightHand;

    /// None for a slot without an attach point.
    Ref<SceneObject> GetPlaceholder(SkinSlot slot) const;
};

}
