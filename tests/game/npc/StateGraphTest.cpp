/*
 * Runs a small graph of states for a walker and checks which state is current and which steps were
 * run. The graph is shared, while a controller holds the current state of one walker. Processed
 * transitions are asked during ProcessUpdate, and event transitions switch as soon as their event
 * fires. The walker's Story records the enter, update and exit steps in order, so the tests can
 * see the sequence and not just the final state.
 */
#include "game/npc/ai/states/StateSystem.h"
#include "support/WorldTest.h"

namespace Game {
namespace {

// Story is written by Note, Ready is read by IsReady, and Alarm is what Alarmed listens to.
struct Walker : Component {
    std::vector<std::string> Story;
    bool Ready = false;
    Event<> Alarm;
};

using State = BehaviourState<Walker>;
using Graph = BehaviourGraph<Walker>;
using Controller = BehaviourController<Walker>;

struct Note : StateAction<Walker> {
    std::string Name;
    explicit Note(std::string name) : Name(std::move(name)) {}
    void OnStateEnter(Walker& w) override { w.Story.push_back(Name + " in"); }
    void OnStateExit(Walker& w) override { w.Story.push_back(Name + " out"); }
    void OnStateUpdate(Walker& w) override { w.Story.push_back(Name); }
};

struct IsReady : ProcessedDecision<Walker> {
    bool GetDecision(Walker& w) override { return w.Ready; }
};

/// Reports the walker's alarm.
struct Alarmed : EventDecision<Walker> {
    // One decision object serves all walkers of the graph, so it subscribes to the event of the
    // walker it is given. The handler is called with that same walker, which tells whose state is
    // to switch.
    void Subscribe(Walker& w, EntityHandler<Walker> handler) override {
        w.Alarm.Subscribe(this, [handler, &w] { handler(w); });
    }
    // The decision itself is the key of its subscriptions, so this clears what it armed on this
    // walker and leaves other walkers alone.
    void Unsubscribe(Walker& w, EntityHandler<Walker>) override { w.Alarm.UnsubscribeAll(this); }
};

struct StateGraphTest : WorldTest {
    // Has to be declared before the states: members are initialised in order of declaration, and
    // Add already uses the graph.
    std::shared_ptr<Graph> graph = std::make_shared<Graph>("Walk");
    State& idle = Add("Idle");
    State& walk = Add("Walk");
    State& run = Add("Run");

