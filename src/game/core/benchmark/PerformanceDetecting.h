#pragma once

#include "engine/ui/DevGui.h"
#include "game/Game.h"

namespace Engine {
class Label;
class Slider;
}

namespace Game {

class LoadSceneController;
class PerformanceTest;

/// The first run's benchmark. It runs groups of tests one after another, gives up as soon as their mean is poor, and
/// turns the mean into a quality level.
class PerformanceDetecting : public DevOverlay {
public:
    /// Its tests run side by side.
    struct TestGroup {
        std::string Name;
        std::vector<Ref<PerformanceTest>> PerformanceTests;
    };

    float ResultToUltraQuality = 95;
    float ResultToHighQuality = 70;
    float ResultToMidQuality = 50;
    float ResultToLowQuality = 20;
    float MinRam = 600;  ///< Megabytes; a device with less is not tested.
    std::vector<TestGroup> TestGroups;
    Ref<SceneObject> ResultPanel;
    Ref<LoadSceneController> MainMenuLoader;
    Ref<LoadSceneController> BonusGameLoader;
    Ref<Slider> ProgressBar;
    Ref<Label> ProgressText;
    Ref<Label> Test;  ///< Shows the memory size.
    bool IsDebug = false;

    void Init();
    /// Whether the device falls short of them.
    bool MinimumRequirements() const;
    /// Not a number before the first result.
    float CalcResult() const;
    void Conclude(float result);

    // The result panel's buttons.
    void PlayAnyway();
    void PlayBonusGame();

protected:
    void OnActivated() override;
    void OnStarted() override { Init(); }
    void OnPhysicsStep() override;
    void OnDevGui() override;

private:
    void StartTestGrop();
    void EndTest(float result, PerformanceTest& test);
    int LevelFor(float result) const;
    void ShowProgress();

    float detectingTime = 0;  ///< Seconds left, by estimate.
    std::size_t index = 0;
    std::vector<std::pair<Ref<PerformanceTest>, float>> testResults;
    bool testEnd = false;
    bool startTesting = false;
};

}
