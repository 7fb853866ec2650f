/*
 * Runs the shop's preview room: opening the shop shows the room and turns the game camera off, and
 * closing it reverses both. Showing an item moves the dummy, sets a camera target, replaces the
 * previous model and dresses the dummy from PreviewLoadout, which starts from the player's current
 * skin each time. The camera does not jump there: OnFrame glides it over several frames while a
 * cover image fades in and out. The flags needToMove and faded tie these two blends together.
 */
#include "game/progression/shop/preview/PreviewManager.h"

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/camera/CameraManager.h"
#include "game/characters/player/PlayerManager.h"
#include "game/progression/equipment/PlayerStoreProfile.h"
#include "game/progression/equipment/StuffManager.h"
#include "game/progression/items/GameItemAbility.h"
#include "game/progression/items/GameItemSkin.h"
#include "game/progression/items/GameItemWeapon.h"
#include "game/progression/shop/ShopElement.h"
#include "game/progression/shop/ShopManager.h"
#include "game/progression/shop/preview/PreviewDummy.h"
#include "game/progression/shop/preview/PreviewRotator.h"

namespace Game {

namespace {

constexpr float DepthInFront = 2;
constexpr float DepthBehind = -2;
constexpr float CloseEnough = 0.01f;  // Metres.
constexpr float AlignedEnough = 1;    // Degrees.
constexpr float CoverUp = 0.95f;
constexpr float CoverGone = 0.05f;

constexpr SkinSlot FittedSlots[] = {SkinSlot::LeftBracelet, SkinSlot::RightBracelet, SkinSlot::LeftHuckle,
                                    SkinSlot::RightHuckle,  SkinSlot::Glass,         SkinSlot::Hat,
                                    SkinSlot::Mask};

// An unmapped position logs an error and gives null. MoveCameraTo then keeps its old target, while
// Stand hands the null on as the parent.
template <class Position>
Ref<SceneObject> PlaceOf(const PreviewManager::Places<Position>& places, Position position) {
    if (places.contains(position)) return places.at(position);
    Log::Error("Для выбранной позиции не задан соответствующий трансформ!");
    return nullptr;
}

// Keeps the object's own scale but clears its local rotation, so the place alone decides which way
// it faces.
void Stand(SceneObject& object, Ref<SceneObject> place, Vec3 offset) {
    object.SetParent(place, Keep::Local);
    object.SetLocalPose({offset, {}, object.LocalScale()});
}

template <class T>
Ref<T> Expect(Ref<GameItem> item, std::string_view kind) {
    const Ref<T> typed = item.As<T>();
    if (!typed) Log::Warning("Trying to preview unknown item as {}.", kind);
    return typed;
}

}

void PreviewManager::Init() {
    instance = this;
    animController = PreviewDummy->GetInChildren<PrevewAnimationController>();
    previewHelper = PreviewDummy->GetInChildren<PreviewStuffHelper>();
    rotator = Object().Get<PreviewRotator>();
    CopyEquipmentPoints();
    ResetPreviewLoadout();

    ShopManager& shop = *ShopManager::Instance();
    shop.ShopOpeningEvent.Subscribe(this, &PreviewManager::OnShopOpening);
    shop.ShopCloseningEvent.Subscribe(this, &PreviewManager::OnShopClosed);
    background = shop.Links.Background;
    ShopObject->SetActive(false);
}

void PreviewManager::OnStarted() {
    // The shop may have been opened while the room was still loading.
    if (!ShopManager::IsOpen()) return;
    OnShopOpening();
    if (const Ref<ShopItem> selected = ShopManager::Instance()->currentItem) ShowItem(*selected, false);
}

// Copies the local poses and not the placeholders themselves, so accessories sit on the dummy as
// on the hero while each body keeps its own attachment points.
void PreviewManager::CopyEquipmentPoints() {
    const StuffHelper& hero = *PlayerManager::Instance()->DefaultStuffHelper;
    previewHelper->DefaultClotheses = hero.DefaultClotheses;
    for (const SkinSlot slot : FittedSlots) {
        previewHelper->GetPlaceholder(slot)->SetLocalPose(hero.GetPlaceholder(slot)->LocalPose());
    }
}

void PreviewManager::OnShopOpening() {
    ShopObject->SetActive(true);
    PreviewCamera->Depth = DepthInFront;
    CameraManager::Instance()->SetCameraStatus(false);
    rotator->ResetRotators();
}

void PreviewManager::OnShopClosed() {
    ShopObject->SetActive(false);
    PreviewCamera->Depth = DepthBehind;
    CameraManager::Instance()->SetCameraStatus(true);
}

void PreviewManager::ResetPreviewLoadout() {
    PreviewLoadout.Skin = PlayerStoreProfile::CurrentLoadout().Skin;
}

// The loadout is reset first, so that nothing of the last preview stays on; then the item changes
// it, and only then do the two updates bring it onto the dummy. With `showOrigin` the item is left
// out, but the pose, the dummy's place and the camera still follow it.
void PreviewManager::ShowItem(const ShopItem& item, bool showOrigin) {
    const PreviewVariables& view = item.GameItem->PreviewVariables;
    MoveDummyTo(view.DummyPosition, view.PositionOffset);
    MoveCameraTo(view.CameraPosition, view.AdditionalCameraDistance, false);
    // At once, or its grip point would let go of the hand after the next one has taken it.
    if (currentPreviewObject) currentPreviewObject->DestroyNow();

    ResetPreviewLoadout();
    if (!showOrigin) PutOn(item.GameItem);
    StuffManager::UpdateAllAccesories(*previewHelper, PreviewLoadout);
    StuffManager::UpdateClothes(*previewHelper, PreviewLoadout);
    animController->SetPreviewAnimation(view.PreviewAnimation);
}

// Spawns a model, changes PreviewLoadout, or both for an ability. A model goes into
// currentPreviewObject, which the next ShowItem destroys. For the four named types, an item whose
// class does not match its Type only logs a warning and changes nothing.
void PreviewManager::PutOn(Ref<GameItem> item) {
    const PreviewVariables& view = item->PreviewVariables;
    switch (item->Type) {
        case ItemsTypes::Weapon:
            if (!Expect<GameItemWeapon>(item, "weapon")) break;
            currentPreviewObject = view.PreviewModel.Instantiate();
            Stand(*currentPreviewObject, previewHelper->PreviewWeaponPlaceholder, {});
            break;
        case ItemsTypes::Clothes:
            if (const auto clothes = Expect<GameItemClothes>(item, "skin")) Wear(*clothes);
            break;
        case ItemsTypes::Accessory:
            if (const auto accessory = Expect<GameItemAccessory>(item, "accessory")) Wear(*accessory);
            break;
        case ItemsTypes::Ability:
            if (const auto ability = Expect<GameItemAbility>(item, "ability")) {
                for (const Ref<GameItemSkin>& skin : ability->RelatedSkins) Wear(*skin);
                // An ability may come without a model, so it is tested here to keep ShowModel from
                // logging an error.
                if (view.PreviewModel) ShowModel(view);
            }
            break;
        default: ShowModel(view);
    }
}

// A worn item that covers several slots has to come off whole: if it fills slots A and B and the
// new skin needs only B, both are cleared and B then gets the new ID. Filling waits for a second
// loop, because clearing on behalf of a later slot could wipe an ID just written.
void PreviewManager::Wear(const GameItemSkin& skin) {
    for (const SkinSlot slot : skin.OccupiedSlots) {
        const auto worn = StuffManager::Instance()->ItemInSkinSlot(slot).As<GameItemSkin>();
        if (!worn) continue;
        for (const SkinSlot covered : worn->OccupiedSlots) PreviewLoadout.SkinIn(covered) = 0;
    }
    for (const SkinSlot slot : skin.OccupiedSlots) PreviewLoadout.SkinIn(slot) = skin.ID;
}

void PreviewManager::ShowModel(const PreviewVariables& view) {
    if (!view.PreviewModel) return Log::Error("Невозможно отобразить предмет, т.к не задана превью модель!");
    currentPreviewObject = view.PreviewModel.Instantiate();
    Stand(*currentPreviewObject, PlaceOf(ItemPositionsToTransforms, view.ItemPosition), view.PositionOffset);
}

void PreviewManager::MoveDummyTo(PreviewDummyPositions targetPosition, Vec3 offset) {
    Stand(*PreviewDummy, PlaceOf(DummyPositionsToTransforms, targetPosition), offset);
}

void PreviewManager::MoveCameraTo(PreviewCameraPositions targetPosition, float addDistance, bool immediatly) {
    const Ref<SceneObject> target = PlaceOf(CamPositionsToTransforms, targetPosition);
    // Asking again for the same target and distance must not raise the cover a second time.
    if (!target || (target == cameraTargetTransform && addDistance == currentAddCameraDistance)) return;
    cameraTargetTransform = target;
    currentAddCameraDistance = addDistance;
    needToMove = !immediatly;
    faded = false;
    if (!immediatly) return;

    background->Tint.A = 0;
    // The rotation comes first: CameraGoal backs off along the camera's own Forward, so the camera
    // must already face the target's way.
    PreviewCamera->Object().SetRotation(target->Rotation());
    PreviewCamera->Object().SetPosition(CameraGoal());
}

// The extra distance is measured along the camera's present view, so the goal shifts while the
// camera turns, and Glide has to compute it anew each frame.
Vec3 PreviewManager::CameraGoal() const {
    return cameraTargetTransform->Position() - PreviewCamera->Object().Forward() * currentAddCameraDistance;
}

// The game is paused behind the shop, so both blends advance by one physics step's length per frame.

void PreviewManager::OnFrame() {
    if (needToMove) Glide();
    if (UseFadeOut) FadeCover();
}

// Covers a fixed fraction of the remaining way per frame, slowing towards the goal: with a step of
// 0.02 and a multiplier of 5, 1 m shrinks to 0.9, then to 0.81. Such a blend does not arrive
// exactly, hence the thresholds. The glide ends once both position and rotation are within theirs.
void PreviewManager::Glide() {
    SceneObject& camera = PreviewCamera->Object();
    const Vec3 goal = CameraGoal();
    const Quat goalRotation = cameraTargetTransform->Rotation();
    const bool isFar = Distance(camera.Position(), goal) > CloseEnough;
    const bool isAskew = Angle(camera.Rotation(), goalRotation) > AlignedEnough;

    const float fraction = Time::Step * CameraLerpMult;
    if (isFar) camera.SetPosition(Lerp(camera.Position(), goal, fraction));
    if (isAskew) camera.SetRotation(Slerp(camera.Rotation(), goalRotation, fraction));
    needToMove = isFar || isAskew;
}

// The cover rises during a glide until it reaches CoverUp, then falls even if the glide goes on.
// While falling, faded stays true as long as the glide lasts or the cover can still be seen, which
// keeps it from rising twice for one glide.
void PreviewManager::FadeCover() {
    const bool isRising = needToMove && !faded;
    float& alpha = background->Tint.A;
    // With a step of 0.02 and a multiplier of 15, each frame covers 0.3 of the rest, so a rise
    // from 0 passes 0.95 on the ninth frame.
    alpha = Lerp(alpha, isRising ? 1 : 0, Time::Step * static_cast<float>(FadeOutSpeedMultipler));
    faded = isRising ? alpha >= CoverUp : alpha >= CoverGone || needToMove;
}

}
