/*
 * Builds the arena's screens: a panel to choose a mode, a result panel, a readout on the HUD and
 * the tutorial's pointing hands. The helpers create widgets, store them in the fields of the
 * game's components and return references, which AddArenaModes collects and joins to button clicks
 * and to the events of the closed room. UIGame must already be in the scene, because its panel
 * manager is used without a check. The door is optional: without one the panels are still built
 * and their buttons connected, but no room event opens the choice or ends the game.
 */
#include "content/arena/Arena.h"
#include "content/arena/ArenaModes.h"

#include "content/screens/Panels.h"
#include "content/screens/Screens.h"
#include "engine/animation/AnimationClip.h"
#include "engine/ui/Layout.h"
#include "game/modes/ArenaTutorial.h"
#include "game/modes/GameModeManager.h"
#include "game/modes/roulette/RouletteController.h"
#include "game/modes/roulette/RoulettePanel.h"
#include "game/ui/UIGame.h"
#include "game/ui/widgets/ScalableElement.h"
#include "game/world/doors/ClosedRoom.h"
#include "game/world/doors/DoorAnimator.h"

namespace Content::Arena {
namespace {

using namespace Game;
using namespace Ui;

constexpr Vec2 RowSize{860, 60};
constexpr int TableRows = 5;
constexpr Vec2 ModeButtonSize{470, 150};
constexpr Color PoisonGreen = Color::Hex(0x7CCB3C);

// The name's box stops 220 units short of the right edge, which leaves the 200 wide result, set 24
// in from that edge, its own place. Both texts start empty and are reached later through the
// fields of ResultElement.
void BuildResultRow(SceneObject& root) {
    root.Add<Widget>().SetSizeDelta(RowSize);
    Plate(root, "Back", Fill(), Raised.WithAlpha(0.85f), 14);
    ResultElement& row = root.Add<ResultElement>();
    row.m_NameText = Text(root, "Name", Fill({24, 4, 220, 4}), "", 34, Anchor::Left);
    row.m_ResultText = Heading(root, "Result", At(Anchor::Right, {-24, 0}, {200, 52}), "", 38, Anchor::Right);
    row.m_ResultText->Tint = Palette::Amber;
}

// The hall of fame and the result panel both take their rows from here, so a change to the builder
// alters both tables.
Template ResultRow() {
    return Template::Shared("ArenaResultRow", BuildResultRow);
}

/// A column of rows, ready for the five lines of a default table.
void AddRows(ResultRows& rows, SceneObject& parent, const Placement& place) {
    SceneObject& group = Group(parent, "Rows", place);
    StackLayout& stack = group.Add<StackLayout>();
    stack.Spacing = 10;
    stack.FillsAcross = true;
    rows.GroupContainer = group;
    rows.PrototypeElement = ResultRow();
    // Rows are pushed in the order in which they become children of the group, so an index in
    // ResultElements is also the row's place in the group.
    for (int row = 0; row < TableRows; ++row) {
        rows.ResultElements.push_back(ResultRow().Instantiate(group).Get<ResultElement>());
    }
}

// Button and GameModeButton share one object, so switching that object off hides the whole
// control. The position is left at zero because the column's StackLayout sets it. The look is
// applied last, when the icon, the name and the scaling element are already in their fields.
GameModeButton& AddModeButton(SceneObject& column, std::string name, const VisualGameModePtr& look) {
    Button& face = BlankButton(column, std::move(name), At(Anchor::TopLeft, {}, ModeButtonSize));
    SceneObject& object = face.Object();
    GameModeButton& button = object.Add<GameModeButton>();
    button.m_Button = face;
    button.m_ModeIcon = Picture(object, "ModeIcon", At(Anchor::Left, {18, 0}, Vec2(110)), nullptr);
    button.m_NameText = Heading(object, "Name", Fill({150, 10, 110, 10}), "", 48, Anchor::Left);
    button.m_ProgressIcon = Picture(object, "Progress", At(Anchor::Right, {-20, 0}, Vec2(80)), nullptr);
    ScalableElement& grow = object.Add<ScalableElement>();
    // At 1.06 a button 150 high grows by 9 units, less than the gap of 20 in the column, so it
    // does not run into its neighbour.
    grow.m_SelectedScale = Vec3{1.06f, 1.06f, 1};
    button.m_ScalableElement = grow;
    button.SetVisualMode(look);
    return button;
}

// The returned component sits on the card, not on the panel passed in, so its Object() is the card
// to which AddArenaModes adds the buttons.
ChooseGameModePanel& AddChoosePanel(SceneObject& panel, ModeAssets& assets) {
    SceneObject& card = AddCard(panel, "The Arena", {1560, 880});
    ChooseGameModePanel& choose = card.Add<ChooseGameModePanel>();

    // Three buttons of 150 with two gaps of 20 need 490 units, which fit into the 510 reserved
    // here.
    SceneObject& column = Group(card, "Modes", At(Anchor::TopLeft, {56, -150}, {ModeButtonSize.x, 3 * 170}));
    StackLayout& stack = column.Add<StackLayout>();
    stack.Spacing = 20;
    choose.m_GameModeButtons = {AddModeButton(column, "Waves", assets.WavesLook),
                                AddModeButton(column, "Survival", assets.SurvivalLook)};
    GameModeButton& training = AddModeButton(column, "Training", assets.TutorialLook);
    // Offered only by the arena's tutorial.
    training.Object().SetActive(false);
    // The training has to stay last in the list, because AddArenaModes picks it out with back().
    choose.m_GameModeButtons.push_back(training);

    // The left inset of 580 clears the mode column, which ends at 56 + 470 = 526.
    SceneObject& side = Group(card, "Side", Fill({580, 150, 56, 170}));
    choose.m_Description = Paragraph(side, "Description", At(Anchor::Top, {}, {920, 150}), "", 34, Anchor::TopLeft);
    choose.m_Description->Tint = MutedText;
    // The side is laid out by hand from the top: the description takes 0 to 150, this heading 165
    // to 225, and the rows start at 240. A taller description means moving the other two.
    Heading(side, "Best", At(Anchor::TopLeft, {0, -165}, {600, 60}), "Hall of fame", 42, Anchor::Left);
    ResultTableShower& shower = side.Add<ResultTableShower>();
    AddRows(shower, side, Fill({0, 240, 0, 0}));
    choose.m_ResultTableShower = shower;
    return choose;
}

GameModeResultPanel& AddResultPanel(SceneObject& panel) {
    Scrim(panel, "Scrim", 0.5f);
    SceneObject& card = Panel(panel, "Card", Centered({1040, 900}));
    GameModeResultPanel& result = card.Add<GameModeResultPanel>();
    result.m_TitleText = Heading(card, "Title", At(Anchor::Top, {0, -30}, {900, 80}), "", 60);
    result.m_NumericalResultText = Heading(card, "Result", At(Anchor::Top, {0, -115}, {900, 110}), "", 96);
    result.m_NumericalResultText->Tint = Palette::Amber;
    // GameModeResultPanel is itself a ResultRows, so it is filled by the same helper as the hall
    // of fame. The rows stop 180 above the card's lower edge, since the two buttons added later
    // reach up to 40 + 110 = 150.
    AddRows(result, card, Fill({90, 250, 90, 180}));
    return result;
}

/// The wave or the survival time, and the poison bar, under the stars.
void AddReadout(Scene& scene, ModeAssets& assets) {
    SceneObject& readout = Group(Hud(scene), "ArenaReadout", At(Anchor::Top, {0, -280}, {520, 200}));
    GameModeInfo& info = readout.Add<GameModeInfo>();
    info.m_TextInfo = Heading(readout, "Info", At(Anchor::Top, {}, {520, 84}), "", 64);
    info.m_TextInfo->Tint = Palette::Amber;
    info.m_SliderText = Text(readout, "PoisonLabel", At(Anchor::Top, {0, -92}, {520, 44}), "", 30);
    info.m_SliderInfo = Bar(readout, "Poison", At(Anchor::Top, {0, -140}, {420, 34}), PoisonGreen);
    // Only the three parts are switched off. The readout's own object stays active, and
    // GameModeInfo with it.
    for (const Ref<Component> part :
         {Ref<Component>(info.m_TextInfo), Ref<Component>(info.m_SliderText), Ref<Component>(info.m_SliderInfo)}) {
        part->Object().SetActive(false);
    }
    info.Managers = {assets.WaveInfo, assets.SurvivalInfo};
}

/// A hidden hand that rises from the lower edge of a control with its fingertip on it, bobbing in real time so that it
/// moves while the game is paused too.
Ref<SceneObject> AddFinger(Button& control, Vec2 anchor) {
    SceneObject& finger = Group(control.Object(), "Finger", Around(anchor, {50, -30}, Vec2(110)));
    // The clip below addresses this picture by the name "Hand", so the two names have to change
    // together.
    Picture(finger, "Hand", Fill(), Icons::Colored(Icon::Tap, Palette::Amber));
    AnimationClip bob{.Name = "Point", .Length = 0.8f, .Loops = true};
    // The hand rises 24 units in 0.4 s and is back at 0.8 s. The last key equals the first and
    // falls on the clip's length, so the loop has no jump.
    bob.Track("Hand").Position = {
        {0, Vec3{0}}, {0.4f, Vec3{0, 24, 0}, Easing::Smooth}, {0.8f, Vec3{0}, Easing::Smooth}};
    AddRealTimeAnimator(finger, GraphOf(std::move(bob)));
    finger.SetActive(false);
    return finger;
}

/// The guided first visit: the fingers and the buttons that it switches, on an object that is always live.
void AddTutorial(Scene& scene, GameModeButton& training, Button& fight, Button& leaveHall, Button& again,
                 Button& leaveResult) {
    ArenaTutorial& tutorial = scene.Add("ArenaTutorial").Add<ArenaTutorial>();
    tutorial.m_EnterTutorialButton = training.m_Button;
    tutorial.m_EnterStartButton = fight;
    tutorial.m_EnterBackButton = leaveHall;
    tutorial.m_ResultRestartButton = again;
    tutorial.m_ResultBackButton = leaveResult;
    // Each finger becomes a child of the control it points at, so it moves with that control and
    // disappears with its panel.
    tutorial.m_FingerToTutorial = AddFinger(*training.m_Button, Anchor::Bottom);
    tutorial.m_FingerToBackInMenu = AddFinger(leaveHall, Anchor::Bottom);
    tutorial.m_FingerToRestart = AddFinger(again, Anchor::Bottom);
    tutorial.m_FingerToBackInGame = AddFinger(leaveResult, Anchor::Bottom);

    // The free spin of the training is one of survival's chips, spun on the shared roulette.
    const Ref<RoulettePanel> roulette = scene.Get<RoulettePanel>(Inactive::Include);
    const Ref<SurvivalRouletteController> chips = scene.Get<SurvivalRouletteController>(Inactive::Include);
    // The roulette must be built before the arena to be found here. If it is absent, the tutorial
    // keeps the buttons and the four fingers set above, its roulette fields stay unset, and the
    // caller goes on to build the rest.
    if (!roulette || !chips) {
        Log::Error("The arena's tutorial finds no roulette to lead to");
        return;
    }
    tutorial.roulettePanel = roulette;
    tutorial.m_RouletteBackButton = roulette->m_BackButton;
    tutorial.m_FingerToRoulette = AddFinger(*chips->m_ShowButton, Anchor::Bottom);
    tutorial.m_FingerToBackRoulette = AddFinger(*roulette->m_BackButton, Anchor::Bottom);
}

}

void AddArenaModes(Scene& scene) {
    ModeAssets& assets = Assets();
    SceneObject& modes = scene.Add("GameModes");
    // The manager receives a plain pointer; Getter keeps the ownership.
    modes.Add<GameModeManager>().m_VariableGameMode = assets.Getter.get();

    UIGame& game = *scene.Get<UIGame>();
    Animator& arena = AddGamePanel(scene, "Arena");
    GameModeUI& ui = arena.Object().Add<GameModeUI>();
    // Two switchers are at work: the parent one changes between the game's panels, the arena's own
    // one between "Choose" and "Result".
    ui.m_ParrentPanelManager = game.PanelManager;
    ui.m_PanelManager = AddPanelSwitcher(arena.Object());
    ui.m_ChoosePanelAnimator = AddPanel(arena.Object(), "Choose");
    ui.m_ResultPanelAnimator = AddPanel(arena.Object(), "Result");
    ChooseGameModePanel& choose = AddChoosePanel(ui.m_ChoosePanelAnimator->Object(), assets);
    GameModeResultPanel& result = AddResultPanel(ui.m_ResultPanelAnimator->Object());
    ui.m_ChoosePanel = choose;
    ui.m_ResultPanel = result;
    AddReadout(scene, assets);

    const Ref<RoomAnimatableDoor> door = scene.Get<RoomAnimatableDoor>(Inactive::Include);
    // The room is null both when there is no door and when the door has no room.
    const Ref<ClosedRoom> room = door ? door->m_closedRoom : nullptr;
    // This does not end the game itself. It returns to the game panel and sends the hero out
    // through the door, and the room's exit event at the end of this function calls EndGame.
    // Without a door only the panel changes.
    const auto backToTheCity = [door, &game] {
        game.PanelManager->OpenPanel(game.GamePanel);
        if (door) door->PlayerExit();
    };
    // Opens the same panel, but the hero stays in the hall.
    const auto backToTheFight = [&game] { game.PanelManager->OpenPanel(game.GamePanel); };

    SceneObject& chooseCard = choose.Object();
    Button& fight = TextButton(chooseCard, "Fight", At(Anchor::BottomRight, {-56, 40}, {420, 110}), "FIGHT",
                               Style::Primary, Icon::Play);
    fight.Clicked.Subscribe(&choose, &ChooseGameModePanel::StartGame);
    Button& leaveHall = WithBackKey(TextButton(chooseCard, "Leave", At(Anchor::BottomLeft, {56, 40}, {360, 110}),
                                               "LEAVE", Style::Normal, Icon::Back));
    leaveHall.Clicked.Subscribe(&choose, backToTheCity);

    SceneObject& resultCard = result.Object();
    Button& again = TextButton(resultCard, "Again", At(Anchor::BottomRight, {-60, 40}, {400, 110}), "AGAIN",
                               Style::Primary, Icon::Play);
    // The restart goes to the choosing panel, which also starts the game, although the button sits
    // on the result card. The second listener returns to the game panel.
    again.Clicked.Subscribe(&choose, &ChooseGameModePanel::RestartGame);
    again.Clicked.Subscribe(&result, backToTheFight);
    Button& leaveResult = WithBackKey(TextButton(resultCard, "Leave", At(Anchor::BottomLeft, {60, 40}, {360, 110}),
                                                 "LEAVE", Style::Normal, Icon::Back));
    leaveResult.Clicked.Subscribe(&result, backToTheCity);
    GameModeButton& training = *choose.m_GameModeButtons.back();
    // The training, offered while start and leave are switched off, begins at a tap.
    training.m_Button->Clicked.Subscribe(&choose, [&choose, button = Ref(training)] {
        // StartGame takes no mode, so the training has to be selected before it is called.
        choose.SelectGameModeButton(button);
        choose.StartGame();
    });
    AddTutorial(scene, training, fight, leaveHall, again, leaveResult);

    // Everything above works on the panels alone; only the two subscriptions below need the room.
    if (!room) return;
    room->m_OnEnterEvent.Subscribe(&ui, &GameModeUI::ShowChoosePanel);
    // Every way out of the hall ends the game, once the hero stands in the city again.
    room->m_OnExitEvent.Subscribe(&choose, &ChooseGameModePanel::EndGame);
}

}
