/*
 * Builds the room in which the shop previews items: the furnished showroom, a camera with its
 * viewpoints, a dummy that wears and holds things, and the turntables. The preview manager gets
 * maps from position names to objects in the room, so moving the camera, the dummy or an item
 * comes down to picking an entry. Positions are local to the room, and only the root is placed in
 * the world.
 */
#include "content/shop/ShopRoom.h"

#include "content/characters/Humanoid.h"
#include "content/characters/Looks.h"
#include "content/clips/Graphs.h"
#include "content/hero/HeroEffects.h"
#include "content/modelling/Palette.h"
#include "content/shop/Showroom.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "game/progression/shop/preview/PreviewDummy.h"
#include "game/progression/shop/preview/PreviewManager.h"
#include "game/progression/shop/preview/PreviewRotator.h"
#include "game/progression/shop/preview/WidthKeepingLens.h"

namespace Content {

namespace {

using namespace Showroom;

constexpr Vec3 Site{0, 100, -2000};
constexpr float FieldOfView = 32;
/// The screen's panels leave a gap that lies right of its middle by this angle.
constexpr float GapOffset = 2.3f;

// Describes a camera by what it looks at, in room coordinates, and by how far and how steeply it
// looks down on it, in degrees.
struct Viewpoint {
    PreviewCameraPositions Name;
    Vec3 Subject;
    float Distance;
    float Pitch;
};

constexpr Viewpoint Viewpoints[] = {
    {PreviewCameraPositions::Counter, CounterTop + Vec3{0, 0.26f, 0}, 2.5f, 12},
    {PreviewCameraPositions::CounterHigh, CounterTop + Vec3{0, 0.15f, 0}, 2.2f, 28},
    {PreviewCameraPositions::Wardrobe, WardrobeStage + Vec3{0, 1, 0}, 4.9f, 5},
    {PreviewCameraPositions::WardrobeHead, WardrobeStage + Vec3{0, 1.62f, 0}, 1.9f, 3},
    {PreviewCameraPositions::WardrobeLegs, WardrobeStage + Vec3{0, 0.45f, 0}, 2.8f, 10},
    {PreviewCameraPositions::Weaponry, WeaponryStage + Vec3{0, 1.05f, 0}, 4.9f, 5},
    {PreviewCameraPositions::Garage, GarageStage + Vec3{0, 0.8f, 0}, 13, 13},
    {PreviewCameraPositions::GarageRobot, GarageStage + Vec3{0, 1.5f, 0}, 8.3f, 4},
};

void AddCamera(SceneObject& room, PreviewManager& preview) {
    for (const auto& [name, subject, distance, pitch] : Viewpoints) {
        // Steps back from the subject along the line of sight. CounterHigh, 2.2 away at a pitch of
        // 28, thus stands about 1.03 above its subject. The yaw is left out here and only turns
        // the camera afterwards, which shifts the subject off the middle of the picture into the
        // gap.
        const Vec3 position = subject - Euler(pitch, 0, 0) * Axis::Forward * distance;
        preview.CamPositionsToTransforms[name] = room.AddChild(EnumName(name), position, Euler(pitch, -GapOffset, 0));
    }
    SceneObject& eye = room.AddChild("PreviewCamera");
    // Starts at a real viewpoint, so the loop above must have filled the map.
    eye.SetLocalPose(preview.CamPositionsToTransforms[PreviewCameraPositions::Weaponry]->LocalPose());
    Camera& camera = eye.Add<Camera>();
    eye.Add<WidthKeepingLens>().FieldOfView = FieldOfView;
    // The farthest viewpoint stands 13 from its subject, so 40 takes in the room behind it and
    // cuts off the distant world.
    camera.FarClip = 40;
    camera.Clear = CameraClear::Color;
    camera.Background = Palette::Panel;
    preview.PreviewCamera = camera;
}

SceneObject& AddDummy(SceneObject& room) {
    SceneObject& dummy = room.AddChild("Dummy");
    const Humanoid body = BuildHumanoid(dummy, Looks::Hero(), Dress::Changeable);
    AddCape(body);
    auto& helper = dummy.Add<PreviewStuffHelper>();
    FitStuffHelper(helper, body);
    // Weapons hang on the right grip and follow that hand; the left hand gets a target of its own
    // below.
    helper.PreviewWeaponPlaceholder = body.RightGrip;

    auto& animator = dummy.Add<Animator>(Graphs::ShopDummy(), HumanoidAvatar());
    // The shop opens with the game paused, and the dummy must still move.
    animator.Clock = AnimatorClock::Unscaled;
    // Keeps the clips from carrying the dummy off its stage.
    animator.ApplyRootMotion = false;
    dummy.Add<PrevewAnimationController>();

    auto& grip = dummy.Add<PreviewIKHandler>();
    // Children of the dummy, so they turn with it. The hint lies to the left at elbow height, to
    // tell the arm which way to bend.
    grip.leftIKHandTarget = dummy.AddChild("LeftHandTarget");
    grip.leftIKHandHint = dummy.AddChild("LeftElbowHint", {-0.5f, 0.9f, 0.2f});
    return dummy;
}

void AddStages(SceneObject& room, PreviewManager& preview, PreviewRotator& rotator) {
    // Makes a stage and registers it with the rotator in one go. Anything put on a stage turns
    // with it.
    const auto turntable = [&](std::string name, Vec3 top, float radius, float yaw) -> SceneObject& {
        SceneObject& stage = room.AddChild(std::move(name), top, Euler(0, yaw, 0));
        AddTurntable(stage, radius);
        rotator.RotatableTransforms.push_back(stage);
        return stage;
    };
    SceneObject& garage = turntable("GarageTurntable", GarageStage, 2.9f, 140);
    preview.DummyPositionsToTransforms = {
        {PreviewDummyPositions::None, room.AddChild("Backstage", Backstage)},
        {PreviewDummyPositions::Wardrobe, turntable("WardrobeTurntable", WardrobeStage, 0.85f, 160)},
        {PreviewDummyPositions::Weaponry, turntable("WeaponryTurntable", WeaponryStage, 0.85f, 120)},
        {PreviewDummyPositions::Garage,
         room.AddChild("BesideTheCar", GarageStage + Vec3{-2.1f, 0, 3}, Euler(0, 165, 0))},
    };
    preview.ItemPositionsToTransforms = {
        {PreviewItemPositions::Counter, turntable("CounterTurntable", CounterTop, 0.4f, 160)},
        {PreviewItemPositions::Garage, garage},
    };
}

}

void BuildShopRoom(Scene& scene) {
    SceneObject& root = scene.Add("Preview", Site);
    SceneObject& room = root.AddChild("Showroom");
    Furnish(room);

    auto& preview = root.Add<PreviewManager>();
    // The manager sits on the root, outside the room it is given, so switching the room off does
    // not switch off the manager.
    preview.ShopObject = room;
    preview.PreviewDummy = AddDummy(room);
    AddCamera(room, preview);
    AddStages(room, preview, root.Add<PreviewRotator>());
}

}
