#pragma once

#include "engine/base/OrderedMap.h"
#include "game/progression/equipment/Loadout.h"
#include "game/progression/items/PreviewVariables.h"

namespace Engine {
class Camera;
class Image;
}

namespace Game {

class GameItem;
class GameItemSkin;
class PrevewAnimationController;
class PreviewRotator;
class PreviewStuffHelper;
class ShopItem;

/// The room in which the shop shows the selected item: worn or held by a dummy of the hero, or standing beside it.
class PreviewManager : public Component {
public:
    template <class Position>
    using Places = OrderedMap<Position, Ref<SceneObject>>;

    Ref<SceneObject> ShopObject;  ///< The room, shown only while the shop is open.
    Ref<SceneObject> PreviewDummy;
    Ref<Camera> PreviewCamera;
    float CameraLerpMult = 5;
    int FadeOutSpeedMultipler = 15;
    bool UseFadeOut = true;  ///< Covers the screen when a glide starts.
    Places<PreviewCameraPositions> CamPositionsToTransforms;
    Places<PreviewDummyPositions> DummyPositionsToTransforms;
    Places<PreviewItemPositions> ItemPositionsToTransforms;
    Loadout PreviewLoadout;  ///< The dummy's own; a preview never changes the player's.

    /// None until the room has been loaded.
    static Ref<PreviewManager> Instance() { return instance; }

    /// With `showOrigin`, the dummy is dressed as the player is now, without the item.
    void ShowItem(const ShopItem& item, bool showOrigin);
    void MoveDummyTo(PreviewDummyPositions targetPosition, Vec3 offset);
    void MoveCameraTo(PreviewCameraPositions targetPosition, float addDistance, bool immediatly);
    void ResetPreviewLoadout();

protected:
    void OnCreated() override { Init(); }
    void OnStarted() override;
    void OnFrame() override;

private:
    void Init();
    void CopyEquipmentPoints();
    void OnShopOpening();
    void OnShopClosed();

    void PutOn(Ref<GameItem> item);
    void Wear(const GameItemSkin& skin);
    void ShowModel(const PreviewVariables& view);

    Vec3 CameraGoal() const;
    void Glide();
    void FadeCover();

    static inline Ref<PreviewManager> instance;

    Ref<PrevewAnimationController> animController;
    Ref<PreviewStuffHelper> previewHelper;
    Ref<PreviewRotator> rotator;
    Ref<Image> background;
    Ref<SceneObject> currentPreviewObject;
    Ref<SceneObject> cameraTargetTransform;
    float currentAddCameraDistance = 0;
    bool needToMove = false;
    bool faded = false;  ///< The cover has been up during this glide.
};

}
