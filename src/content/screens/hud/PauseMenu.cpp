/*
 * Builds the pause menu and the two panels that end a level, and stores them in the UIGame as
 * PausePanel, WinPanel and LoosePanel. Both endings come from AddEnding, and their callers add the
 * stars or the skull to the card it returns. The pause menu needs the minimap to be there already,
 * because its MAP button passes its click on to the minimap's.
 */
#include "content/screens/AchievementLists.h"
#include "content/screens/hud/HudParts.h"
#include "game/core/flow/LoadSceneController.h"

namespace Content {

using namespace Ui;

namespace {

constexpr Vec2 MenuButton{420, 120};

void AddExitButton(SceneObject& card, const Placement& place, UIGame& game) {
    TextButton(card, "Exit", place, "MAIN MENU", Style::Normal, Icon::Home)
        .Clicked.Subscribe(&game, &UIGame::ExitInMenu);
}

/// Gives its card.
SceneObject& AddEnding(SceneObject& panel, std::string title, std::string_view jingle, UIGame& game) {
    AddInterfaceSound(panel, jingle);
    SceneObject& card = AddCard(panel, std::move(title), {980, 560});
    AddExitButton(card, At(Anchor::BottomLeft, {56, 48}, MenuButton), game);

    // On the 980-unit card the two 420-unit buttons, each 56 from its edge, leave a gap of 28.
    Button& levels = TextButton(card, "Levels", At(Anchor::BottomRight, {-56, 48}, MenuButton), "LEVELS",
                                Style::Primary, Icon::Flag);
    LoadSceneController& loader = card.Add<LoadSceneController>();
    loader.MenuState = Constants::MenuState::Levels;
    // The captures by reference are sound because game and loader name objects that outlive this
    // function; a plain local value used in here would dangle.
    WithBackKey(levels).Clicked.Subscribe(&loader, [&] {
        game.OnExitInMenu();
        loader.DelayLoad();
    });
    return card;
}

}

void AddPauseMenu(Scene& scene, UIGame& game) {
    game.PausePanel = AddGamePanel(scene, "Pause");
    SceneObject& card = AddCard(game.PausePanel->Object(), "Paused", {1660, 960});
    ReturnsToGame(
        TextButton(card, "Resume", At(Anchor::TopLeft, {56, -144}, MenuButton), "RESUME", Style::Primary, Icon::Play));

    Button& map =
        TextButton(card, "OpenMap", At(Anchor::TopLeft, {56, -284}, MenuButton), "MAP", Style::Normal, Icon::Map);
    Button& minimap = *InterfacePart(scene, "Minimap").Get<Button>();
    // Raises the minimap's click instead of opening the panel itself, so every handler of that
    // click runs. The pause panel is still current at that moment, which is why the map's Back
    // returns here.
    map.Clicked.Subscribe(&minimap, [&minimap] { minimap.Clicked(); });
    Button& achievements = TextButton(card, "OpenAchievements", At(Anchor::TopLeft, {56, -564}, MenuButton), "TROPHIES",
                                      Style::Normal, Icon::Trophy);
    AddAchievementsPanel(scene, game, achievements);
    AddExitButton(card, At(Anchor::BottomLeft, {56, 56}, MenuButton), game);
    // Starts 524 units from the card's left (1660 - 56 - 1080), 48 past the end of the button
    // column at 476.
    AddSettings(Group(card, "Settings", At(Anchor::TopRight, {-56, -144}, {1080, 760})), true);

    Button& pause =
        RoundButton(Hud(scene), "PauseButton", At(Anchor::TopRight, {-Margin, -Margin}, {112, 112}), Icon::Pause);
    // Back pauses from the HUD and, through the Resume button, leaves the pause again.
    OpensPaused(WithBackKey(pause), *game.PausePanel);
}

void AddLevelEndings(Scene& scene, UIGame& game) {
    game.WinPanel = AddGamePanel(scene, "Win");
    SceneObject& won = AddEnding(game.WinPanel->Object(), "Level complete", "Win", game);
    game.WinPanel->Object().Add<WinnerStarsController>().Stars =
        AddStars(won, At(Anchor::Top, {0, -160}, {560, 180}), 3);

    game.LoosePanel = AddGamePanel(scene, "Lose");
    SceneObject& lost = AddEnding(game.LoosePanel->Object(), "Level failed", "Lose", game);
    Picture(lost, "Skull", At(Anchor::Top, {0, -160}, {180, 180}), Icons::Plain(Icon::Skull), Palette::Health);
}

}
