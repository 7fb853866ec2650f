/*
 * Puts the hero into a scene and ties him to what the scene already holds. AddHero builds the body
 * first, since LinkControls looks up components that BuildHero adds, then gives the stat bars to
 * health and stamina and sets up one managers object for armour, interactions and death. The
 * buttons and stat bars are looked up rather than made here, so the interface has to be in the
 * scene before AddHero runs.
 */
#include "content/city/CityPlaces.h"
#include "content/hero/Hero.h"
#include "content/scenes/Layers.h"
#include "content/screens/Screens.h"
#include "content/screens/controls/ControlPanels.h"
#include "game/characters/motor/AnimationController.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerDieManager.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/characters/player/PlayerManager.h"
#include "game/characters/powers/BodyArmorManager.h"
#include "game/characters/powers/SuperKick.h"
#include "game/progression/stats/StatBar.h"
#include "game/ui/UIGame.h"

namespace Content {
namespace {

void LinkControls(Scene& scene, SceneObject& hero) {
    // A name such as "Fly" gives the buttons at OnGroundControls/Fly and FlightControls/Fly, so
    // the same action can be reached from either panel.
    const auto onBothPanels = [&](const std::string& name) -> std::vector<Ref<SceneObject>> {
        return {ControlButton(scene, "OnGroundControls/" + name), ControlButton(scene, "FlightControls/" + name)};
    };
    AnimationController& motor = *hero.Get<AnimationController>();
    motor.SprintButton = ControlButton(scene, "OnGroundControls/Sprint");
    motor.ShootRopeButtons = onBothPanels("ShootRope");
    motor.FlyInputs = onBothPanels("Fly");
    // The kick sits on a child object and is built switched off, so the search takes in inactive
    // parts as well.
    hero.GetInChildren<SuperKick>(Inactive::Include)->SuperKickButton =
        ControlButton(scene, "OnGroundControls/SuperKick");
}

PlayerDieManager::UILinks AddDeadPanel(const Scene& scene) {
    Animator& panel = AddGamePanel(scene, "Dead");
    // The black image starts clear and the message starts empty, so neither shows until something
    // fills them in; the wording is set in AddDieManager.
    Image& black = Ui::Group(panel.Object(), "BlackScreen").Add<Image>(nullptr, Colors::Clear);
    Label& message = Ui::Heading(panel.Object(), "DeadMessage", Ui::Centered({1400, 160}), "", 96);
    message.Tint = Palette::Amber;
    return {scene.Get<UIGame>()->PanelManager, panel, black, message};
}

void AddDieManager(const Scene& scene, SceneObject& managers) {
    // Each mark is a child of the managers object, named for example "HospitalRespawn". That
    // object is added with no position of its own; moving it would shift every respawn point away
    // from its landmark.
    const auto mark = [&](Landmark landmark) -> SceneObject& {
        const Spot spot = City::At(landmark);
        return managers.AddChild(EnumName(landmark) + "Respawn", spot.Position, spot.Rotation());
    };
    auto& death = managers.Add<PlayerDieManager>();
    death.Links = AddDeadPanel(scene);
    death.BlackScreenLevel = 1;
    death.FadeSpeed = 0.007f;
    death.DeadMessage = "Heroes get back up.";
    death.TextTypingDelay = 0.05f;
    death.WaitingTime = 0.7f;
    death.HospitalRessurectPoint = mark(Landmark::Hospital);
    death.PoliceRessurectPoint = mark(Landmark::PoliceStation);
    death.Ports = {mark(Landmark::CargoPort), mark(Landmark::Marina)};
    // Pairs a kind of damage with the ragdoll to use for it; here death by explosion is given the
    // charred one.
    death.RagdolChangers = {{DamageType::Explosion, CharredRagdollTemplate()}};
}

}

void AddHero(Scene& scene) {
    const Spot start = City::At(Landmark::StartSquare);
    SceneObject& hero = scene.Add("Player", start.Position, start.Rotation());
    BuildHero(hero);
    LinkControls(scene, hero);
    const auto bar = [&](std::string_view name) { return InterfacePart(scene, name).Get<StatBar>(); };
    hero.Get<Player>()->Health.StatDisplay = bar("Health");
    hero.Get<Player>()->stats.stamina.StatDisplay = bar("Stamina");

    SceneObject& managers = scene.Add("PlayerManagers");
    managers.Add<PlayerManager>().PlayerSignlineMask = Masks::Buildings;
    managers.Add<PlayerInteractionsManager>();
    managers.Add<BodyArmorManager>().BodyArmor.StatDisplay = bar("Armour");
    AddDieManager(scene, managers);
}

}