    State& Add(const std::string& name) {
        State& state = graph->AddState(name);
        state.Actions = {std::make_shared<Note>(name)};
        return state;
    }
    // Adds a transition with one port per outcome and wires those that have a target. A null
    // target leaves its port open, and that outcome then keeps the current state.
    ProcessedTransition<Walker>& Link(State& from, State* onTrue, State* onFalse,
                                      std::vector<std::shared_ptr<ProcessedDecision<Walker>>> decisions = {}) {
        // The number of transitions so far makes the names differ within a state: the first of
        // Idle gets Idle0+ and Idle0-, the second Idle1+ and Idle1-.
        const std::string port = from.Name() + std::to_string(from.ProcessedTransitions.size());
        ProcessedTransition<Walker>& transition = from.CreateProcessedTransition(port + "+", port + "-");
        transition.Decisions = std::move(decisions);
        if (onTrue) graph->Connect(*from.GetOutputPort(port + "+"), onTrue->Input());
        if (onFalse) graph->Connect(*from.GetOutputPort(port + "-"), onFalse->Input());
        return from.ProcessedTransitions.back();
    }
    Walker& MakeWalker() { return SceneObject::Create("Walker").Add<Walker>(); }
};

TEST_F(StateGraphTest, TheFirstTransitionThatSwitchesWinsAndTheNewStateUpdatesNextTime) {
    graph->StartState = &idle;
    const auto ready = std::make_shared<IsReady>();
    Link(idle, &idle, &idle);             // Both outcomes stay: the next is asked.
    Link(idle, &walk, nullptr, {ready});  // Waits for the walker.
    Link(idle, &run, nullptr);            // Would switch too, but comes later.
    EXPECT_TRUE(graph->Validate());

    Walker& walker = MakeWalker();
    Controller controller(walker, graph);
    // The walker is not ready, so the second transition takes its open false port and stays. The
    // third has no decisions, which counts as true, and switches to run.
    controller.ProcessUpdate();
    EXPECT_EQ(controller.CurrentState(), &run);

    controller.TransitionToState(&idle);
    walker.Ready = true;
    // Drops the notes of the first round, so that the list below holds one update alone.
    walker.Story.clear();
    controller.ProcessUpdate();
    EXPECT_EQ(controller.CurrentState(), &walk);
    // The old state updates before its transitions are asked. There is no plain "Walk" at the end,
    // because the new state has to wait for the next update.
    EXPECT_THAT(walker.Story, testing::ElementsAre("Idle", "Idle out", "Walk in"));
    // Going to the state that is already current is refused, and neither its exit nor its enter
    // step runs.
    EXPECT_FALSE(controller.TransitionToState(&walk));
    EXPECT_EQ(walker.Story.size(), 3u);
}

TEST_F(StateGraphTest, AnEventSwitchesOnlyItsOwnEntityAndOnlyWhileItsStateIsCurrent) {
    graph->StartState = &idle;
    EventTransition<Walker>& startle = idle.CreateEventTransition("Startled");
    startle.Decisions = {std::make_shared<Alarmed>()};
    graph->Connect(*idle.GetOutputPort("Startled"), run.Input());
    Link(run, &walk, nullptr);

    Walker& first = MakeWalker();
    Walker& second = MakeWalker();
    // Both controllers arm the same decision object, so a switch that ignored the walker would
    // move them both.
    Controller one(first, graph), two(second, graph);
    first.Alarm();
    // The alarm switches at once, with no ProcessUpdate in between.
    EXPECT_EQ(one.CurrentState(), &run);
    EXPECT_EQ(two.CurrentState(), &idle);

    one.ProcessUpdate();
    ASSERT_EQ(one.CurrentState(), &walk);
    // Idle has been left, so its event transition must be disarmed by now. If it were not, the
    // alarm would send the walker back to run.
    first.Alarm();
    EXPECT_EQ(one.CurrentState(), &walk);
}

TEST_F(StateGraphTest, RemovingATransitionTakesItsPortsAndRewiringRefreshesTheTargets) {
    ProcessedTransition<Walker>& toWalk = Link(idle, &walk, nullptr);
    // Kept as a string of its own, because the transition that holds the name is removed below
    // while the name is still needed.
    const std::string port = toWalk.TruePortName;
    EXPECT_EQ(idle.ProcessedTransitions.front().TrueState, &walk);

    graph->Disconnect(*idle.GetOutputPort(port), walk.Input());
    // The target stored in the transition follows the wiring: it turns null on disconnecting and
    // is set again by the next connection.
    EXPECT_EQ(idle.ProcessedTransitions.front().TrueState, nullptr);
    graph->Connect(*idle.GetOutputPort(port), run.Input());
    EXPECT_EQ(idle.ProcessedTransitions.front().TrueState, &run);

    idle.RemoveProcessedTransitionAt(0);
    EXPECT_FALSE(idle.HasPort(port));
    // Removing the transition must also free the other end, or run would still count as connected
    // to a port that is gone.
    EXPECT_FALSE(run.Input().IsConnected());
}

TEST_F(StateGraphTest, AGraphWithAMissingStateOrPortIsAnError) {
    Walker& walker = MakeWalker();
    Controller inert(walker, graph);
    // The missing start state is reported once, on construction. The controller then has no state,
    // and updating it does nothing.
    EXPECT_EQ(TakeErrors("Start state of Walk is null"), 1);
    inert.ProcessUpdate();
    EXPECT_TRUE(walker.Story.empty());

    graph->StartState = &idle;
    // Added past CreateProcessedTransition, so neither of the two named ports exists. That gives
    // two errors, one per name.
    idle.ProcessedTransitions.push_back({{}, &walk, nullptr, "Nowhere", "Nowhere either"});
    EXPECT_FALSE(graph->Validate());
    EXPECT_EQ(TakeErrors("has no port"), 2);

    Graph other("Other");
    State& stranger = other.AddState("Stranger");
    // Both ends have to belong to the graph that connects them, and stranger belongs to the other
    // one.
    graph->Connect(walk.AddInstanceOutput("Out"), stranger.Input());
    EXPECT_EQ(TakeErrors("outside the graph"), 1);
}

TEST_F(StateGraphTest, LeavingTheMachineRunsTheExitStepsAndDisarmsItsEvents) {
    graph->StartState = &idle;
    EventTransition<Walker>& startle = idle.CreateEventTransition("Startled");
    startle.Decisions = {std::make_shared<Alarmed>()};
    graph->Connect(*idle.GetOutputPort("Startled"), run.Input());
    Walker& walker = MakeWalker();
    Controller controller(walker, graph);
    // Exit runs the exit step of the current state and leaves none current. The alarm that follows
    // finds nothing armed, so the story ends with "Idle out".
    controller.Exit();
    walker.Alarm();
    EXPECT_EQ(controller.CurrentState(), nullptr);
    EXPECT_THAT(walker.Story, testing::ElementsAre("Idle in", "Idle out"));

    // Taking the graph away leaves the state the same way, and nothing armed in it can switch any more.
    Walker& other = MakeWalker();
    Controller taken(other, graph);
    taken.SetBehaviourGraph(nullptr);
    // Passing a null graph is reported as an error, yet the old state is still left in order.
    EXPECT_EQ(TakeErrors("is null"), 1);
    other.Alarm();
    EXPECT_EQ(taken.CurrentState(), nullptr);
    EXPECT_THAT(other.Story, testing::ElementsAre("Idle in", "Idle out"));

    // And so does a controller that is destroyed.
    Walker& third = MakeWalker();
    { Controller gone(third, graph); }
    // The walker outlives its controller here. A subscription left behind would call into a
    // destroyed object.
    third.Alarm();
    EXPECT_THAT(third.Story, testing::ElementsAre("Idle in", "Idle out"));
}

}
}
