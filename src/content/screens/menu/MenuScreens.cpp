/*
 * Builds the menu's interface on two canvases, one for the panels and one above it for the
 * dialogs. UIMenu holds the shared parts: the panel switcher, the loading panel and the scene
 * controller. AddMainPanel fills the first panel and gives its sub menus a panel each through
 * AddSubMenu, whose buttons move between panels by calling OpenPanel on the switcher. Play takes
 * the same way to the loading panel and then starts the load, with the progress shown by the
 * loader from AddLoadingScreen.
 */
#include "content/modelling/Canvas.h"
#include "content/screens/AchievementLists.h"
#include "content/screens/Links.h"
#include "content/screens/menu/Menu.h"
#include "content/sounds/Sounds.h"
#include "engine/ui/touch/KeyBinding.h"
#include "game/core/benchmark/PerformanceDetectingManager.h"
#include "game/core/flow/AsyncSceneLoader.h"
#include "game/core/flow/LoadSceneController.h"
#include "game/core/flow/MenuPreSetter.h"
#include "game/core/flow/PrivacyViewController.h"
#include "game/ui/menu/UIMenu.h"
#include "game/ui/widgets/UIColorShine.h"

namespace Content {

using namespace Ui;

namespace {

constexpr float ColumnLeft = 110;
constexpr float ColumnWidth = 620;
// A card 936 high then covers 122 to 1058 of the 1080 units, counted from the bottom.
constexpr float AboveBanner = 50;  ///< Centres a card in what the banner leaves of the screen.

SpritePtr SpinnerSprite() {
    static const SpritePtr sprite = [] {
        constexpr Vec2 Middle{50, 50};
        Canvas canvas({256, 256}, {100, 100});
        // Each arc covers 96 degrees, from 12 to 108; three of them, 120 apart, leave gaps of 24.
        canvas.Fill(Figures::Arc(Middle, 43, 12, 108, 7).RepeatedAround(3, Middle), Palette::Amber);
        canvas.Fill(Figures::Star(Middle, 4, 28, 9).Grown(2), Colors::White);
        return MakeSprite(canvas.Build(), "Spinner");
    }();
    return sprite;
}

AsyncSceneLoader& AddLoadingScreen(SceneObject& panel) {
    Scrim(panel, "Scrim", 0.66f);
    Heading(panel, "Title", Fill({0, 30, 0, 0}, {0, 0.36f}, {1, 0.45f}), "LOADING", 48);
    const char* tip = "Stars mean the police are after you. Keep out of trouble for a while and they lose interest.";
    Paragraph(panel, "Tip", At(Anchor::Bottom, {0, 130}, {1100, 110}), tip).Tint = MutedText;

    // The loader is a sibling of the panel and not its child, so hiding the panel does not hide or
    // stop the loader with it.
    AsyncSceneLoader& loader = Group(*panel.Parent(), "Loader").Add<AsyncSceneLoader>();
    loader.Back = Group(loader.Object(), "Progress");
    loader.Back->SetActive(false);
    loader.Bar = Bar(*loader.Back, "LoadingBar", Fill({}, {0.1f, 0.45f}, {0.9f, 0.5f}), Palette::Amber);
    // The bar takes 5 percent of the screen's height, 54 units, so 27 matches the round ends it
    // gets in AddTrack.
    Frame(loader.Bar->Object(), "Rim", Fill(), Colors::White.WithAlpha(0.35f), 27);
    loader.Spinner =
        Picture(*loader.Back, "Spinner", Around({0.5f, 5.f / 6}, {0, -96}, {192, 192}), SpinnerSprite()).Object();
    return loader;
}

void AddShine(SceneObject& picture) {
    UIColorShine& shine = picture.Add<UIColorShine>();
    shine.shineWidth = 0.1f;
    // The value crosses from -0.5 to 1.5 by time 1.2 and then holds until 4, which makes the pause
    // between two sweeps. Both ends lie outside 0 to 1, so the jump back when the loop restarts
    // falls off the picture.
    picture.Add<ShineAnimation>().animCurve = Curve::Linear({{0, -0.5f}, {1.2f, 1.5f}, {4, 1.5f}}, Curve::Wrap::Loop);
}

/// A skyline before a low sun.
SpritePtr EmblemSprite() {
    static const SpritePtr sprite = [] {
        using namespace Figures;
        constexpr Vec2 Middle{50, 50};
        const Figure towers = BoxBetween({8, 62}, {27, 100}) | BoxBetween({24, 44}, {39, 100}) |
                              BoxBetween({42, 30}, {58, 100}) | Polygon({{46, 31}, {50, 12}, {54, 31}}) |
                              Polygon({{61, 52}, {76, 42}, {76, 100}, {61, 100}}) | BoxBetween({74, 66}, {94, 100}) |
                              BoxBetween({0, 78}, {100, 100});
        // Two columns of five windows, centred on the middle tower. They are subtracted from the
        // towers, so the sky shows through.
        const Figure windows = Box({47, 39}, {3, 4}).Repeated(2, {6, 0}).Repeated(5, {0, 8});
        Canvas canvas({256, 256}, {100, 100});
        canvas.Fill(Circle(Middle, 49), Palette::Panel).Fill(Circle(Middle, 46.5f), Colors::White);
        canvas.Fill(Circle(Middle, 43), Ink::Linear({0, 8}, Palette::Spark, {0, 78}, Palette::Fire));
        // Clipped 0.4 wider than the sky's radius of 43, so no bright line is left between the
        // towers and the rim.
        canvas.Fill((towers - windows) & Circle(Middle, 43.4f), Palette::Panel);
        return MakeSprite(canvas.Build(), "Emblem");
    }();
    return sprite;
}

/// Gives the card of a panel that `opener` opens, and that closes to the main one.
SceneObject& AddSubMenu(MenuPanelManager& switcher, Animator& main, Button& opener, const std::string& title,
                        Vec2 size) {
    Animator& panel = AddPanel(switcher.Object(), title);
    SceneObject& card = AddCard(panel.Object(), title, size);
    card.Get<Widget>()->SetAnchoredPosition({0, AboveBanner});
    // These lambdas outlive the call. What they capture by reference are components in the scene;
    // title may refer to a temporary string and size is a local, so neither may be used in them.
    opener.Clicked.Subscribe(&switcher, [&] { switcher.OpenPanel(panel); });
    WithBackKey(AddCloseButton(card)).Clicked.Subscribe(&switcher, [&] { switcher.OpenPanel(main); });
    return card;
}

void AddMainPanel(Animator& main, UIMenu& menu, MenuPreSetter& preSetter) {
    SceneObject& panel = main.Object();
    MenuPanelManager& switcher = *menu.PanelManager;
    AddCounter(panel, "Money", At(Anchor::TopRight, {-Margin - 270, -Margin - 8}, {230, 52}), Icon::Money,
               PlayerInfoType::Money);
    AddCounter(panel, "Gems", At(Anchor::TopRight, {-Margin, -Margin - 8}, {230, 52}), Icon::Gem, PlayerInfoType::Gems);

    SceneObject& column = Group(panel, "Column", At(Anchor::Left, {ColumnLeft, 0}, {ColumnWidth, 900}));
    AddLogo(column, At(Anchor::TopLeft, {-14, 0}, {720, 270}));
    const auto addButton = [&](std::string name, float top, float height, std::string text, Style style,
                               Icon icon) -> Button& {
        return TextButton(column, std::move(name), At(Anchor::Top, {0, -top}, {ColumnWidth, height}), std::move(text),
                          style, icon);
    };

    // Tops are measured down from the column's top, with 24 units between buttons: Play ends at
    // 330 + 160 = 490 and New Game starts at 514, ends at 626, and Settings starts at 650. The
    // bottom row starts at 900 - 112 = 788, below the 762 where Settings ends.
    Button& play = addButton("Play", 330, 160, "PLAY", Style::Primary, Icon::Play);
    play.Object().Add<KeyButton>(std::vector<Key>{"Return"});
    play.Clicked.Subscribe(&menu, [&menu] {
        // The loading panel is opened before the load is started. Both are looked up through menu
        // at the click, not when the button is built.
        menu.PanelManager->OpenPanel(menu.LoadingPanel);
        menu.SceneController->Load();
    });
    addButton("NewGame", 514, 112, "NEW GAME", Style::Normal, Icon::Reload)
        .Clicked.Subscribe(&menu, &UIMenu::StartNewGame);
    Button& settings = addButton("OpenSettings", 650, 112, "SETTINGS", Style::Normal, Icon::Settings);
    // The bottom row fills the column's 620 units with gaps of 24: Levels ends at 212,
    // Achievements covers 236 to 348, Credits 372 to 484 and Quit 508 to 620.
    Button& levels =
        TextButton(column, "OpenLevels", At(Anchor::BottomLeft, {}, {212, 112}), "LEVELS", Style::Normal, Icon::Flag);
    Button& achievements =
        IconButton(column, "OpenAchievements", At(Anchor::BottomLeft, {236, 0}, {112, 112}), Icon::Trophy);
    Button& credits = IconButton(column, "OpenCredits", At(Anchor::BottomRight, {-136, 0}, {112, 112}), Icon::Info);
    Button& quit = IconButton(column, "Quit", At(Anchor::BottomRight, {}, {112, 112}), Icon::Power);
    WithBackKey(quit).Clicked.Subscribe(&menu, &UIMenu::CloseApplication);

    SceneObject& settingsCard = AddSubMenu(switcher, main, settings, "Settings", {1192, 936});
    AddSettings(Group(settingsCard, "Sheet", At(Anchor::Top, {0, -144}, {1080, 760})), false);
    AddCredits(AddSubMenu(switcher, main, credits, "Credits", {1100, 936}));
    AddAchievementList(AddSubMenu(switcher, main, achievements, "Achievements", {1500, 936}), Fill({48, 144, 48, 40}),
                       false);
    SceneObject& levelsCard = AddSubMenu(switcher, main, levels, "Levels", {1180, 620});
    AddLevelSelect(levelsCard, switcher, *menu.LoadingPanel);
    // Relies on AddCard putting the card directly into its panel, which carries the Animator that
    // AddSubMenu does not return.
    preSetter.LevelsPanel = levelsCard.Parent()->Get<Animator>();
}

void AddConsent(SceneObject& overlay) {
    SceneObject& panel = Group(overlay, "Consent");
    PrivacyViewController& consent = panel.Add<PrivacyViewController>();
    consent.m_CanvasGroup = panel.Add<WidgetGroup>();
    consent.m_Link = Links::PrivacyPolicy;
    consent.m_AcceptSound = Sounds::Get("Accept");

    SceneObject& card = AddCard(panel, "Before you play", {1100, 560});
    // The bottom margin of 200 clears the buttons, which reach 48 + 120 = 168.
    Paragraph(card, "Text", Fill({56, 140, 56, 200}),
              "Varnok City keeps your progress and settings on this device, and nowhere else. It may show "
              "advertisements. By tapping Accept you agree to this.",
              40, Anchor::Left);
    TextButton(card, "Accept", At(Anchor::BottomRight, {-56, 48}, {420, 120}), "ACCEPT", Style::Primary, Icon::Check)
        .Clicked.Subscribe(&consent, &PrivacyViewController::Confirm);
    Button& link = TextButton(card, "Policy", At(Anchor::BottomLeft, {56, 48}, {520, 120}), "PRIVACY POLICY");
    link.Clicked.Subscribe(&consent, &PrivacyViewController::OpenLink);
    // Without an address the button has nowhere to lead, so it is hidden.
    link.Object().SetActive(!consent.m_Link.empty());
}

void AddFirstRunCheck(Scene& scene, MenuPanelManager& switcher) {
    SceneObject& object = scene.Add("FirstRun");
    // A controller of its own, since the one in UIMenu already has the game as its scene.
    object.Add<LoadSceneController>().SceneToLoad = Constants::Scenes::PerformanceDetecting;
    object.Add<PerformanceDetectingManager>().MenuPanelManager = switcher;
}

}

void AddLogo(SceneObject& parent, const Placement& place) {
    SceneObject& logo = Group(parent, "Logo", place);
    AddShine(Picture(logo, "Emblem", At(Anchor::Left, {}, {230, 230}), EmblemSprite()).Object());
    // The words start 16 to the right of the 230 wide emblem and fill the rest: 246 + 474 = 720.
    // Their boxes are 140 high but set 108 apart, so they overlap to bring the lines together.
    Label& name = Heading(logo, "Name", At(Anchor::TopLeft, {246, -10}, {474, 140}), "VARNOK", 116, Anchor::Left);
    Label& city = Heading(logo, "City", At(Anchor::TopLeft, {246, -118}, {474, 140}), "CITY", 116, Anchor::Left);
    city.Tint = Palette::Amber;
    name.Outline = city.Outline = Palette::Panel;
}

void AddMenuScreens(Scene& scene) {
    SceneObject& root = scene.Add("UI");
    SceneObject& canvas = AddCanvas(root, "Canvas").Object();
    SceneObject& overlay = AddCanvas(root, "Overlay", OverlayOrder).Object();

    UIMenu& menu = root.Add<UIMenu>();
    menu.PanelManager = AddPanelSwitcher(canvas);
    menu.Background1 = Group(canvas, "Shade", Fill({}, {0, 0}, {0.62f, 1}));
    menu.Background1->Add<Image>(Skin::Fade(), Palette::Panel.WithAlpha(0.72f));
    Animator& main = AddPanel(canvas, "Main");
    menu.PanelManager->FirstOpen = main;

    menu.LoadingPanel = AddPanel(canvas, "Loading");
    menu.SceneController = root.Add<LoadSceneController>();
    menu.SceneController->SceneToLoad = Constants::Scenes::Game;
    menu.SceneController->Loader = AddLoadingScreen(menu.LoadingPanel->Object());

    MenuPreSetter& preSetter = root.Add<MenuPreSetter>();
    preSetter.MenuPanelManager = menu.PanelManager;
    // Comes after the switcher, the loading panel and the scene controller are set: AddMainPanel
    // dereferences menu.PanelManager and menu.LoadingPanel at once.
    AddMainPanel(main, menu, preSetter);

    AddYesNoDialog(overlay);
    AddConsent(overlay);
    AddFirstRunCheck(scene, *menu.PanelManager);
}

}
