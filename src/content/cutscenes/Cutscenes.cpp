/*
 * Puts cutscene managers into the scene and supplies the arena's tutorial dialog. A manager sits
 * on a child object of its own and plays the frames pushed into its Scenes list. A race has a pair
 * of them, one that fades to black and one that fades back.
 */
#include "content/cutscenes/Cutscenes.h"

#include "game/missions/cutscenes/CutsceneManager.h"
#include "game/missions/cutscenes/CutsceneParts.h"
#include "game/missions/dialogs/Dialog.h"

namespace Content {

namespace {

/// The fade covers this share of the way on average per second squared: it is nearly done after `seconds`.
constexpr float FadeSharpness = 8;
constexpr float RaceFadeSeconds = 1;

// Reuses the root if the scene already has one, so that cutscenes added separately end up under
// the same object.
SceneObject& CutscenesRoot(Scene& scene) {
    const Ref<SceneObject> root = scene.Find("Cutscenes");
    return root ? *root : scene.Add("Cutscenes");
}

}

Game::CutsceneManager& AddCutsceneManager(SceneObject& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<Game::CutsceneManager>();
}

// `seconds` has to be above zero, as the speed is divided by its square. The exponent comes out as
// 4 for any length, which leaves about 2% of the way: 1 second gives a speed of 8, and 2 seconds
// give 2.
void AddFadeFrame(Game::CutsceneManager& manager, Color from, Color to, float seconds) {
    auto& fade = manager.Object().AddChild("Fade").Add<Game::AnimatePanel>();
    fade.StartColor = from;
    fade.EndColor = to;
    fade.TimeOut = seconds;
    // The share of the way that remains after `seconds` is about e^(-Speed seconds² / 2).
    fade.Speed = FadeSharpness / (seconds * seconds);
    fade.IsMainAction = true;
    // The frame outlasts the fade by 2, so the last few percent are covered before it ends. A race
    // fade of 1 takes 3.
    manager.Scenes.push_back({.Name = "Fade", .Scenes = {fade}, .Time = seconds + 2});
}

// The root is shared, but each call adds another "Race" below it.
CutscenePair AddRaceFades(Scene& scene) {
    SceneObject& race = CutscenesRoot(scene).AddChild("Race");
    Game::CutsceneManager& enter = AddCutsceneManager(race, "Enter");
    AddFadeFrame(enter, Transparent, Blackout, RaceFadeSeconds);
    Game::CutsceneManager& exit = AddCutsceneManager(race, "Exit");
    AddFadeFrame(exit, Blackout, Transparent, RaceFadeSeconds);
    return {enter, exit};
}

void AddCutscenes(Scene& scene) {
    AddRaceFades(scene);
}

Game::Dialog ArenaTutorialDialog() {
    return {.DialogName = "ArenaTutorial",
            .Replics = {{"Coach Brann", "Welcome to the pit. The crowd came for a show, so give them one."},
                        {"Coach Brann", "Fists first. Keep moving, hit when they swing and miss."},
                        {"Coach Brann", "Beat them all and the prize wheel is yours. Spin it before you leave."}}};
}

}
