/*
 * Stocks the robot body as a timed power-up on whatever shelf the caller passes, with a posed
 * statue as both its shop picture and its preview.
 */
#include "content/catalogue/Shelves.h"
#include "content/characters/Humanoid.h"
#include "content/characters/Looks.h"
#include "content/clips/Stances.h"
#include "content/hero/Hero.h"
#include "game/progression/powerups/GameItemPowerUp.h"

namespace Content::Shelves {
namespace {

constexpr int RobotDuration = 180;  ///< Seconds per purchase.

Template RobotStatue() {
    return Template::Shared("RobotStatue", [](SceneObject& root) {
        ApplyStance(BuildHumanoid(root.AddChild("Model"), Looks::Robot()).Bones, Stances::Proud());
    });
}

}

void StockRobot(SceneObject& shelf) {
    // The closing 3 is the player level.
    const Offer offer{ItemId::Robot, "Shrike", Gems(40),
                      "For three minutes you are a robot that folds into a blue sports car and back at a touch. "
                      "Recharges in ten minutes.",
                      3};
    auto& robot =
        Stock<GameItemPlayerChanger>(shelf, ItemsTypes::PowerUp, offer, PictureOf(RobotStatue(), {.Yaw = 195}));
    // The player turns into RobotTemplate(); the statue is for show alone.
    robot.NewPlayerPrefab = RobotTemplate();
    // These 180 seconds are the three minutes promised in the offer's text, so change the two
    // together.
    robot.Duration = RobotDuration;
    robot.ModelSizeVector = {2, 2.6f, 2};
    robot.PreviewVariables = {.PreviewModel = RobotStatue(),
                              .CameraPosition = PreviewCameraPositions::GarageRobot,
                              .DummyPosition = PreviewDummyPositions::None,
                              .ItemPosition = PreviewItemPositions::Garage};
}

}
