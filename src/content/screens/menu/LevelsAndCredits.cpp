/*
 * Fills the Levels and Credits cards of the menu. Each gets a manager component and what it works
 * with: templates to build from, the panels or positions to use, and plain data such as the count
 * of levels or the lines of text. The Build functions describe the templates and are handed to
 * Template::Shared under a name.
 */
#include "content/screens/Links.h"
#include "content/screens/menu/Menu.h"
#include "content/sounds/Sounds.h"
#include "game/core/flow/LevelSelectManager.h"
#include "game/core/music/RadioManager.h"
#include "game/ui/RateUsManager.h"
#include "game/ui/menu/CreditsManager.h"

namespace Content {

using namespace Ui;

namespace {

constexpr int LevelsCount = 3;
constexpr Vec2 LevelButtonSize{330, 380};

void BuildLevelButton(SceneObject& root) {
    // A template has no parent to be placed in, so it gets a bare size instead of a Placement.
    root.Add<Widget>().SetSizeDelta(LevelButtonSize);
    LevelButtonController& level = root.Add<LevelButtonController>();
    level.Button = BlankButton(root, "Level", Fill());
    level.Button->Clicked.Subscribe(&level, &LevelButtonController::SelectLevel);

    SceneObject& face = level.Button->Object();
    // The bottom margin of 140 clears the stars, which reach 44 + 86 = 130 up. The text stays
    // empty here and is reached through LevelText.
    level.LevelText = Heading(face, "Number", Fill({0, 30, 0, 140}), "", 160);
    level.Stars = AddStars(face, At(Anchor::Bottom, {0, 44}, {270, 86}), 3);
}

void BuildRadioListing(SceneObject& root) {
    RadioManager& radio = root.Add<RadioManager>();
    for (const Sounds::Station& station : Sounds::Stations())
        radio.Stations.push_back({station.Name, nullptr, station.Tunes});
}

void BuildCreditLine(SceneObject& root) {
    root.Add<Widget>().SetSizeDelta({960, 58});
    root.Add<Label>("", 40);
}

}

void AddLevelSelect(SceneObject& card, MenuPanelManager& switcher, Animator& loadingPanel) {
    // In the 1180 x 620 card this leaves 1100 x 410. Three buttons need 3 * 330 + 2 * 36 = 1062,
    // so a fourth, at 1428, would not fit.
    SceneObject& row = Group(card, "Row", Fill({40, 160, 40, 50}));
    StackLayout& layout = row.Add<StackLayout>();
    layout.Direction = StackDirection::Right;
    layout.Alignment = Anchor::Center;
    layout.Spacing = 36;

    LevelSelectManager& levels = row.Add<LevelSelectManager>();
    levels.MenuPanelManager = switcher;
    levels.LoadingPanel = loadingPanel;
    levels.LevelButtonPrefab = Template::Shared("LevelButton", BuildLevelButton);
    levels.LevelsCount = LevelsCount;
}

void AddCredits(SceneObject& card) {
    SceneObject& window = Group(card, "Roll", Fill({40, 140, 40, 30}));
    window.Add<ClipArea>();

    CreditsManager& credits = window.Add<CreditsManager>();
    credits.CreditsLines = {
        "<color=FFB22E>VARNOK CITY</color>",
        "Game, art and sound by the Varnok team",
        " ",
        "<color=FFB22E>Made with</color>",
        "Bullet, Recast and Detour, SDL, OpenAL Soft",
        "SQLite, FreeType, GLM, Dear ImGui, stb",
        "fmt, spdlog, CLI11 and the Roboto typeface",
    };
    credits.ScrollSpeed = 1;
    credits.TextSample = Template::Shared("CreditLine", BuildCreditLine);
    credits.RadioManagerPrefub = Template::Shared("RadioListing", BuildRadioListing);
    credits.CreditsPanel = window;
    // Lines are anchored to the middle, and fade over a way that ends well above the window.
    credits.StartTextPosition = Group(window, "Start", Centered({}, {0, -425})).Get<Widget>();
    // In the 936 high card the window is 766 high, so its edges lie 383 from the middle. Start, at
    // -425, hides a line of 58 wholly under the lower edge, and End lies 517 past the upper one.
    credits.EndTextPosition = Group(window, "End", Centered({}, {0, 900})).Get<Widget>();

    // Without a home page neither the button nor its script is added.
    if (Links::HomePage.empty()) return;
    MarkeetingScript& links = card.Add<MarkeetingScript>();
    IconButton(card, "HomePage", At(Anchor::TopRight, {-150, -22}, {110, 110}), Icon::Home)
        .Clicked.Subscribe(&links, [&links] { links.RateApp(std::string(Links::HomePage)); });
}

}
