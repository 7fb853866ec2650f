/*
 * Tests the life cycle of scene objects and components, together with scene loading, time, events
 * and routines. Probes write their callbacks into a shared journal, which the tests compare with
 * the expected order and empty as they go. Scripts attached to probes act from inside a callback,
 * which is how destruction and exceptions at awkward moments are provoked. Counter does the
 * corresponding work for routines by turning elapsed waits into a number.
 */
#include "engine/scene/ComponentOrder.h"
#include "support/WorldTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

// Shared by the probes of a test, so the fixture clears it before each one.
std::vector<std::string> journal;

/// Writes its steps into the journal, and runs a script in each.
class Probe : public Component {
public:
    std::function<void(std::string_view step)> Script;
    int Frames = 0;
    int PhysicsSteps = 0;

protected:
    void OnCreated() override { Note("created"); }
    void OnActivated() override { Note("on"); }
    void OnStarted() override { Note("started"); }
    void OnDeactivated() override { Note("off"); }
    void OnDestroyed() override { Note("destroyed"); }
    // Steps and frames are counted but not written down, so that the journal holds just the
    // changes of state.
    void OnPhysicsStep() override { ++PhysicsSteps, Run("physics"); }
    void OnFrame() override { ++Frames, Run("frame"); }

private:
    // The entry is made before the script runs, so it is there even if the script throws or
    // destroys this object.
    void Note(std::string step) { journal.push_back(Object().Name + " " + step), Run(step); }
    void Run(std::string_view step) const {
        if (Script) Script(step);
    }
};

// Adds nothing but a type of its own, which the component order can tell apart from Probe.
class EarlyProbe : public Probe {};

class SceneTest : public WorldTest {
protected:
    SceneTest() { journal.clear(); }

    static Probe& AddProbe(std::string name) { return SceneObject::Create(std::move(name)).Add<Probe>(); }
    // Hands over the entries and leaves the journal empty, so the next check sees what happened
    // since.
    static std::vector<std::string> Taken() { return std::exchange(journal, {}); }
};

TEST_F(SceneTest, CreationWaitsForTheFirstActivationAndStartRunsOnce) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetActive(false);
    Probe& probe = parent.AddChild("a").Add<Probe>();
    RunFrames();
    EXPECT_THAT(Taken(), ElementsAre());

    parent.SetActive(true);
    EXPECT_THAT(Taken(), ElementsAre("a created", "a on"));
    RunFrames();
    parent.SetActive(false);
    RunFrames();
    parent.SetActive(true);
    RunFrames();
    EXPECT_THAT(Taken(), ElementsAre("a started", "a off", "a on"));
    // Of the three single frames run since the first activation, the middle one passed while the
    // parent was inactive.
    EXPECT_EQ(probe.Frames, 2);
}

TEST_F(SceneTest, ASceneSwitchRunsInOrderAndSparesMarkedObjects) {
    // Puts EarlyProbe ahead of the other kinds. The scene below adds "late" first, so the expected
    // journal can come only from this order and not from the order of creation.
    ComponentOrder::Set(ComponentOrder::Kinds<EarlyProbe>(), {});
    Scenes::Define("One", [](Scene& scene) { scene.Add("old").Add<Probe>(); });
    Scenes::Define("Two", [](Scene& scene) {
        scene.Add("late").Add<Probe>();
        scene.Add("early").Add<EarlyProbe>();
    });
    Scenes::Load("One");
    RunFrames();
    const Ref<SceneObject> old = Scenes::FindObject("old");
    const Ref<SceneObject> survivor = old->AddChild("survivor");
    // The survivor hangs below an object that is about to be destroyed, and must outlive its
    // parent.
    survivor->KeepAcrossScenes();
    Scenes::Loaded().Subscribe([](const std::string& name) { journal.push_back(name + " loaded"); });
    Scenes::Unloaded().Subscribe([](const std::string& name) { journal.push_back(name + " unloaded"); });

    Taken();
    Scenes::Load("Two");
    // Loading is put off until the next frame, so the caller's own scene is still intact when Load
    // returns.
    EXPECT_TRUE(old);
    RunFrames();
    EXPECT_THAT(Taken(), ElementsAre("old off", "old destroyed", "One unloaded", "early created", "early on",
                                     "late created", "late on", "Two loaded", "early started", "late started"));
    EXPECT_FALSE(old);
    EXPECT_TRUE(survivor && survivor->IsActive());
}

