/*
 * Registers the game's screens for the studio, pairing a scene name with a function that brings
 * the scene into the state to show. Most of these functions press interface buttons by name and
 * let the world run briefly so that panels can finish opening. The HUD has its own setup, which
 * fills it with as many readouts as it can at once.
 */
#include "content/city/CityPlaces.h"
#include "content/gallery/Exhibit.h"
#include "content/screens/Screens.h"
#include "game/characters/factions/FactionsManager.h"
#include "game/ui/DangerIndicator.h"
#include "game/ui/InGameLogManager.h"
#include "game/ui/UIGame.h"
#include "game/ui/marks/UIMarkManager.h"
#include "game/ui/widgets/WorldStatBar.h"

namespace Content {

namespace {

// Gives back a function to run later, hence the captures by value. It raises the click events
// directly, in the order given, with no world time between them: "PauseButton" opens the panel and
// "Exit" is pressed at once. The active scene is looked up at the time of the click.
std::function<void()> Clicking(std::vector<std::string> buttons, float seconds = 0.3f) {
    return [=] {
        for (const std::string& button : buttons) InterfacePart(Scenes::Active(), button).Get<Button>()->Clicked();
        RunWorld(seconds);
    };
}

void CrowdTheHud() {
    constexpr int Crimes = 6;
    for (int i = 0; i < Crimes; ++i) FactionsManager::Instance()->CommitedACrime();

    InGameLogManager::Instance()->RegisterNewMessage(MessageType::Money, "120");
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::Experience, "45");

    SceneObject& target = SceneObject::Create("Target");
    target.SetPosition({30, 0, 20});
    // Map marks are meant for objects that are not active yet, so the target sleeps until its mark
    // is on.
    target.SetActive(false);
    AddMapMark(target, Icon::Quest, Palette::Amber, true);
    target.SetActive(true);
    UIMarkManager::Instance()->TargetStaticMark() = target;
    UIMarkManager::Instance()->AddDinamicMark(Scenes::FindObject("MapMarks/Garage"), "Kill");
    WorldHealthBar().Instantiate(City::At(Landmark::StartSquare).Offset({2, 2, 3})).Get<WorldStatBar>()->Setup(100, 65);
    RunWorld(0.8f);
    // The world has had 0.8 seconds to show the rest. Scaled time stops here, before the warning
    // goes up.
    Time::SetScale(0);
    DangerIndicator::Instance()->Activate("Turn back");
}

const Exhibit screens("screens", [](Studio& studio) {
    studio.Screen("benchmark", "PerformanceDetecting", [] { RunWorld(4.5f); });
    studio.Screen("settings", "Menu", Clicking({"OpenSettings"}));
    studio.Screen("levels", "Menu", Clicking({"OpenLevels"}));
    studio.Screen("credits", "Menu", Clicking({"OpenCredits"}, 8));
    studio.Screen("loading", "Menu", [] {
        // The trailing call runs the click right away with no world time after it, and the freeze
        // follows immediately.
        Clicking({"Play"}, 0)();
        Time::SetScale(0);
    });
    studio.Screen("hud", "Game", CrowdTheHud);
    studio.Screen("pause", "Game", Clicking({"PauseButton"}));
    studio.Screen("map", "Game", Clicking({"Minimap"}));
    studio.Screen("weapons", "Game", Clicking({"Weapon"}));
    studio.Screen("question", "Game", Clicking({"PauseButton", "Exit"}));
    studio.Screen("win", "Game", [] {
        UIGame::Instance()->Win();
        RunWorld(0.3f);
    });
});

}

}
