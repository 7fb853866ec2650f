/*
 * Plays dialogs in the running world and checks the typing, the tapping and the queue. While a
 * dialog is up the game's time scale is 0, and it must be 1 again after the last line, so nearly
 * every test ends by looking at it. Dialogs come in as JSON text, as built objects or from the
 * game's content, and all go through the one DialogManager.
 */
#include "support/PlayTest.h"

#include "content/cutscenes/Cutscenes.h"

#include "engine/scene/time/Routine.h"
#include "game/missions/dialogs/DialogManager.h"

using namespace Game;

namespace {

using DialogPlay = WorldPlayTest;

/// As a quest keeps it in the quest list.
constexpr std::string_view Briefing = R"({"DialogName": "Briefing", "SaveDialog": false, "Replics": [
    {"Actor": "Marta", "Replica": "The harbour crane is loose again. Café owners are nervous."},
    {"Actor": "Hero", "Replica": "On it."}]})";

// Gives each line to the same speaker; an empty list makes a dialog without lines.
Dialog Lines(std::string name, std::vector<std::string> replicas) {
    Dialog dialog{.DialogName = std::move(name)};
    for (std::string& line : replicas) dialog.Replics.push_back({"Marta", std::move(line)});
    return dialog;
}

DialogManager& Dialogs() {
    return *DialogManager::Instance();
}

std::string Line(const GameDriver& game) {
    return game.TextOf("Dialog/Line");
}

}

TEST_F(DialogPlay, TheWorldStandsStillWhileALineTypesOutAndOneButtonCompletesItThenMovesOn) {
    const Engine::Vec3 before = game.PlayerPosition();
    Dialogs().StartDialog(Briefing);
    game.Wait(0.2s);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(game.IsShown("PauseButton"));
    EXPECT_EQ(game.TextOf("Dialog/Actor"), "Marta");
    const std::string typed = Line(game);
    // After 0.2 s some of the line is out, but far from all of its 58 characters, so the next tap
    // meets a line that is still typing.
    EXPECT_GT(typed.size(), 3u);
    EXPECT_LT(typed.size(), 40u);
    EXPECT_TRUE(std::string_view(Briefing).find(typed) != std::string_view::npos) << typed;

    game.Tap("Continue");
    EXPECT_EQ(Line(game), "The harbour crane is loose again. Café owners are nervous.");
    // The driver's wait goes on while the game's clock is stopped, so the two readings must be
    // exactly equal.
    const float now = Time::Now();
    game.Wait(1s);
    EXPECT_EQ(Time::Now(), now);
    EXPECT_EQ(game.PlayerPosition(), before);
    EXPECT_FALSE(game.IsShown("Move"));
    EXPECT_EQ(game.TextOf("Dialog/Actor"), "Marta");

    game.Tap("Continue");
    // Half a second is enough for this short line to type itself out without a tap.
    game.Wait(0.5s);
    EXPECT_EQ(game.TextOf("Dialog/Actor"), "Hero");
    EXPECT_EQ(Line(game), "On it.");
    EXPECT_EQ(Time::Scale(), 0);

    game.Tap("Continue");
    game.Wait(0.1s);
    EXPECT_FALSE(game.IsShown("Dialog/Card"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(game.CanTap("PauseButton"));
    game.HoldStick("Move", {0, 1}, 1s);
    EXPECT_GT(Distance(game.PlayerPosition(), before), 1);
}

TEST_F(DialogPlay, DialogsQueueByNameAndNeverLeaveTheGameStuck) {
    // Nothing could close a dialog without lines.
    Dialogs().StartDialog(Lines("Silent", {}));
    game.Wait(0.1s);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(game.IsShown("Dialog/Card"));

    bool delayedStart = false;
    Dialogs().StartDialog(Lines("First", {"", "One."}));
    Dialogs().StartDialog(Lines("Second", {"Two."}));
    // A name that is already playing or queued is turned away. "Two." therefore follows "One.",
    // the dialog closes after it, and "Again." is never seen.
    Dialogs().StartDialog(Lines("First", {"Again."}));
    Dialogs().StartDialog(Lines("Second", {"Again."}));
    // Another part's wait on the manager ends with the dialog.
    Dialogs().Start([](bool& flag) -> Routine {
        // The condition never comes true, so only a wait cut loose could set the flag. The flag is
        // a parameter and not a capture, because the lambda is gone before the routine ends.
        co_await Until([] { return false; });
        flag = true;
    }(delayedStart));
    game.Wait(0.1s);

    // The empty line is finished at once, so one tap moves on.
    game.Tap("Continue");
    game.Wait(0.2s);
    EXPECT_EQ(Line(game), "One.");
    game.Tap("Continue");
    game.Wait(0.2s);
    EXPECT_EQ(Line(game), "Two.");
    EXPECT_EQ(Time::Scale(), 0);
    game.Tap("Continue");
    game.Wait(0.2s);
    EXPECT_FALSE(game.IsShown("Dialog/Card"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(delayedStart);
    EXPECT_FALSE(Dialogs().IsPlaying());

    // Text that can't be read logs one error and must not stop the clock.
    Dialogs().StartDialog(std::string_view(R"({"DialogName": "Broken", "Replics": [)"));
    EXPECT_EQ(game.TakeErrors("Dialog can't be read"), 1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DialogPlay, TheArenaTrainerIsReadToTheEndByTapping) {
    const Dialog trainer = Content::ArenaTutorialDialog();
    Dialogs().StartDialog(trainer);
    for (const Dialog::DialogReplica& line : trainer.Replics) {
        // Two taps a line: the first completes it, the second moves on. This relies on no line
        // being empty, as an empty one is finished at once and would put the loop a line ahead.
        game.Tap("Continue");
        EXPECT_EQ(Line(game), line.Replica);
        EXPECT_EQ(game.TextOf("Dialog/Actor"), line.Actor);
        game.Tap("Continue");
        game.Wait(0.1s);
    }
    EXPECT_FALSE(Dialogs().IsPlaying());
    EXPECT_EQ(Time::Scale(), 1);
}