TEST_F(SceneTest, AStagedLoadReportsProgressAndCanBeHeldBackOrOvertaken) {
    const Scenes::Builder stage = [](Scene& scene) { scene.Add("part").Add<Probe>(); };
    Scenes::Define("Big", {stage, stage, stage});
    Scenes::Define("Small", [](Scene&) {});

    auto load = Scenes::LoadAsync("Big", LoadMode::Additive);
    load->AllowActivation = false;
    RunFrames();
    EXPECT_FLOAT_EQ(load->Progress, 0.3f);
    // Five more frames are enough to get past three stages, yet the scene must not count as loaded
    // while activation is held back.
    RunFrames(5);
    EXPECT_FALSE(Scenes::IsLoaded("Big"));
    load->AllowActivation = true;
    RunFrames();
    EXPECT_EQ(Scenes::FindAll<Probe>().size(), 3u);
    Scenes::Unload("Big");
    RunFrames();
    EXPECT_FALSE(Scenes::IsLoaded("Big"));

    load = Scenes::LoadAsync("Big", LoadMode::Additive);
    RunFrames();
    Scenes::Load("Small");
    RunFrames(5);
    // A load that is overtaken still ends as done, so code waiting for it does not hang, but none
    // of its parts may remain.
    EXPECT_TRUE(load->IsDone);
    EXPECT_FALSE(Scenes::Find<Probe>());

    Scenes::Load("Nowhere");
    EXPECT_EQ(TakeErrors("Nowhere"), 1);
}

TEST_F(SceneTest, ADestroyedComponentLeavesLookUpsAtOnceAndEndsWithTheFrame) {
    const Ref<Probe> probe = AddProbe("a");
    SceneObject& object = probe->Object();
    probe->Destroy();
    EXPECT_FALSE(object.Get<Probe>());
    // Lookups stop finding the component at once, while a handle stays valid until the end of the
    // frame, when "off" and "destroyed" follow. After that, using the handle throws.
    EXPECT_TRUE(probe);
    RunFrames();
    EXPECT_THAT(Taken(), ElementsAre("a created", "a on", "a off", "a destroyed"));
    EXPECT_THROW(probe->Frames++, std::runtime_error);

    // The next object takes over the slot, and must not revive the handle.
    AddProbe("b");
    EXPECT_FALSE(probe);
}

// Tries seven callbacks, each with immediate and with deferred destruction, on three siblings. The
// sibling whose script fires takes down the root while the others may still be waiting for the
// same callback.
TEST_F(SceneTest, AnyCallbackMayDestroyOrDeactivateAnything) {
    for (const char* moment : {"created", "on", "started", "physics", "frame", "off", "destroyed"}) {
        for (const bool atOnce : {false, true}) {
            SceneObject& root = SceneObject::Create("root");
            // The scripts may free the root, so later code asks this handle and does not touch the
            // reference.
            const Ref<SceneObject> watched = root;
            root.SetActive(false);
            for (int i = 0; i < 3; ++i) {
                root.AddChild("child").Add<Probe>().Script = [&, moment, atOnce](std::string_view step) {
                    if (step != moment) return;
                    root.SetActive(false);
                    atOnce ? root.DestroyNow() : root.Destroy();
                };
            }
            root.SetActive(true);
            RunFrames(3);
            // The "off" and "destroyed" rounds have met no such callback so far, and this sets
            // them going.
            if (watched) watched->Destroy();
            RunFrames();

            const auto count = [](const char* entry) { return std::ranges::count(journal, entry); };
            EXPECT_FALSE(watched) << moment;
            // Siblings may be gone before their turn comes, so the numbers are not fixed. What
            // must hold is that each creation is matched by a destruction and each activation by a
            // deactivation.
            EXPECT_EQ(count("child created"), count("child destroyed")) << moment;
            EXPECT_EQ(count("child on"), count("child off")) << moment;
            Taken();
        }
    }
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsOwnCallback) {
    AddProbe("thrower").Script = [](std::string_view step) {
        // Using an empty handle throws, here once per frame.
        if (step == "frame") Ref<Probe>()->Frames++;
    };
    Probe& next = AddProbe("next");
    RunFrames(2);
    EXPECT_EQ(next.Frames, 2);
    EXPECT_EQ(TakeErrors("Probe on 'thrower'"), 2);
}

