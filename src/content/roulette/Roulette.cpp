/*
 * Builds the prize roulette: one panel with its reel, pull slider, luck chooser and prize card,
 * and two chip stores that open it. Both stores share the panel, so a click on a store's button
 * first makes that store current and then opens the screen. Each store carries its own prize table
 * and the prizes whose odds luck can raise. The panel is built before the stores, and its fields
 * are filled before the calls that generate cells and luck buttons.
 */
#include "content/roulette/Roulette.h"

#include "content/catalogue/Catalogue.h"
#include "content/modelling/Canvas.h"
#include "content/screens/Panels.h"
#include "content/screens/Screens.h"
#include "content/sounds/Sounds.h"
#include "engine/animation/AnimationClip.h"
#include "game/modes/roulette/RouletteController.h"
#include "game/modes/roulette/RoulettePanel.h"
#include "game/progression/items/GameItem.h"
#include "game/progression/items/GameItemHider.h"
#include "game/ui/UIGame.h"
#include "game/ui/widgets/PressButtons.h"

namespace Content {

using namespace Game;
using namespace Ui;

namespace {

constexpr Vec2 CellSize{240, 260};
// Six cells are 1440 wide. Even with the strip moved on by a whole cell, 1200 remain, which still
// covers the 1100 of the window.
constexpr float WindowWidth = 1100;  ///< Four and a half cells: the six of the strip always overfill it.
constexpr Vec2 CardSize{1500, 800};

// Prizes

template <class Kind>
std::shared_ptr<Kind> Make(std::string description, SpritePtr icon) {
    // Works for a `Kind` that has `m_Description` and `m_Icon`; the callers then set the one value
    // that is particular to their prize.
    auto prize = std::make_shared<Kind>();
    prize->m_Description = std::move(description);
    prize->m_Icon = std::move(icon);
    return prize;
}

PrizePtr Money(int amount) {
    auto prize = Make<PrizeCurrency>(std::to_string(amount) + " money", Icons::Colored(Icon::Money));
    prize->m_Money = amount;
    return prize;
}

PrizePtr Gems(int amount) {
    auto prize = Make<PrizeCurrency>(std::to_string(amount) + " gems", Icons::Colored(Icon::Gem));
    prize->m_Gems = amount;
    return prize;
}

PrizePtr Experience(int amount) {
    auto prize = Make<PrizeExperience>(std::to_string(amount) + " EXP", Icons::Colored(Icon::Star));
    prize->m_Value = amount;
    return prize;
}

// The name and icon are taken from the item when the table is built, while the prize itself keeps
// only the id. The catalogue therefore has to be in the scene before the roulette is added.
PrizePtr Item(const Scene& scene, int id) {
    const GameItem& item = CatalogueItem(scene, id);
    auto prize = Make<PrizeGameItem>(item.ShopVariables.Name, item.ShopVariables.ItemIcon);
    prize->GameItemID = id;
    return prize;
}

/// The crown waits in the shop, hidden, until the roulette reveals it.
PrizePtr CrownReveal(const Scene& scene) {
    const GameItem& crown = CatalogueItem(scene, ItemId::Crown);
    auto prize = Make<PrizeAntiHider>("The crown, now in the shop", crown.ShopVariables.ItemIcon);
    // The cast gives null both when the crown has no hider and when its hider is of another kind.
    // The prize is returned even then, after the error is logged, so the table keeps its length
    // and the luck entries that count into it still point at the right prizes.
    prize->m_Hider = std::dynamic_pointer_cast<SimpleGameItemHider>(crown.ShopVariables.Hider);
    if (!prize->m_Hider) Log::Error("The crown has no hider for the roulette to lift");
    return prize;
}

// Each pair in `luck` is a place in `prizes`, counted from 0, and a boost. In the wave table {3,
// 0.15} means the 40 gems, whose own weight is 0.04. The list is moved into the distribution first
// and read back from there, since `prizes` is spent by then. A luck prize is the same shared
// object as the one in the table, not a copy, and a place beyond the end makes `at` throw.
RoulettePrizes MakePrizes(PrizeList prizes, std::initializer_list<std::pair<int, float>> luck) {
    auto distribution = std::make_shared<PrizeDistribution>();
    distribution->m_Distributions = std::move(prizes);
    RoulettePrizes made{distribution, {}};
    for (const auto& [entry, boost] : luck) {
        made.LuckPrizes.push_back({distribution->m_Distributions.at(entry).Prize, boost});
    }
    return made;
}

// The strip

SpritePtr CellSprite(bool selected) {
    constexpr int Pixels = 96;
    constexpr float Radius = 20;
    const Figure box = Figures::Box(Vec2(Pixels / 2), Vec2(Pixels - 1), Radius);
    Canvas canvas(Pixels, Pixels);
    if (selected) {
        canvas.Soft(box.Grown(-6), 6, Palette::Amber.WithAlpha(0.55f));
        canvas.Fill(box.Grown(-8),
                    Ink::Linear({0, 10}, Palette::Amber.Shaded(1.15f), {0, Pixels - 10}, Palette::Orange));
        // Taking the smaller box from the larger leaves only a rim, 4 pixels wide here and 2 on
        // the unlit cell. Both fills stay 8 pixels inside the box, which leaves room around the
        // lit one for its glow.
        canvas.Fill(box.Grown(-8) - box.Grown(-12), Colors::White.WithAlpha(0.9f));
    } else {
        canvas.Fill(box.Grown(-8), Ink::Linear({0, 10}, Color::Hex(0x2C3648), {0, Pixels - 10}, Color::Hex(0x1C2331)));
        canvas.Fill(box.Grown(-8) - box.Grown(-10), Colors::White.WithAlpha(0.18f));
    }
    return MakeSprite(canvas.Build(), selected ? "RouletteCellLit" : "RouletteCell", Vec4(Radius + 10));
}

// Template for one cell of the strip. It holds both backgrounds so that selecting a cell only has
// to swap sprites, and it starts unselected with no icon, because the prize is not known until the
// strip is filled.
void BuildCell(SceneObject& root) {
    root.Add<Widget>().SetSizeDelta(CellSize);
    RouletteCell& cell = root.Add<RouletteCell>();
    cell.m_SelectBackgroundSprite = CellSprite(true);
    cell.m_UnselectBackgroundSprite = CellSprite(false);
    Image& background = root.Add<Image>(cell.m_UnselectBackgroundSprite);
    background.BorderScale = 1;
    cell.m_Background = background;
    cell.m_IconImage = Picture(root, "Icon", Centered({150, 150}), nullptr);
}

// Template for one choice in the luck panel. The icon and both texts are empty here and are handed
// to `LuckUpButton` through its fields, so a new part has to be assigned there as well as drawn.
void BuildLuckUp(SceneObject& root) {
    root.Add<Widget>().SetSizeDelta({300, 330});
    root.Add<Button>();
    root.Add<Image>(Skin::Raised(), Ui::Raised).BorderScale = 18 / Skin::Corner;
    LuckUpButton& luck = root.Add<LuckUpButton>();
    luck.m_IconImage = Picture(root, "Icon", At(Anchor::Top, {0, -22}, {120, 120}), nullptr);
    luck.m_CurrentDiscribution = Heading(root, "Now", At(Anchor::Top, {0, -148}, {260, 52}), "", 42);
    luck.m_LuckDiscribution = Heading(root, "Boost", At(Anchor::Top, {0, -200}, {260, 50}), "", 40);
    luck.m_LuckDiscribution->Tint = Palette::Amber;
    Picture(root, "Ad", At(Anchor::Bottom, {0, 14}, {56, 56}), Icons::Badge(Icon::Video, Palette::Green));
}

/// A hand that pulls along the slider again and again, on real time.
void AddPullHint(SceneObject& parent, Slider& slider) {
    const float length = slider.Object().Get<Widget>()->Size().x;
    SceneObject& finger =
        Picture(parent, "Finger", At(Anchor::Left, {0, -40}, {130, 130}), Icons::Colored(Icon::Tap)).Object();
    AnimationClip clip{.Name = "Pull", .Length = 2, .Loops = true};
    const Vec3 start = finger.LocalPosition();
    const Vec3 end = start + Vec3{length * 0.8f, 0, 0};
    // Rests for 0.3, slides until 1.4, then waits at the far end until 2 before the loop jumps
    // back. On a slider 880 wide the finger travels 704. The positions are absolute, so the finger
    // has to be in place before `start` is read.
    clip.Track().Position = {{0, start}, {0.3f, start}, {1.4f, end, Easing::Smooth}, {2, end}};
    // The roulette opens with the game paused, so an animation on game time would stand still
    // here.
    AddRealTimeAnimator(finger, GraphOf(std::move(clip)));
}

SceneObject& AddReel(SceneObject& card, RoulettePanel& panel) {
    SceneObject& reel = Group(card, "Reel", At(Anchor::Top, {0, -170}, {WindowWidth, CellSize.y}));
    Plate(reel, "Well", Fill(Insets::All(-14)), Sunken, 26);
    SceneObject& window = Group(reel, "Window", At(Anchor::Left, {}, {WindowWidth, CellSize.y}));
    window.Add<ClipArea>();
    SceneObject& strip = Group(window, "Strip", At(Anchor::Left, {}, {CellSize.x * 6, CellSize.y}));
    StackLayout& row = strip.Add<StackLayout>();
    row.Direction = StackDirection::Right;
    row.Alignment = Anchor::Left;
    row.FitsContent = true;

    // The window's edges fade, so that cells slide in and out rather than being cut.
    for (const bool right : {false, true}) {
        Image& fade =
            Picture(reel, right ? "FadeRight" : "FadeLeft",
                    Around(right ? Anchor::Right : Anchor::Left, {right ? -75.f : 75.f, 0}, {150, CellSize.y}),
                    Skin::Fade(), Palette::Panel);
        // The fade has to stretch to 150 by the full height of a cell; keeping its own proportions
        // would leave part of the window's edge bare.
        fade.KeepsAspect = false;
        if (right) fade.Object().SetLocalRotation(Euler(0, 0, 180));
    }
    // Turns the share of the window's width into an offset from its middle, where the pointers are
    // anchored: 0.5 gives 0, and 0.25 would give -275. `SelectPositionPercent` must be set before
    // this runs, or the pointers and the landing place disagree.
    const float select = WindowWidth * panel.SelectPositionPercent - WindowWidth / 2;
    Picture(reel, "PointerTop", Around(Anchor::Top, {select, 30}, {90, 90}),
            Icons::Colored(Icon::Down, Palette::Amber));
    Picture(reel, "PointerBottom", Around(Anchor::Bottom, {select, -30}, {90, 90}),
            Icons::Colored(Icon::Up, Palette::Amber));

    panel.m_Mask = window.Get<Widget>();
    panel.m_MovableContainer = strip.Get<Widget>();
    panel.CellPrefab = Template::Shared("RouletteCell", BuildCell);
    // Comes after the mask, strip and cell template are set, as the cells are made from that
    // template for that strip.
    panel.GenerateCells();
    return reel;
}

void AddPull(SceneObject& card, RoulettePanel& panel) {
    SceneObject& pull = Group(card, "PullRow", At(Anchor::Bottom, {0, 190}, {1000, 120}));
    Picture(pull, "Lever", At(Anchor::Left, {0, 0}, {90, 90}), Icons::Colored(Icon::Right, Palette::Amber));
    Slider& slider = SliderControl(pull, "Pull", At(Anchor::Right, {0, 0}, {880, 80}));
    // Listens on the slider's own object, so the panel learns when a pull begins and ends and not
    // just how far the slider stands.
    PointerEventTrigger& events = slider.Object().Add<PointerEventTrigger>();
    events.PointerDown.Subscribe(&panel, &RoulettePanel::MouseDown);
    events.BeginDrag.Subscribe(&panel, &RoulettePanel::BeginDrag);
    events.EndDrag.Subscribe(&panel, &RoulettePanel::EndDrag);
    events.PointerUp.Subscribe(&panel, &RoulettePanel::MouseUp);
    panel.m_Slider = slider;
    Text(card, "PullText", At(Anchor::Bottom, {0, 110}, {1000, 60}), "Pull all the way to spin", 34).Tint = MutedText;
    // A child of the slider that fills it, so the finger moves in the slider's own space, and the
    // panel can show or hide the whole hint through `SupportFinger`.
    SceneObject& hint = Group(slider.Object(), "Hint", Fill());
    AddPullHint(hint, slider);
    panel.SupportFinger = hint;
}

void AddLuck(SceneObject& panelObject, SceneObject& card, RoulettePanel& panel) {
    Button& luck =
        TextButton(card, "Luck", At(Anchor::BottomLeft, {56, 40}, {300, 110}), "LUCK", Style::Good, Icon::Star);
    luck.Object().SetActive(false);
    panel.m_LuckButton = luck;

    Image& indicator = Picture(card, "LuckIndicator", At(Anchor::TopRight, {-180, -40}, {90, 90}), nullptr);
    Picture(indicator.Object(), "Ring", Fill(Insets::All(-14)), Skin::Ring(), Palette::Amber);
    indicator.Object().SetActive(false);
    panel.LuckIndicator = indicator;

    // Hangs from the panel's object rather than the card, so that its scrim can cover the card
    // too. It is added after the card and starts switched off.
    SceneObject& choice = Group(panelObject, "LuckPanel");
    choice.SetActive(false);
    panel.m_LuckPanel = choice;
    Scrim(choice, "Scrim", 0.55f);
    SceneObject& chooser = Panel(choice, "LuckCard", Centered({1160, 640}));
    Heading(chooser, "Title", At(Anchor::Top, {0, -34}, {1000, 80}), "Watch an ad to raise the odds", 52);
    SceneObject& row = Group(chooser, "LuckUps", At(Anchor::Bottom, {0, 60}, {1020, 330}));
    StackLayout& layout = row.Add<StackLayout>();
    layout.Direction = StackDirection::Right;
    layout.Spacing = 60;
    layout.Alignment = Anchor::Center;
    panel.LuckUpContainer = row;
    panel.LuckUpPrefab = Template::Shared("LuckUpButton", BuildLuckUp);
    panel.GenerateLuckUp();
    // Closing and opening only switch the chooser's activity, so the generated buttons are kept.
    // The handlers hold `choice` by reference and rely on it living as long as the buttons can be
    // clicked.
    WithBackKey(AddCloseButton(chooser)).Clicked.Subscribe(&choice, [&choice] { choice.SetActive(false); });
    luck.Clicked.Subscribe(&choice, [&choice] { choice.SetActive(true); });
}

GraphPtr GlowPulse() {
    AnimationClip clip{.Name = "Glow", .Length = 1.2f, .Loops = true};
    // The first and last keys are equal, so the loop restarts without a visible jump.
    clip.Track().Scale = {{0, Vec3(0.92f)}, {0.6f, Vec3(1.1f), Easing::Smooth}, {1.2f, Vec3(0.92f), Easing::Smooth}};
    return GraphOf(std::move(clip));
}

void AddPrizePanel(SceneObject& panelObject, RoulettePanel& panel) {
    SceneObject& shown = Group(panelObject, "Prize");
    AddOpenAnimator(shown);
    shown.SetActive(false);
    // The sound is tied to activation, so whatever shows the panel needs no call of its own to
    // play it.
    AddInterfaceSound(shown, "RoulettePrize").PlayOnActivation = true;
    Scrim(shown, "Scrim", 0.6f);
    SceneObject& card = Panel(shown, "Card", Centered({820, 700}));
    Heading(card, "Title", At(Anchor::Top, {0, -36}, {700, 80}), "You won", 60).Tint = Palette::Amber;
    SceneObject& glow = Group(card, "Glow", Around(Anchor::Center, {0, 50}, {330, 330}));
    Picture(glow, "Light", Fill(), Skin::Disc(), Palette::Amber.WithAlpha(0.28f));
    Picture(glow, "Ring", Fill(Insets::All(22)), Skin::Ring(), Palette::Amber);
    AddRealTimeAnimator(glow, GlowPulse());
    GetPrizePanel& prize = shown.Add<GetPrizePanel>();
    prize.m_Icon = Picture(card, "Icon", Around(Anchor::Center, {0, 50}, {220, 220}), nullptr);
    prize.m_PrizeName = Heading(card, "Name", At(Anchor::Bottom, {0, 160}, {740, 70}), "", 48);
    WithBackKey(TextButton(card, "Take", At(Anchor::Bottom, {0, 36}, {320, 110}), "TAKE", Style::Primary))
        .Clicked.Subscribe(&shown, [&shown] { shown.SetActive(false); });
    panel.m_GetPrizePanel = prize;
}

RoulettePanel& AddRoulettePanel(Scene& scene) {
    Animator& screen = AddGamePanel(scene, "Roulette");
    SceneObject& object = screen.Object();
    RoulettePanel& panel = object.Add<RoulettePanel>();
    panel.SelectPositionPercent = 0.5f;
    // At least six cells for the shortest pull, so that the drawn prize is always the one that lands.
    panel.m_TotalLenghtPerSlider = Curve::Linear({{0, CellSize.x * 7}, {1, CellSize.x * 26}});
    // Fast while far, easing to a crawl over the last cells, and never still.
    panel.m_SpeedPerLenght = Curve::Linear({{0, 70}, {CellSize.x * 1.5f, 900}, {CellSize.x * 6, 2600}, {1e5f, 2600}});

    SceneObject& card = AddCard(object, "Prize roulette", CardSize);
    panel.m_Description = Heading(card, "Spins", At(Anchor::TopRight, {-300, -40}, {420, 70}), "", 40, Anchor::Right);
    panel.m_Description->Tint = Palette::Amber;
    AddReel(card, panel);
    AddPull(card, panel);
    AddLuck(object, card, panel);

    Button& back = AddCloseButton(card);
    ReturnsToGame(back);
    panel.m_BackButton = back;
    AddPrizePanel(object, panel);
    panel.m_MusicSource = AddInterfaceSound(object, "RouletteSpin");
    // The ticks get an object of their own, apart from the spinning sound on the panel.
    panel.m_TickSource = AddInterfaceSound(object.AddChild("Ratchet"), "RouletteTick");
    return panel;
}

template <class Store>
void AddChipStore(Scene& scene, RoulettePanel& panel, Animator& screen, const RoulettePrizes& prizes, int index,
                  Icon badge) {
    SceneObject& holder = scene.Add(std::string(Store::Keys.Chips));
    Button& show = RoundButton(
        Hud(scene), "Roulette" + std::string(Store::Keys.Chips),
        At(Anchor::TopRight, {-Margin - static_cast<float>(index) * RightEdge::ChipStep, -RightEdge::ChipsTop},
           Vec2(RightEdge::ChipButton)),
        Icon::Gift);
    SceneObject& count =
        Picture(show.Object(), "Count", At(Anchor::TopRight, {6, 6}, {48, 48}), Skin::Disc(), Palette::Amber).Object();
    Picture(show.Object(), "Mode", At(Anchor::BottomLeft, {-4, -4}, {50, 50}), Icons::Badge(badge, Ui::Raised));
    show.Object().SetActive(false);

    Store& store = holder.Add<Store>();
    store.m_ShowButton = show;
    store.m_ChipsIndicator = Heading(count, "Text", Fill(Insets::All(4)), "0", 30);
    store.m_RoulettePanel = panel;
    store.m_Distribution = prizes.Distribution;
    store.m_LuckPrizes = prizes.LuckPrizes;
    // The panel must know its store before it opens.
    show.Clicked.Subscribe(&store, &RouletteController::SetCurrent);
    OpensPaused(show, screen);
}

}

RoulettePrizes WaveRoulettePrizes(const Scene& scene) {
    // The weights add up to 1, so raising one means lowering others to keep the sum. Inserting or
    // moving a row also shifts the places named in the luck list below, which now mean the 40
    // gems, the cap and the crown.
    return MakePrizes({{Money(500), 0.22f},
                       {Money(1500), 0.11f},
                       {Gems(10), 0.12f},
                       {Gems(40), 0.04f},
                       {Experience(400), 0.15f},
                       {Item(scene, ItemId::HealthKit), 0.13f},
                       {Item(scene, ItemId::BodyArmor), 0.10f},
                       {Item(scene, ItemId::Cap), 0.08f},
                       {CrownReveal(scene), 0.05f}},
                      {{3, 0.15f}, {7, 0.2f}, {8, 0.2f}});
}

RoulettePrizes SurvivalRoulettePrizes(const Scene& scene) {
    // Also adds up to 1. The luck places 3, 7 and 8 are here the 60 gems, the bomber jacket and
    // the crown.
    return MakePrizes({{Money(800), 0.2f},
                       {Money(2500), 0.08f},
                       {Gems(15), 0.12f},
                       {Gems(60), 0.04f},
                       {Experience(600), 0.16f},
                       {Item(scene, ItemId::HealthKit), 0.12f},
                       {Item(scene, ItemId::BodyArmor), 0.12f},
                       {Item(scene, ItemId::BomberJacket), 0.1f},
                       {CrownReveal(scene), 0.06f}},
                      {{3, 0.15f}, {7, 0.2f}, {8, 0.2f}});
}

void AddRoulette(Scene& scene) {
    RoulettePanel& panel = AddRoulettePanel(scene);
    Animator& screen = *panel.Object().Get<Animator>();
    // The survival button stands one step left of the wave button, which takes the place at the
    // margin.
    AddChipStore<SurvivalRouletteController>(scene, panel, screen, SurvivalRoulettePrizes(scene), 1, Icon::Clock);
    AddChipStore<WaveRouletteController>(scene, panel, screen, WaveRoulettePrizes(scene), 0, Icon::Skull);
}

}
