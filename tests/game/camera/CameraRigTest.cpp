/*
 * Runs the game's camera rig behind a body and checks the view from outside: where the camera
 * stands, which way it faces and where the target appears in it. The constructor loads a scene
 * that fills in body, then gives the camera two seconds to settle before a test begins. Tests
 * steer the rig through the current mode's configuration, walls put in its way and effects played
 * on top; the last two work on configurations of their own.
 */
#include "content/camera/CameraRig.h"

#include "content/scenes/GameScenes.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Files.h"
#include "engine/render/Material.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "game/camera/CameraManager.h"
#include "game/camera/collision/CameraCollision.h"
#include "game/camera/collision/CollisionMarkers.h"
#include "game/camera/config/DefaultConfigs.h"
#include "game/camera/effects/EffectManager.h"
#include "support/WorldTest.h"

using namespace Game;

namespace {

/// The game's rig behind a weightless body in an empty world.
class CameraRigTest : public WorldTest {
protected:
    CameraRigTest() {
        Content::SetUpGame();
        // Runs again when a test reloads Rig, so body then refers to the new scene's body.
        Scenes::Define("Rig", [this](Scene& scene) {
            body = scene.Add("Target").Add<RigidBody>();
            body->SetUseGravity(false);
            Content::AddCameraRigFor(scene, body->Object());
        });
        Scenes::Load("Rig");
        RunFor(2s);
    }

    static SceneObject& View() { return CameraManager::Instance()->RenderCamera->Object(); }
    static Config& CurrentConfig() { return *CameraManager::Instance()->GetCurrentCameraMode()->Configuration(); }
    float Behind() const { return Length(Flat(View().Position() - body->Object().Position())); }

    static SceneObject& AddWall(float z) {
        SceneObject& wall = SceneObject::Create("Wall");
        wall.SetPosition({0, 2, z});
        wall.Add<BoxCollider>(Vec3{8, 8, 0.2f});
        return wall;
    }