TEST_F(SceneTest, PhysicsStepsKeepTheirPaceAndStopInAPause) {
    Probe& probe = AddProbe("a");
    probe.Script = [](std::string_view step) {
        if (step == "physics") {
            EXPECT_EQ(Time::Delta(), Time::Step);
        }
    };
    RunFor(1s);
    EXPECT_EQ(probe.PhysicsSteps, 50);

    World::Current().RunFrame(30);
    // One frame of 30 seconds adds just 5 steps of 0.02, so catching up is capped at a tenth of a
    // second and a long stall does not cause a flood of physics.
    EXPECT_EQ(probe.PhysicsSteps, 55);

    Time::SetScale(0);
    RunFor(1s);
    EXPECT_EQ(probe.PhysicsSteps, 55);
    // Frames go on during a pause: 60, then the single long one, then 60 more.
    EXPECT_EQ(probe.Frames, 121);
    EXPECT_EQ(Time::Delta(), 0);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndRefusesACycle) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetLocalPose({{1, 2, 3}, Euler(0, 90, 0), {2, 2, 2}});
    SceneObject& child = SceneObject::Create("child");
    child.SetPosition({5, 2, 3});
    child.SetParent(parent);
    // The child is 4 to the right of the parent. Undoing the turn of 90 degrees makes that 4
    // forward, and undoing the scale of 2 makes it 2.
    EXPECT_THAT(child.LocalPosition(), IsNear({0, 0, 2}));
    EXPECT_THAT(child.Scale(), IsNear({1, 1, 1}));

    parent.Rotate(Euler(0, 90, 0));
    // The parent now faces backwards, so the child lies 4 behind it: 3 - 4 = -1.
    EXPECT_THAT(child.Position(), IsNear({1, 2, -1}));

    // Both the cycle and the infinite position are refused with an error each, and the pose stays
    // as it was.
    parent.SetParent(child);
    child.SetPosition({Infinity, 0, 0});
    EXPECT_EQ(TakeErrors(), 2);
    EXPECT_THAT(child.Position(), IsNear({1, 2, -1}));
}

TEST_F(SceneTest, APrototypeIsReadableAndInert) {
    const TemplateOf<Probe> thing("Thing", [](SceneObject& root) { root.Add<Probe>().Frames = 7; });
    // The prototype can be read through the arrow, yet it is in no scene, runs no callbacks and is
    // not found even among inactive components.
    EXPECT_EQ(thing->Frames, 7);
    RunFrames();
    EXPECT_FALSE(Scenes::Find<Probe>(Inactive::Include));

    EXPECT_THAT(thing.Instantiate({1, 0, 0}).Position(), IsNear({1, 0, 0}));
    EXPECT_THAT(Taken(), ElementsAre("Thing(Clone) created", "Thing(Clone) on"));
}

struct Listener : Tracked {
    void Hear(int value) { Heard.push_back(value); }
    std::vector<int> Heard;
};

TEST_F(SceneTest, AnEventCallsTheLivingSubscribersThatItHadWhenRaised) {
    Event<int> event;
    Listener leaving;
    Listener joining;
    auto dying = std::make_unique<Listener>();
    // Changes the list while the event is being raised. The leaving listener still hears 1 because
    // it was subscribed at the start, the joining one has to wait for 2, and the dying one is
    // skipped because it no longer exists.
    event.Subscribe([&](int) {
        event.Unsubscribe(&leaving, &Listener::Hear);
        event.SubscribeOnce(&joining, &Listener::Hear);
        dying.reset();
    });
    event.Subscribe(&leaving, &Listener::Hear);
    event.Subscribe(dying.get(), [](int) { ADD_FAILURE() << "called after its end"; });
    event(1);
    event(2);
    EXPECT_THAT(leaving.Heard, ElementsAre(1));
    EXPECT_THAT(joining.Heard, ElementsAre(2));
}

