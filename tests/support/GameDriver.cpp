/*
 * Starts the game in a named scene and gives it time to settle. The two StartIn methods store the
 * first-run values before Open, so that the scene loads with them in place; Launch leaves that
 * step out and takes the profile as it finds it.
 */
#include "support/GameDriver.h"

#include "content/scenes/GameScenes.h"
#include "game/core/profile/BaseProfile.h"

using namespace Game;

namespace {

constexpr int HighQuality = 8;
constexpr int HighFarClip = 450;
constexpr auto TimeToSettle = 0.5s;

}

void GameDriver::Open(const std::string& scene) {
    Content::SetUpGame();
    Scenes::Load(scene);
    World::Current().FinishSceneChanges();
    RunFrames();
}

void GameDriver::Launch() {
    Open("Menu");
}

void GameDriver::SkipFirstRun() {
    const Settings::Batch batch;
    BaseProfile::StoreValue(true, "PerformanceDetected");
    BaseProfile::StoreValue(true, "PPConfirmed");
    BaseProfile::ResolveValue("QualityLevel", HighQuality);
    BaseProfile::ResolveValue("FarClipPlane", HighFarClip);
    BaseProfile::ResolveValue("SkipTraining", true);
    BaseProfile::ResolveValue("BonusReceiving", WallTime);
}

void GameDriver::StartInMenu() {
    SkipFirstRun();
    Open("Menu");
    Wait(TimeToSettle);
}

void GameDriver::StartInWorld() {
    SkipFirstRun();
    Open("Game");
    Wait(TimeToSettle);
}

void GameDriver::RestartInWorld() {
    Restart();
    StartInWorld();
}

// The settling time comes on top of `limit`: a scene that turns up after 29 of 30 seconds still
// gives true, half a second later.
bool GameDriver::WaitForScene(std::string_view name, Duration limit) {
    if (!RunUntil([&] { return SceneName() == name; }, limit)) return false;
    Wait(TimeToSettle);
    return true;
}
