/*
 * Runs the benchmark scene with scripted scores and checks which quality level it settles on.
 * LevelFor starts a fresh world, swaps the scene's own tests for FixedScore components, loads the
 * scene and reads the level once detection has finished.
 */
#include "content/scenes/GameScenes.h"
#include "engine/platform/Device.h"
#include "game/core/benchmark/PerformanceDetecting.h"
#include "game/core/benchmark/PerformanceDetectingManager.h"
#include "game/core/benchmark/PerformanceTests.h"
#include "game/core/flow/LoadSceneController.h"
#include "game/core/quality/QualityManager.h"
#include "support/WorldTest.h"

using namespace Game;

namespace {

/// Reports its score in the frame after it was begun.
struct FixedScore : PerformanceTest {
    explicit FixedScore(float score) { Result = score; }
    void Init() override { After(0, &FixedScore::EndTesting); }
    void EndTesting() override { CallEndTestingEvent(Result, *this); }
};

class Benchmark : public WorldTest {
protected:
    /// Runs the real scene with one group for each score.
    int LevelFor(const std::vector<float>& scores, int megabytes = 4096) {
        Restart();
        Device::Current().MemoryMegabytes = megabytes;
        Content::SetUpGame();
        // The builder holds scores by reference, so the scene has to be loaded before this call
        // returns.
        Scenes::Define("Scored", [&](Scene& scene) {
            Content::BuildBenchmarkScene(scene);
            PerformanceDetecting& benchmark = *scene.Get<PerformanceDetecting>();
            // A delay far longer than the ten frames run below keeps the menu from replacing the
            // scene before the level is read.
            benchmark.MainMenuLoader->Delay = 60;
            benchmark.TestGroups.clear();
            for (float score : scores)
                benchmark.TestGroups.push_back({"", {benchmark.Object().Add<FixedScore>(score)}});
        });
        Scenes::Load("Scored");
        RunFrames(10);
        EXPECT_TRUE(PerformanceDetectingManager::IsDetected());
        return QualityManager::QualityLevel();
    }
};

TEST_F(Benchmark, TheMeanScoreChoosesTheLevel) {
    EXPECT_EQ(LevelFor({100, 92}), 9);
    EXPECT_EQ(LevelFor({95}), 8);
    // The mean of 55 gives 7. The level does not simply rise with the score: 50 gives 6, yet 15
    // gives 8.
    EXPECT_EQ(LevelFor({100, 10}), 7);
    EXPECT_EQ(LevelFor({50}), 6);
    EXPECT_EQ(LevelFor({40, 100, 100}), 6) << "a poor first group ends the run";
    EXPECT_EQ(LevelFor({15}), 8);
    EXPECT_EQ(LevelFor({60}, 512), 8);
}

}