    Ref<RigidBody> body;
};

TEST_F(CameraRigTest, TheTargetStandsStillInThePictureAtAnyFrameRate) {
    body->SetVelocity({0, 0, 9});
    for (Modes::Type mode : {Modes::Type::ThirdPersonVehicle, Modes::Type::Fly, Modes::Type::ThirdPersonBig}) {
        for (float rate : {30.f, 60.f}) {
            FramesPerSecond = rate;
            CameraManager::Instance()->SetMode(mode);
            RunFor(8s);
            ASSERT_EQ(CameraManager::Instance()->RenderCamera->Follows, &body->Object());
            const Vec3 seen = View().InverseTransformPoint(body->Object().Position());
            for (int frame = 0; frame < 12; ++frame) {
                RunFrames();
                // At 9 metres a second and 60 frames the body moves 0.15 a frame, so a camera that
                // took its place one frame late now and then would miss the tolerance thirty times
                // over.
                EXPECT_THAT(View().InverseTransformPoint(body->Object().Position()), IsNear(seen, 0.005f))
                    << EnumName(mode) << rate;
            }
        }
    }
}

TEST_F(CameraRigTest, RunningSidewaysSwingsTheViewEvenly) {
    VirtualAxis stick;
    stick.Register("Horizontal");
    stick.Set(1);
    body->SetVelocity({5, 0, 0});
    RunFor(0.5s);
    const float follow = CurrentConfig().GetFloat("FollowCoef");
    for (int frame = 0; frame < 12; ++frame) {
        const float before = Yaw(View().Forward());
        RunFrames();
        // At a FollowCoef of 1 this is 5 * 0.2 = 1 radian a second, or 57.3 / 60 = 0.95 degrees a
        // frame. Each single frame is held to it, so a swing that is right on average but jerky
        // fails.
        EXPECT_NEAR(DeltaAngle(before, Yaw(View().Forward())), 5 * 0.2f * follow * RadToDeg / 60, 0.02f);
    }
}

TEST_F(CameraRigTest, AVehicleWithADeadZoneStillMeasuresItsTrueSpeed) {
    CameraManager::Instance()->SetMode(Modes::Type::ThirdPersonVehicle);
    // The mode must be set first, as CurrentConfig gives the configuration of the mode in force.
    CurrentConfig().SetVector2("Default", "DeadZone", {1, 1});
    body->SetVelocity({3, 0, 0});
    RunFor(4s);
    EXPECT_NEAR(Yaw(View().Forward()), 0, 1) << "11 km/h is too slow for the turn";

    body->SetVelocity({8, 0, 0});
    RunFor(4s);
    EXPECT_NEAR(Yaw(View().Forward()), 90, 1);
}

TEST_F(CameraRigTest, EveryAlgorithmStopsAtAWallAndLooksThroughWhatIsMarked) {
    const float open = Behind();
    SceneObject& wall = AddWall(-2);
    Config& collision = *View().Get<CollisionConfig>();
    collision.SetFloat("Default", "ConeSegments", 50);
    for (const char* algorithm : {"Simple", "Spherical", "Volumetric"}) {
        collision.SetSelection("Default", "CollisionAlgorithm", algorithm);
        RunFor(1s);
        // The wall is 0.2 thick, so its near face is at 1.9; the lower bound catches a camera
        // pushed into the target.
        EXPECT_LT(Behind(), 1.9f) << algorithm;
        EXPECT_GT(Behind(), 0.45f) << algorithm;
    }

    IgnoreCollision& marker = wall.Add<IgnoreCollision>();
    // The marker counts in the listed modes alone, and Fly is not in force, so the wall still
    // blocks; an empty list stands for every mode.
    marker.NeededCameraMods = {Modes::Type::Fly};
    RunFor(3s);
    EXPECT_LT(Behind(), 1.9f);
    marker.NeededCameraMods.clear();
    RunFor(3s);
    EXPECT_NEAR(Behind(), open, 0.01f);
}

TEST_F(CameraRigTest, ASharedMaterialFadesOnceAndAlwaysComesBack) {
    const MaterialPtr leaves = Share(Material{.Tint = {1, 1, 1, 0.9f}});
    const auto addTree = [&](float z) -> SceneObject& {
        SceneObject& tree = AddWall(z);
        tree.Add<TransparentCollision>();
        tree.Add<MeshRenderer>(nullptr, leaves);
        return tree;
    };
    const float open = Behind();
    SceneObject& first = addTree(-1);
    RunFor(1s);
    SceneObject& second = addTree(-2);
    RunFor(1s);
    // Two trees share the material and it still settles at 0.5: the fade belongs to the material,
    // not to each object in the way.
    EXPECT_NEAR(leaves->Tint.A, 0.5f, 0.01f);
    EXPECT_NEAR(Behind(), open, 0.01f);

    first.Destroy();
    second.Destroy();
    RunFor(2s);
    EXPECT_EQ(leaves->Tint.A, 0.9f);

    addTree(-1);
    RunFor(1s);
    // The tree goes with its scene while faded, but the material lives on in leaves, so its tint
    // has to be restored even then.
    Scenes::Load("Rig");
    RunFrames();
    EXPECT_EQ(leaves->Tint.A, 0.9f);
}

TEST_F(CameraRigTest, ALandingDipsTheViewAndHoldsItInAPause) {
    const Vec3 rest = View().Position();
    Fall& fall = EffectManager::Instance()->Create<Fall>();
    fall.ImpactVelocity = 10;
    fall.Play();
    RunFrames(6);
    const Vec3 dipped = View().Position();
    EXPECT_LT(dipped.y, rest.y - 0.1f);

    Time::SetScale(0);
    RunFor(1s);
    EXPECT_THAT(View().Position(), IsNear(dipped));
    Time::SetScale(1);
    RunFor(1s);
    EXPECT_THAT(View().Position(), IsNear(rest));
}

TEST_F(CameraRigTest, AKickTipsTheViewUpAndLeavesNothingAfterALongFrame) {
    const Vec3 rest = View().Forward();
    FireKick& kick = EffectManager::Instance()->Create<FireKick>();
    kick.KickAngle = 4;
    // In the second round the kick takes up the full length, with no time left over for a return.
    for (float kickTime : {0.05f, kick.Length}) {
        kick.KickTime = kickTime;
        kick.Play();
        RunFrames(14);
        EXPECT_GT(View().Forward().y, rest.y);
        // The 14 frames and this long one make a third of a second; the view must end at rest
        // although no short frame falls on the effect's end.
        World::Current().RunFrame(0.1f);
        EXPECT_THAT(View().Forward(), IsNear(rest));
    }
}

TEST_F(CameraRigTest, ASwitchOfSetsBlendsOnFromTheValuesInForce) {
    Config& config = SceneObject::Create("Config").Add<ThirdPersonConfigBIG>();
    FramesPerSecond = 80;
    EXPECT_TRUE(config.SetCameraMode("Aim"));
    EXPECT_FALSE(config.SetCameraMode("Aim"));
    EXPECT_FALSE(config.SetCameraMode("Unknown"));
    RunFor(0.125s);
    // Ten frames of 1/80 make exactly 0.125 s; 0.625 of the way from 60 to 40 gives 47.5.
    EXPECT_NEAR(config.GetFloat("FOV"), 60 - 20 * 0.625f, 1e-3f);

    config.SetCameraMode("Default");
    RunFrames();
    // The way back starts from 47.5; a blend begun from the full Aim value would still be close to
    // 40.
    EXPECT_NEAR(config.GetFloat("FOV"), 48, 0.5f);

    config.Transitions["Aim"] = 0;
    config.SetCameraMode("Aim");
    config.OnFrame();
    EXPECT_EQ(config.GetFloat("FOV"), 40);
}

TEST_F(CameraRigTest, AWrittenDocumentReadsBackAndAMalformedOneChangesNothing) {
    Config& config = SceneObject::Create("Config").Add<CollisionConfig>();
    config.AddMode("Extra");
    config.SetSelection("Extra", "CollisionAlgorithm", "Spherical");
    config.SetVector2("Extra", "ConeRadius", {2, 3});
    config.Transitions["Extra"] = 1.5f;
    config.Serialize(config.DefaultConfigPath());
    config.LoadDefault();
    EXPECT_EQ(config.GetSelection("Extra", "CollisionAlgorithm"), "Spherical");
    EXPECT_EQ(config.GetVector2("Extra", "ConeRadius"), Vec2(2, 3));
    EXPECT_EQ(config.Transitions.at("Extra"), 1.5f);

    for (const char* text :
         {R"({"Default":)", "[]", R"({"Default":{"ClipSpeed":["Range",1,0,1],"HeadOffset":["Range",1]}})",
          R"({"Default":{"ClipSpeed":["Bool",true]}})", R"({"Default":{"New":["Colour",1]}})",
          R"({"Default":{"CollisionAlgorithm":["Selection",1,"Simple"]}})"}) {
        Files::Write(config.DefaultConfigPath(), text);
        config.LoadDefault();
        EXPECT_EQ(TakeErrors("CollisionConfig.json"), 1) << text;
        // The third text holds a well-formed ClipSpeed ahead of a broken HeadOffset, so a loader
        // that applied entries as it read them would fail here.
        EXPECT_EQ(config.GetFloat("ClipSpeed"), 0.05f) << text;
    }
}

}
