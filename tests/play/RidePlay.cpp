#include "RidePlay.h"

#include "engine/physics/WheelCollider.h"
#include "game/characters/helpers/MyCustomIK.h"
#include "game/characters/player/PlayerManager.h"
#include "game/characters/player/StuffHelper.h"
#include "game/vehicles/motorcycle/MotorcycleSpecific.h"

using namespace Content;

TEST_F(RidePlay, TheHeroMountsAMotorcycleRidesItLeaningIntoTurnsWithHisHandsOnTheBarsAndGetsOff) {
    const Spot ground = OpenGround();
    Motorcycle& motorcycle = ParkAt(ground);
    GetOn();
    EXPECT_TRUE(game.IsShown("Moto/Move"));
    EXPECT_EQ(PlayerManager::Instance()->PlayerAsTarget(), motorcycle.CurrentDriver);
    MotorcycleController& controller = Controller(motorcycle);
    const auto& hands = controller.VehicleSpecific.As<MotorcycleSpecific>()->HandsIKController->Limbs;
    EXPECT_TRUE(hands.at(0).IsEnabled && hands.at(1).IsEnabled);

    const Vec3 start = motorcycle.Object().Position();
    game.KeyDown("W");
    EXPECT_TRUE(game.RunUntil([&] { return motorcycle.Speed() > 60; }, 6s));
    EXPECT_GT(motorcycle.Object().Up().y, 0.99f);

    float deepest = 0;
    game.KeyDown("D");
    for (int frame = 0; frame < 90; ++frame) {
        game.RunFrames();
        deepest = std::min(deepest, Engine::DeltaAngle(0, motorcycle.Object().EulerAngles().z));
    }
    EXPECT_LT(deepest, -20);
    EXPECT_GT(deepest, -35.5f);
    const Vec3 grip = hands.at(0).target->Position();
    EXPECT_THAT(PlayerManager::Instance()->CurrentStuffHelper->RightHand->Position(), IsNear(grip, 0.05f));
    game.KeyUp("D");
    game.KeyUp("W");
    game.Wait(1s);
    EXPECT_GT(Distance(motorcycle.Object().Position(), start), 40);

    game.KeyDown("S");
    ASSERT_TRUE(game.RunUntil([&] { return motorcycle.Speed() < 1; }, 6s));
    game.KeyUp("S");
    game.Tap("Moto/GetOutButton");
    game.Wait(2s);
    EXPECT_FALSE(Interactions().inVehicle);
    EXPECT_FALSE(Hero().Object().Parent());
    EXPECT_TRUE(motorcycle.SimpleModel->IsActive());
}
