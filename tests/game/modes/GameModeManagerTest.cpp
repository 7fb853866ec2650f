/*
 * Tests the manager that runs the rules of a game mode, and the static Manager facade that stands
 * before it. Rule interpreters write their steps into a journal, and the facade's events can be
 * written into the same one, so a single list shows the order of calls and announcements together.
 * Setters and getters supply modes to the manager, which swaps rules when its mode changes. The
 * facade keeps the activation between managers, which is why several tests call it before a
 * manager exists or after one is destroyed.
 */
#include "game/modes/GameModeManager.h"
#include "game/modes/GameModeSetter.h"
#include "support/WorldTest.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// Writes each step that it is given into a shared journal. It keeps the journal alive, since a manager still active
/// at the end of a test ends its rules only as the world is torn down, after the fixture's own members are gone.
struct Journaled : RuleInterpreter {
    std::string Name;
    std::shared_ptr<std::vector<std::string>> Journal;

    Journaled(std::string name, std::shared_ptr<std::vector<std::string>> journal)
        : Name(std::move(name)), Journal(std::move(journal)) {}
    void RuleBegin() override { Journal->push_back(Name + " begin"); }
    void RuleProcess() override { Journal->push_back(Name + " process"); }
    void RuleEnd() override { Journal->push_back(Name + " end"); }
    void RuleRestart() override { Journal->push_back(Name + " restart"); }
};

struct GameModeManagerTest : WorldTest {
    // Member order matters here: the interpreters below are built from this pointer, so it has to
    // be initialized before them.
    std::shared_ptr<std::vector<std::string>> journaled = std::make_shared<std::vector<std::string>>();
    std::vector<std::string>& journal = *journaled;
    RuleInterpreterPtr a = Rule("a"), b = Rule("b"), shared = Rule("shared");

    // Inside this struct the name Rule means this method, which is why Mode has to write
    // Game::Rule for the type.
    RuleInterpreterPtr Rule(std::string name) { return std::make_shared<Journaled>(std::move(name), journaled); }

    // Each inner list becomes one rule of the mode. Null interpreters are passed on as they are,
    // so tests can include empty entries.
    static GameModePtr Mode(std::vector<std::vector<RuleInterpreterPtr>> rules) {
        auto mode = std::make_shared<GameMode>();
        for (auto& interpreters : rules) {
            auto rule = std::make_shared<Game::Rule>();
            rule->m_RuleInterpreters = std::move(interpreters);
            mode->m_rules.push_back(rule);
        }
        return mode;
    }

    GameModeManager& MakeManager(Ref<VariableGameModeGetter> getter = nullptr) {
        SceneObject& object = SceneObject::Create("GameModes");
        // The getter has to be assigned before activation, so the manager finds it on waking.
        object.SetActive(false);
        auto& manager = object.Add<GameModeManager>();
        manager.m_VariableGameMode = getter;
        object.SetActive(true);
        return manager;
    }

    /// Listens to the facade's five events.
    void ListenToFacade() {
        // The handlers hold the journal's shared pointer and not the fixture, so an event raised
        // during the teardown of the world still has a place to write.
        const auto note = [log = journaled](const char* line) { return [log, line] { log->push_back(line); }; };
        Manager::OnActivate().Subscribe(note("Activate"));
        Manager::OnDeactivate().Subscribe(note("Deactivate"));
        Manager::OnRestart().Subscribe(note("Restart"));
        Manager::OnFinal().Subscribe(note("Final"));
        Manager::OnChangeGameMode().Subscribe(
            [log = journaled](GameModePtr mode) { log->push_back(mode ? "Mode" : "No mode"); });
    }
};