class Counter : public Component {
public:
    int Count = 0;

    void Increment() { ++Count; }

    // Counts before it waits, so starting it gives 1 at once and each elapsed wait adds one more.
    Routine CountAfter(Wait wait) {
        while (true) {
            ++Count;
            co_await wait;
        }
    }

    // Takes two seconds and ends at 102: one for each inner routine and 100 to show that it got
    // past both.
    Routine Nested() {
        co_await Once();
        co_await Once();
        Count += 100;
    }

    Routine StopEverythingAndBeginAnew() {
        co_await NextFrame();
        // This stops the running routine too, which still carries on to its next wait. The routine
        // started in between must survive, while the 100 at the end must not be reached.
        StopAllRoutines();
        Start(Once());
        co_await NextFrame();
        Count += 100;
    }

    Routine Throw() {
        co_await NextFrame();
        Fail("broken");
    }

private:
    Routine Once() {
        co_await Seconds(1);
        ++Count;
    }
};

class RoutineTest : public WorldTest {
protected:
    Counter& counter = SceneObject::Create("counter").Add<Counter>();
};

TEST_F(RoutineTest, EachWaitFollowsItsOwnClock) {
    const struct {
        Wait Waiting;
        int Playing;
        int Paused;
    } cases[] = {{Seconds(0.25f), 4, 0},
                 {RealSeconds(0.25f), 4, 4},
                 {NextFrame(), 60, 60},
                 {EndOfFrame(), 60, 60},
                 {NextPhysicsStep(), 50, 0}};

    // Each wait is measured for a second of play and a second of pause. Game time and physics
    // stand still at scale 0, whereas real time and frames go on.
    for (const auto& [wait, playing, paused] : cases) {
        Task task = counter.Start(counter.CountAfter(wait));
        EXPECT_EQ(std::exchange(counter.Count, 0), 1);
        RunFor(1s);
        EXPECT_EQ(std::exchange(counter.Count, 0), playing);
        Time::SetScale(0);
        RunFor(1s);
        EXPECT_EQ(std::exchange(counter.Count, 0), paused);
        Time::SetScale(1);
        // Without this the old routine would go on counting during the next case.
        task.Stop();
    }
}

TEST_F(RoutineTest, DeactivationEndsRoutinesForGoodButNotDelayedCalls) {
    const Task task = counter.Start(counter.Nested());
    // Disabling the component does not stop its routine, which counts 1 after a second.
    // Deactivating the object at 1.5 seconds ends it before its second count.
    counter.SetEnabled(false);
    RunFor(1.5s);
    EXPECT_EQ(counter.Count, 1);

    // Calls come after 0.5 seconds and then every second, so at 0.5 and 1.5. They bring the count
    // from 1 to 3 although the object is inactive for the first of them.
    counter.Every(0.5f, 1, &Counter::Increment);
    counter.Object().SetActive(false);
    RunFor(1s);
    counter.Object().SetActive(true);
    RunFor(1s);
    EXPECT_FALSE(task.IsRunning());
    EXPECT_EQ(counter.Count, 3);

    counter.CancelCalls(&Counter::Increment);
    RunFor(2s);
    EXPECT_EQ(counter.Count, 3);
}

TEST_F(RoutineTest, RoutinesNestStopThemselvesAndFailAlone) {
    counter.Start(counter.Throw());
    counter.Start(counter.Nested());
    RunFor(2.1s);
    // The routine that fails in the first frame must not disturb the nested one, which needs two
    // waits of a second each.
    EXPECT_EQ(std::exchange(counter.Count, 0), 102);
    EXPECT_EQ(TakeErrors("Counter on 'counter': broken"), 1);

    counter.Start(counter.StopEverythingAndBeginAnew());
    RunFor(2s);
    EXPECT_EQ(counter.Count, 1);
}

}
