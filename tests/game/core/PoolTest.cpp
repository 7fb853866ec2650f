/*
 * Objects are taken from the pool, used and given back, and the tests check what they are told on
 * the way and how the pool's counts change. A recording component notes its callbacks, so their
 * order and the object's state at that moment can be compared in one list. Timed returns and
 * refills are watched by letting the world run. The last two tests cover a repeating timer and a
 * queue that spreads work over frames.
 */
#include "game/core/MainThreadExecuter.h"
#include "game/core/pool/PoolManager.h"
#include "support/WorldTest.h"

namespace Game {
namespace {

using testing::ElementsAre;

struct Pooled : Component, IInitable {
    std::vector<std::string> Story;

    // Each note depends on whether the object is active. The tests expect the plain words, so Init
    // must run after activation and DeInit after deactivation.
    void Init() override { Story.push_back(Object().IsActive() ? "init" : "init while inactive"); }
    void DeInit() override { Story.push_back(Object().IsActive() ? "deinit while active" : "deinit"); }
    void Note(SceneObject&) { Story.push_back("method"); }
};

struct PoolTest : WorldTest {
    PoolManager& pool = SceneObject::Create("Pool").Add<PoolManager>();
    TemplateOf<Pooled> crate{"Crate", [](SceneObject& root) { root.Add<Pooled>(); }};
    Template barrel{"Barrel", [](SceneObject&) {}};
};

TEST_F(PoolTest, AnObjectIsPlacedToldAndHandedOutAgain) {
    Pooled& taken = pool.GetFromPool(crate, {1, 2, 3});
    EXPECT_THAT(taken.Object().Position(), IsNear({1, 2, 3}));
    EXPECT_FALSE(taken.Object().Parent());

    pool.AddBeforeReturnEvent(taken, {&taken, &Pooled::Note});
    // Adding the same method to the same object twice still gives one call per return.
    pool.AddBeforeReturnEvent(taken, {&taken, &Pooled::Note});
    // A callback that throws is logged, and the remaining ones and the return itself go on.
    pool.AddBeforeReturnEvent(taken, [](SceneObject&) { Fail("broken callback"); });
    // Callbacks run from the newest to the oldest, so this one comes first. It returns the object
    // while its return is already under way, which must not cause a second round.
    pool.AddBeforeReturnEvent(taken, [&](SceneObject& object) {
        taken.Story.push_back("newest");
        pool.ReturnToPool(object);
    });
    EXPECT_TRUE(pool.ReturnToPool(taken));
    // Returning an object that is already back is accepted and has no further effect.
    EXPECT_TRUE(pool.ReturnToPool(taken));
    EXPECT_EQ(TakeErrors("broken callback"), 1);
    EXPECT_EQ(pool.ItemInUseCount, 0);
    // Callbacks can be added only while the object is in use.
    EXPECT_FALSE(pool.AddBeforeReturnEvent(taken, {&taken, &Pooled::Note}));

    EXPECT_EQ(&pool.GetFromPool(crate), &taken);
    pool.ReturnToPool(taken);
    // The second take shows no method or newest entry, so callbacks last for one take only.
    EXPECT_THAT(taken.Story, ElementsAre("init", "newest", "method", "deinit", "init", "deinit"));
    EXPECT_FALSE(pool.ReturnToPool(SceneObject::Create("Stranger")));
}

TEST_F(PoolTest, ADelayedReturnBelongsToOneTake) {
    SceneObject& object = pool.GetFromPool(barrel);
    // This delay belongs to the first take, which ends on the next line. It must not carry over to
    // the second take of the same object.
    pool.ReturnToPoolWithDelay(object, 1);
    pool.ReturnToPool(object);
    ASSERT_EQ(&pool.GetFromPool(barrel), &object);
    pool.ReturnToPoolWithDelay(object, 2);

    // At 1.5 s the old delay would have run out, yet the object is still in use. The new delay of
    // 2 s ends before 2.1 s.
    RunFor(1.5s);
    EXPECT_TRUE(object.IsActive());
    RunFor(0.6s);
    EXPECT_FALSE(object.IsActive());
}

TEST_F(PoolTest, AFullPoolRefusesTakesAndDoesNotHoldUpOtherRefills) {
    pool.InitPoolingPrefab(crate, 1);
    pool.GetConfig(crate)->MaximumCount = 1;
    pool.GetFromPool(crate);
    // The single crate allowed is in use, so another take throws and leaves a warning.
    EXPECT_THROW(pool.GetFromPool(crate), std::runtime_error);
    EXPECT_THAT(Warnings(), ElementsAre("PoolManager: pool, named Crate exceed maximum object count 1"));

    pool.GetFromPool(barrel);
    pool.GetFromPool(barrel);
    RunFor(0.7s);
    // One crate, two barrels in use and the first spare barrel. Spares arrive over time until
    // there are three, and the full crate pool doesn't block them.
    EXPECT_EQ(pool.TotalItemsCount, 1 + 2 + 1);
    RunFor(5s);
    EXPECT_EQ(pool.TotalItemsCount, 1 + 2 + 3);
}

TEST_F(PoolTest, TheTakenObjectsAreListedByTakeAndOneDestroyedUnreturnedStaysListed) {
    SceneObject& again = pool.GetFromPool(crate).Object();
    pool.ReturnToPool(again);
    ASSERT_EQ(&pool.GetFromPool(crate).Object(), &again);
    SceneObject& lost = pool.GetFromPool(barrel);
    pool.ReturnToPool(pool.GetFromPool(barrel));
    // The object is destroyed without being returned, so its entry stays with an empty reference
    // but keeps its pool name and its take.
    lost.DestroyNow();

    std::vector<std::tuple<bool, std::string, int>> listed;
    pool.VisitItemsInUse([&](const PoolManager::ItemInUse& item) {
        listed.emplace_back(static_cast<bool>(item.Object), item.Pool, item.Take);
    });
    // The crate was taken twice and shows take 2. The barrel that was returned isn't listed.
    EXPECT_THAT(listed, testing::UnorderedElementsAre(std::tuple(true, "Crate", 2), std::tuple(false, "Barrel", 1)));
}

TEST_F(PoolTest, ATimerFiresAtOnceAndThenWithoutDrift) {
    FramesPerSecond = 16;
    std::vector<int> firings;
    int step = 0;
    // The period is two and a half frames. Due moments at 0, 2.5, 5, 7.5 and 10 fall on steps 0,
    // 3, 5, 8 and 10; restarting the wait at each firing would drift later.
    SlowUpdateProc timer([&] { firings.push_back(step); }, 2.5f / 16);
    for (; step < 11; ++step) {
        RunFrames();
        timer.ProceedOnFixedUpdate();
    }
    EXPECT_THAT(firings, ElementsAre(0, 3, 5, 8, 10));
}

TEST_F(PoolTest, TheQueueRunsFiveItemsAFrameAndOutlivesAFailure) {
    MainThreadExecuter& queue = SceneObject::Create("Queue").Add<MainThreadExecuter>();
    int done = 0;
    for (int i = 0; i < 12; ++i) queue.Run([&, i] { i == 6 ? Fail("broken item") : void(++done); });

    std::vector<int> byFrame;
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames();
        byFrame.push_back(done);
    }
    // Items 0 to 4 run first. In the second frame item 5 succeeds and item 6 fails, which ends
    // that frame's work; the failed item isn't tried again, and items 7 to 11 run in the third.
    EXPECT_THAT(byFrame, ElementsAre(5, 6, 11));
    EXPECT_EQ(TakeErrors("broken item"), 1);
}

}
}
