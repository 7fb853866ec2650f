/*
 * Drives the running game into the moments that the gallery shows as screens: a race counting
 * down, under way and finished, an achievement just unlocked, and the trophies in both scenes.
 * Each action works on the live managers or buttons, then runs the world on so that the result has
 * time to appear. The race screens share one start.
 */
#include "content/gallery/Exhibit.h"
#include "content/screens/Screens.h"
#include "engine/physics/RigidBody.h"
#include "game/missions/achievements/Achievement.h"
#include "game/missions/events/GameEventManager.h"
#include "game/missions/races/Race.h"
#include "game/missions/races/RaceManager.h"
#include "game/vehicles/DrivableVehicle.h"

namespace Content {
namespace {

constexpr float Frame = 1.f / 60;
constexpr int DowntownLaps = 1;

// Gives up silently at `limit`, about 1800 frames for 30, so a caller that depends on the state
// has to check it again.
void RunUntil(RaceState state, float limit = 30) {
    for (float time = 0; time < limit && RaceManager::Instance()->GetState() != state; time += Frame)
        World::Current().RunFrame(Frame);
}

void Click(const std::string& button) {
    InterfacePart(Scenes::Active(), button).Get<Button>()->Clicked();
    RunWorld(0.3f);
}

void StartTheRace() {
    RaceManager::Instance()->InitRace(DowntownLaps);
    RunUntil(RaceState::Start);
}

/// The player's car taken straight round every checkpoint of every lap.
void FinishTheRace() {
    StartTheRace();
    RunUntil(RaceState::Race);
    RunWorld(4);
    RaceManager& races = *RaceManager::Instance();
    DrivableVehicle& car = *races.GetPlayerVehicle();
    for (int lap = 0; lap < races.GetLaps() && races.GetState() == RaceState::Race; ++lap) {
        for (const Ref<SceneObject>& checkpoint : races.GetCurrentRace()->GetCheckPoints()) {
            car.Object().SetPosition(checkpoint->Position() + Vec3{0, 0.5f, 0});
            // Clears the speed kept from before the jump, which would otherwise carry the car off
            // the checkpoint while the world runs.
            car.MainRigidbody()->SetVelocity({});
            RunWorld(0.1f);
        }
    }
}

// A name that matches no achievement unlocks nothing and reports nothing.
void Unlock(std::string_view name) {
    for (const Ref<Achievement>& achievement : GameEventManager::Instance()->allAchievements) {
        if (achievement->achievementName == name) achievement->AchievComplite();
    }
    RunWorld(0.3f);
}

const Exhibit races("races", [](Studio& studio) {
    studio.Screen("countdown", "Game", [] {
        StartTheRace();
        RunWorld(1.2f);
    });
    studio.Screen("racing", "Game", [] {
        StartTheRace();
        RunUntil(RaceState::Race);
        RunWorld(3);
    });
    studio.Screen("results", "Game", FinishTheRace);
    studio.Screen("unlocked", "Game", [] { Unlock("Regular Customer"); });
    studio.Screen("trophies", "Game", [] {
        Click("PauseButton");
        Click("OpenAchievements");
    });
    studio.Screen("menu-trophies", "Menu", [] { Click("OpenAchievements"); });
});

}

}