TEST_F(GameModeManagerTest, AnInterpreterListedTwiceIsCalledOncePerStepAndEmptyEntriesAreSkipped) {
    GameModeManager& manager = MakeManager();
    GameModePtr mode = Mode({{a, nullptr, shared}, {shared, a}});
    // An empty rule is added beside the empty interpreter, to cover gaps on both levels.
    mode->m_rules.push_back(nullptr);
    manager.CurrentMod(mode);
    // Duplicates are dropped within a rule and across rules, and the order of first appearance is
    // kept: a, shared, shared, a becomes a, shared.
    EXPECT_THAT(manager.ValidateRuleInterpreters(), ElementsAre(a, shared));
    EXPECT_THAT(journal, IsEmpty());

    manager.Activate();
    // A repeated Activate or Deactivate changes nothing, so begin and end appear once per
    // interpreter. The one frame run gives one process step.
    manager.Activate();
    RunFrames(1);
    manager.Restart();
    manager.Deactivate();
    manager.Deactivate();
    EXPECT_THAT(journal, ElementsAre("a begin", "shared begin", "a process", "shared process", "a restart",
                                     "shared restart", "a end", "shared end"));
}

TEST_F(GameModeManagerTest, ChangingModeWhileActiveBeginsTheNewRulesBeforeEndingTheOldAndSparesTheShared) {
    GameModeManager& manager = MakeManager();
    GameModePtr first = Mode({{a, shared}});
    GameModePtr second = Mode({{shared, b}});
    manager.CurrentMod(first);
    manager.Activate();
    // The begin steps of the first mode are dropped, leaving the journal to the change of mode
    // alone.
    journal.clear();

    std::vector<GameModePtr> announced;
    manager.OnChangeGameMode().Subscribe([&](GameModePtr mode) {
        announced.push_back(mode);
        // The new mode is already in place when the change is announced, so a listener may read it
        // back from the manager.
        EXPECT_EQ(manager.CurrentMod(), mode);
    });
    manager.CurrentMod(second);
    // "shared" is in both modes and gets neither an end nor a begin, so whatever it has built up
    // carries over.
    EXPECT_THAT(journal, ElementsAre("b begin", "a end"));
    // Setting the mode that is already current is not announced again.
    manager.CurrentMod(second);
    EXPECT_THAT(announced, ElementsAre(second));

    manager.Deactivate();
    journal.clear();
    // An idle manager takes the new mode without calling its rules; they would begin with the next
    // activation.
    manager.CurrentMod(first);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_THAT(manager.ValidateRuleInterpreters(), ElementsAre(a, shared));
}

TEST_F(GameModeManagerTest, RestartActivatesAnIdleManagerButTheFacadeOnlyRestartsAnActiveOne) {
    GameModeManager& manager = MakeManager();
    manager.CurrentMod(Mode({{a}}));
    ListenToFacade();

    // The manager exists but is idle, so the facade passes on neither call.
    Manager::Restart();
    Manager::Final();
    EXPECT_THAT(journal, IsEmpty());

    manager.Restart();
    manager.Final();
    manager.Final();
    EXPECT_TRUE(manager.IsActivated());
    // Restarting an idle manager begins its rules and calls no RuleRestart, yet the Restart event
    // is still announced. Final is not filtered for repeats.
    EXPECT_THAT(journal, ElementsAre("a begin", "Activate", "Restart", "Final", "Final"));
}

TEST_F(GameModeManagerTest, AnActivationAskedForBeforeAnyManagerIsCarriedOutByTheFirstOneAndAnnouncedOnce) {
    Manager::Activate();
    Manager::CurrentMod(Mode({{b}}));
    // Without a manager the facade reports no mode, although one was just set, while the
    // activation is already reported as on.
    EXPECT_EQ(Manager::CurrentMod(), nullptr);
    EXPECT_TRUE(Manager::IsActivated());
    ListenToFacade();

    auto getter = std::make_shared<VariableGameModeGetter>();
    getter->m_Mode = Mode({{a}});
    GameModeManager& manager = MakeManager(getter.get());
    // The remembered mode gives way to the new manager's none, and then to the getter's mode.
    EXPECT_THAT(journal, ElementsAre("Activate", "No mode", "a begin", "Mode"));
    EXPECT_EQ(Manager::CurrentMod(), getter->m_Mode);

    journal.clear();
    GameModePtr other = Mode({{b}});
    getter->SetGameMode(other);
    // Setting the same mode a second time through the getter adds nothing to the journal.
    getter->SetGameMode(other);
    EXPECT_THAT(journal, ElementsAre("b begin", "a end", "Mode"));
    EXPECT_EQ(manager.CurrentMod(), other);
}

