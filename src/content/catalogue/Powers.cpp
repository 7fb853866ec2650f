/*
 * Stocks the powers shelf with abilities and the brute serum. StockPower does the work common to
 * the abilities, setting badge, slot and preview, and returns the item so that its caller can set
 * the field that makes it special. Perks such as Shock wave and Hard head are items of the same
 * class as the power they improve, told apart by a flag. The rope, the kick and the flight are
 * also tied to their on-screen buttons.
 */
#include "content/catalogue/Shelves.h"
#include "content/characters/Humanoid.h"
#include "content/characters/Looks.h"
#include "content/clips/Stances.h"
#include "content/hero/Hero.h"
#include "content/modelling/Palette.h"
#include "content/screens/controls/ControlPanels.h"
#include "game/progression/items/GameItemAbility.h"
#include "game/progression/items/GameItemSkin.h"
#include "game/progression/powerups/GameItemPowerUp.h"

namespace Content::Shelves {

namespace {

// Decides both IsActive and the badge's colour: orange for active, blue for passive.
enum class Slot { Active, Passive };

template <class T>
T& StockPower(SceneObject& shelf, Slot slot, const Offer& offer, Icon icon, PreviewAnimType pose) {
    const Color color = slot == Slot::Active ? Palette::Orange : Palette::Blue;
    T& power = Stock<T>(shelf, ItemsTypes::Ability, offer, Icons::Badge(icon, color));
    power.IsActive = slot == Slot::Active;
    power.PreviewVariables = {.CameraPosition = PreviewCameraPositions::Wardrobe,
                              .AdditionalCameraDistance = 0.8f,
                              .DummyPosition = PreviewDummyPositions::Wardrobe,
                              .PreviewAnimation = pose};
    return power;
}

void StockRope(Scene& scene, SceneObject& shelf) {
    auto& rope = StockPower<GameItemRope>(
        shelf, Slot::Active,
        {ItemId::Rope, "Grappling rope", Free, "Pulls you up to any wall, and drags people and cars to you."},
        Icon::Rope, PreviewAnimType::ShootRope);
    rope.ShotRopeButton = ControlButton(scene, "OnGroundControls/ShootRope");

    // The launcher is stocked so that the rope can name it in RelatedSkins, and is kept out of the
    // shop. Its offer has no price, which leaves it at zero.
    GameItemAccessory& launcher = StockAccessory(shelf, "RopeLauncher", {511, "Rope launcher"});
    launcher.ShopVariables.HideInShop = true;
    rope.RelatedSkins = {launcher};
}

void StockActivePowers(Scene& scene, SceneObject& shelf) {
    StockRope(scene, shelf);
    StockPower<GameItemSuperKick>(
        shelf, Slot::Active, {ItemId::SuperKick, "Super kick", Cash(600), "Sends people and cars across the street."},
        Icon::Kick, PreviewAnimType::SuperKick)
        .KickButton = ControlButton(scene, "OnGroundControls/SuperKick");

    auto& flight = StockPower<GameItemFly>(
        shelf, Slot::Active,
        {ItemId::Flight, "Flight", Cash(1000),
         "Take off anywhere, sprint across the island. Let go up high only with the hero landing."},
        Icon::Fly, PreviewAnimType::IronFly);
    // The passive GameItemFly perks further down leave FlyButton unset; this is the item that gets
    // the button.
    flight.FlyButton = ControlButton(scene, "OnGroundControls/Fly");
}

void StockPassivePowers(SceneObject& shelf) {
    using enum PreviewAnimType;
    constexpr Slot Passive = Slot::Passive;
    StockPower<GameItemWallClimb>(
        shelf, Passive, {ItemId::WallClimb, "Wall climbing", Free, "On the house. Jump at a wall and keep going up."},
        Icon::Up, ClimbWalls);
    // Free, as flight would be a trap without it: letting go of flight drops the hero, and a drop from 30 m kills
    // him until his health is raised.
    StockPower<GameItemSuperLanding>(
        shelf, Passive,
        {ItemId::SuperLanding, "Hero landing", Free, "On the house. Come down from any height on one knee."},
        Icon::Down, SuperLanding);
    // The number that closes an offer is the player level: 3 here, 2 for Sky hook and Hard head, 4
    // for Flak proof. The flag is set on the item that StockPower returns.
    StockPower<GameItemSuperLanding>(
        shelf, Passive, {606, "Shock wave", Cash(2500), "A hero landing flattens whatever stands near.", 3}, Icon::Bolt,
        SuperLanding)
        .SuperLandingExplosion = true;
    StockPower<GameItemRope>(shelf, Passive, {607, "Sky hook", Cash(1500), "Shoot the rope while you fly.", 2},
                             Icon::Aim, ShootRope)
        .UseInFly = true;
    StockPower<GameItemFly>(shelf, Passive,
                            {608, "Hard head", Cash(1800), "Crashes do not knock you out of the air.", 2}, Icon::Shield,
                            IronFly)
        .CollisionInvulnerInFly = true;
    StockPower<GameItemFly>(shelf, Passive,
                            {609, "Flak proof", Gems(25), "Explosions do not knock you out of the air.", 4},
                            Icon::Rocket, IronFly)
        .ExplosionInvulnerInFly = true;
}

// Shared by name, so the shop picture and the preview use one template. The stance needs the
// bones, so the figure is built first.
Template BruteStatue() {
    return Template::Shared("BruteStatue", [](SceneObject& root) {
        ApplyStance(BuildHumanoid(root.AddChild("Model"), Looks::Brute()).Bones, Stances::Proud());
    });
}

// Goes on the powers shelf although its own kind is PowerUp. Duration is left as the class has it,
// so the minute promised in the text depends on that default.
void StockBrute(SceneObject& shelf) {
    const Offer offer{ItemId::Brute, "Brute serum", Gems(15),
                      "For one minute you are a giant with five times the health. Recharges in ten minutes."};
    auto& serum =
        Stock<GameItemPlayerChanger>(shelf, ItemsTypes::PowerUp, offer, PictureOf(BruteStatue(), {.Yaw = 195}));
    serum.NewPlayerPrefab = BruteTemplate();
    serum.ModelSizeVector = {2, 3.1f, 2};
    // The statue takes the place of the dummy, so no dummy is shown.
    serum.PreviewVariables = {.PreviewModel = BruteStatue(),
                              .CameraPosition = PreviewCameraPositions::GarageRobot,
                              .DummyPosition = PreviewDummyPositions::None,
                              .ItemPosition = PreviewItemPositions::Garage};
}

}

void AddPowers(Scene& scene, SceneObject& catalogue) {
    SceneObject& shelf = AddShelf(catalogue, ItemsTypes::Ability, 600, "Powers", Icon::Bolt);
    StockActivePowers(scene, shelf);
    StockPassivePowers(shelf);
    StockBrute(shelf);
}

}
