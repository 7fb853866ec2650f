#include "game/characters/player/PlayerSetuper.h"

#include "engine/animation/Animator.h"
#include "game/camera/CameraManager.h"
#include "game/characters/motor/AnimationController.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerSetuperHelper.h"
#include "game/characters/powers/SuperKick.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/input/panels/ControlPanel.h"
#include "game/input/panels/ControlsPanelManager.h"
#include "game/ui/map/MiniMap.h"

namespace Game::PlayerSetuper {
namespace {

void Show(const std::vector<Ref<SceneObject>>& buttons, bool shown) {
    for (const Ref<SceneObject>& button : buttons) button->SetActive(shown);
}

Ref<SuperKick> KickOf(const PlayerSetuperHelper& body) {
    return body.Object().GetInChildren<SuperKick>(Inactive::Include);
}

/// The vehicle panels that may carry a transformation button.
constexpr ControlsType allControlsPanels[] = {ControlsType::Moto, ControlsType::Car,  ControlsType::Copter,
                                              ControlsType::Mech, ControlsType::Mech, ControlsType::Tank};

bool Lists(std::span<const ControlsType> kinds, ControlsType kind) {
    return std::ranges::find(kinds, kind) != kinds.end();
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// A robot changes form with its own button in place of getting in and out. A body without one leaves those two
// buttons to the vehicle interactions, which show them only when a vehicle is at hand.
void SetUpTransformationButtons(const PlayerSetuperHelper& body) {
    const Ref<ControlsPanelManager> controls = ControlsPanelManager::Instance();
    if (!controls) return;
    const std::vector<ControlsType>& panels = body.TransformationControlsPanels;
    const bool transforms = !panels.empty();
    if (const Ref<SceneObject> ground = controls->Object().FindDeep("OnGroundControls")) {
        SetActive(ground->FindDeep("Transformation"), transforms);
        if (transforms) SetActive(ground->FindDeep("GetInButton"), false);
    }
    for (const Ref<ControlPanel>& panel : controls->Object().GetAllInChildren<ControlPanel>(Inactive::Include)) {
        if (!Lists(allControlsPanels, panel->GetPanelType())) continue;
        SetActive(panel->Object().FindDeep("Transformation"), transforms && Lists(panels, panel->GetPanelType()));
        if (transforms) SetActive(panel->Object().FindDeep("GetOutButton"), false);
    }
}

}

void SetUpManagers(const PlayerSetuperHelper& body) {
    CameraManager::Instance()->SetCameraTarget(body.Object());
    MiniMap::Instance()->SetTarget(body.Object());
}

void SetUpUI(const PlayerSetuperHelper& body, const PlayerSetuperHelper& hero) {
    body.PlayerScript->Health.StatDisplay = hero.PlayerScript->Health.StatDisplay;
    body.PlayerScript->stats.stamina.StatDisplay = hero.PlayerScript->stats.stamina.StatDisplay;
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
    SetUpTransformationButtons(body);
}

SceneObject& SwitchModel(const PlayerSetuperHelper& body, const Template& newModel, SceneObject& oldModel) {
    SceneObject& model = newModel.Instantiate(*oldModel.Parent());
    model.SetPositionAndRotation(oldModel.Position(), oldModel.Rotation());
    for (const char* name : {"WeaponsPlaceholder", "HookPlaceholder", "LeftWeaponsPlaceholder"}) {
        SceneObject& mount = *oldModel.FindDeep(name);
        mount.SetParent(model.FindDeep(mount.Parent()->Name), Keep::Local);
    }

    // The animator takes the first skeleton that it finds.
    model.SetSiblingIndex(oldModel.SiblingIndex());
    body.AnimationController->CharacterModel = model;
    body.AnimationController->MainAnimator->SetAvatar(model.Get<Animator>()->GetAvatar());
    return model;
}

}