TEST_F(GameModeManagerTest, AModeSetterHandsItsModeToTheManagerThroughTheGetterAndARandomGetterDrawsFromItsList) {
    auto getter = std::make_shared<VariableGameModeGetter>();
    GameModeManager& manager = MakeManager(getter.get());
    manager.Activate();
    auto& setter = SceneObject::Create("Pick").Add<SingleGameModeSetter>();
    setter.m_ModeGetter = getter.get();
    setter.m_SettableGameMode = Mode({{a}});
    // The call goes through the base type, so it reaches the setter the way a caller that knows
    // just GameModeSetter would.
    static_cast<GameModeSetter&>(setter).SetGameMod();
    EXPECT_EQ(manager.CurrentMod(), setter.m_SettableGameMode);
    EXPECT_THAT(journal, ElementsAre("a begin"));

    RandomGameModeGetter random;
    // With an empty list there is nothing to draw, and the result is null.
    EXPECT_EQ(random.GetGameMode(), nullptr);
    random.m_Modes = {Mode({{a}}), Mode({{b}}), Mode({{shared}})};
    std::set<GameModePtr> drawn;
    // With even draws from three modes, the chance that 200 of them miss one is about 3 *
    // (2/3)^200, far too small to matter.
    for (int i = 0; i < 200; ++i) drawn.insert(random.GetGameMode());
    EXPECT_THAT(drawn, UnorderedElementsAre(random.m_Modes[0], random.m_Modes[1], random.m_Modes[2]));
}

TEST_F(GameModeManagerTest, DestroyingAnActiveManagerEndsItsRulesAndTheFacadeRemembersNoActiveMode) {
    GameModeManager& manager = MakeManager();
    manager.CurrentMod(Mode({{a}}));
    Manager::Activate();
    ListenToFacade();
    journal.clear();

    manager.Object().DestroyNow();
    // The rules end before the facade announces the deactivation.
    EXPECT_THAT(journal, ElementsAre("a end", "Deactivate"));
    EXPECT_FALSE(Manager::IsActivated());
    EXPECT_EQ(Manager::CurrentMod(), nullptr);
    // With the manager gone, Final through the facade is silent.
    Manager::Final();
    EXPECT_THAT(journal, ElementsAre("a end", "Deactivate"));
}

TEST_F(GameModeManagerTest, ASecondManagerTakesOverTheActivationSilentlyAndOnlyItsModeChangesAreForwarded) {
    GameModeManager& first = MakeManager();
    first.CurrentMod(Mode({{a}}));
    Manager::Activate();
    ListenToFacade();
    journal.clear();

    GameModeManager& second = MakeManager();
    EXPECT_TRUE(second.IsActivated());
    // The second manager has no mode yet, and that is all the facade announces: the activation
    // moves over without another "Activate" or a "Deactivate".
    EXPECT_THAT(journal, ElementsAre("No mode"));

    journal.clear();
    first.CurrentMod(Mode({{b}}));
    second.CurrentMod(Mode({{shared}}));
    // The first manager is still active and swaps its rules, but its change is not announced. The
    // one "Mode" belongs to the second manager.
    EXPECT_THAT(journal, ElementsAre("b begin", "a end", "shared begin", "Mode"));
    second.Final();
    first.Final();
    EXPECT_EQ(journal.back(), "Final");
    // Both managers raise Final, and the facade passes on the second one's alone.
    EXPECT_EQ(std::ranges::count(journal, std::string("Final")), 1);
}

}
}
