/*
 * Connects a player's body to the camera, minimap and HUD, and exchanges the models that it wears.
 * The HUD's widgets are referenced by the hero, so another body borrows those references from it,
 * and buttons are then shown or hidden by what the body can do. The two model functions put a new
 * instance under the old one's parent in the same pose and redirect whatever pointed at the old
 * model. Controls that the interface lacks are skipped.
 */
#include "game/characters/player/PlayerSetuper.h"

#include "engine/animation/Animator.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "game/camera/CameraManager.h"
#include "game/characters/motor/AnimationController.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerSetuperHelper.h"
#include "game/characters/powers/SuperKick.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/input/panels/ControlsPanelManager.h"
#include "game/progression/stats/UpgradeManager.h"
#include "game/ui/UIGame.h"
#include "game/ui/UISetUpHelper.h"
#include "game/ui/map/MiniMap.h"
#include "game/vehicles/transformer/Transformer.h"

namespace Game::PlayerSetuper {
namespace {

void Show(const std::vector<Ref<SceneObject>>& buttons, bool shown) {
    for (const Ref<SceneObject>& button : buttons) button->SetActive(shown);
}

Ref<SuperKick> KickOf(const PlayerSetuperHelper& body) {
    // Inactive objects are included because the hero is switched off while a substitute is being
    // set up.
    return body.Object().GetInChildren<SuperKick>(Inactive::Include);
}

// Paths from the model's root. A mount moves over just when both models have a bone at the same
// path.
constexpr std::string_view RightHand = "metarig/hips/spine/chest/shoulder.R/upper_arm.R/forearm.R/hand.R";
constexpr std::string_view LeftHand = "metarig/hips/spine/chest/shoulder.L/upper_arm.L/forearm.L/hand.L";

void Show(const Ref<SceneObject>& control, bool shown) {
    if (control) control->SetActive(shown);
}

/// A robot changes form with its own button in place of getting in and out. A body without one leaves those two
/// buttons to the vehicle interactions, which show them only when a vehicle is at hand.
void SetUpTransformationControls(const PlayerSetuperHelper& body, const SceneObject& interfaceRoot) {
    const std::vector<ControlsType>& panels = body.TransformationControlsPanels;
    const bool transforms = !panels.empty();
    const std::string ground = std::string(CharacterControls) + "OnGroundControls/";
    Show(interfaceRoot.Find(ground + "Transformation"), transforms);
    // Hides without ever showing: the opposite case is left alone here.
    if (transforms) Show(interfaceRoot.Find(ground + "GetInButton"), false);
    const Ref<ControlsPanelManager> manager = ControlsPanelManager::Instance();
    if (!manager) return;
    for (const ControlsType kind : allControlsPanels) {
        const SceneObject& panel = manager->GetControlPanel(kind);
        // With panels for car and tank, those two show the button, and the ones for motorcycle,
        // copter and mech hide it. A body without panels hides it on all of them.
        Show(panel.Find("Transformation"), transforms && std::ranges::find(panels, kind) != panels.end());
        if (transforms) Show(panel.Find("GetOutButton"), false);
    }
}

/// The transformer of a body with transformation panels; none for any other.
Ref<Transformer> TransformerOf(const PlayerSetuperHelper& body) {
    // The panel list decides, not the component: a `Transformer` on a body with an empty list is
    // ignored.
    if (body.TransformationControlsPanels.empty()) return nullptr;
    return body.Object().Get<Transformer>();
}

/// Moves a mount to the bone of the same path in the new model.
void MoveMount(const SceneObject& oldModel, SceneObject& newModel, std::string_view handPath, std::string_view name) {
    const Ref<SceneObject> oldHand = oldModel.Find(handPath);
    const Ref<SceneObject> mount = oldHand ? oldHand->Find(name) : nullptr;
    const Ref<SceneObject> newHand = newModel.Find(handPath);
    // The warning names the model at fault: the new one if it has no such hand, otherwise the old
    // one. The mount then stays on the old model and shares its fate.
    if (!mount || !newHand)
        return Log::Warning("{} has no {} at {}", newHand ? oldModel.Path() : newModel.Path(), name, handPath);
    // Keeping the local pose gives the mount the same offset from the new hand as it had from the
    // old one.
    mount->SetParent(newHand, Keep::Local);
}

}

void SetUpManagers(const PlayerSetuperHelper& body, Ref<SceneObject> interfaceRoot) {
    CameraManager::Instance()->SetCameraTarget(body.Object());
    MiniMap::Instance()->SetTarget(body.Object());
    if (!interfaceRoot && UIGame::Instance()) interfaceRoot = UIGame::Instance()->Object();
    const Ref<UISetUpHelper> tabs = interfaceRoot ? interfaceRoot->Get<UISetUpHelper>() : nullptr;
    // Camera and minimap are already set by now; without an interface just the upgrade tabs are
    // left as they were.
    if (!tabs) return;
    if (const Ref<UpgradeManager> upgrades = UpgradeManager::Instance()) upgrades->Panels = tabs->Panels;
}

void SetUpUI(const PlayerSetuperHelper& body, const PlayerSetuperHelper& hero, Ref<SceneObject> interfaceRoot) {
    // When the hero itself is set up, `body` and `hero` are the same object, and these assignments
    // change nothing.
    body.PlayerScript->Health.StatDisplay = hero.PlayerScript->Health.StatDisplay;
    body.PlayerScript->stats.stamina.StatDisplay = hero.PlayerScript->stats.stamina.StatDisplay;
    // A body may come without weapons. One that has them relies on the hero having a
    // `WeaponController` too.
    if (body.WeaponController) {
        body.WeaponController->AmmoText = hero.WeaponController->AmmoText;
        body.WeaponController->WeaponImage = hero.WeaponController->WeaponImage;
    }
    if (const Ref<SuperKick> kick = KickOf(body)) kick->SuperKickButton = KickOf(hero)->SuperKickButton;

    AnimationController& motor = *body.AnimationController;
    motor.SprintButton = hero.AnimationController->SprintButton;
    motor.ShootRopeButtons = hero.AnimationController->ShootRopeButtons;
    motor.FlyInputs = hero.AnimationController->FlyInputs;
    motor.SprintButton->SetActive(true);
    // A body that could have a power gets no button for it until the power is equipped.
    Show(motor.ShootRopeButtons, body.Rope && motor.UseRope);
    Show(motor.FlyInputs, body.SuperFly && motor.UseSuperFly);

    if (!interfaceRoot && UIGame::Instance()) interfaceRoot = UIGame::Instance()->Object();
    if (interfaceRoot) SetUpTransformationControls(body, *interfaceRoot);
}

SceneObject& SwitchModel(const PlayerSetuperHelper& body, const Template& newModel, SceneObject& oldModel) {
    // The old model must have a parent, as the new one is created under it.
    SceneObject& model = newModel.Instantiate(*oldModel.Parent());
    model.SetPositionAndRotation(oldModel.Position(), oldModel.Rotation());
    MoveMount(oldModel, model, RightHand, "WeaponsPlaceholder");
    MoveMount(oldModel, model, RightHand, "HookPlaceholder");
    MoveMount(oldModel, model, LeftHand, "LeftWeaponsPlaceholder");
    for (const Ref<SkinnedMeshRenderer>& skin : model.GetAllInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
        skin->CastsShadow = true;
    }

    // The animator takes the first skeleton that it finds.
    model.SetSiblingIndex(oldModel.SiblingIndex());
    body.AnimationController->CharacterModel = model;
    // The animator that plays is the motor's, not the new model's own. It needs the new avatar to
    // match the new bones, so the template must carry an `Animator` on its root.
    body.AnimationController->MainAnimator->SetAvatar(model.Get<Animator>()->GetAvatar());
    if (const Ref<Transformer> transformer = TransformerOf(body)) transformer->robotModel = model;
    return model;
}

SceneObject& SwitchTransformationModel(const PlayerSetuperHelper& body, const Template& newModel,
                                       SceneObject& oldModel) {
    SceneObject& model = newModel.Instantiate(*oldModel.Parent());
    model.SetPositionAndRotation(oldModel.Position(), oldModel.Rotation());
    // Hidden from here on, which is why the searches below ask for inactive objects.
    model.SetActive(false);
    for (const Ref<MeshRenderer>& mesh : model.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        mesh->CastsShadow = true;
    }
    if (const Ref<Transformer> transformer = TransformerOf(body)) {
        transformer->transformationModel = model;
        // The transformer found its animator once, on the model that goes now.
        transformer->transformAnimator = model.GetInChildren<Animator>(Inactive::Include);
    }
    // Comes last, since parent and pose were read from the old model. Callers should go on with
    // the returned one.
    oldModel.Destroy();
    return model;
}

}
