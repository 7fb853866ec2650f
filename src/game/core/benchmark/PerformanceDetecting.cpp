/*
 * Turns the scores of the test groups into a quality level, then opens the main menu.
 * StartTestGrop starts the group at index, the tests report to EndTest, and EndTest moves on until
 * no group is left or the mean falls below ResultToMidQuality; Conclude then applies the outcome.
 * The progress bar runs beside this on its own estimate in detectingTime and decides nothing.
 */
#include "game/core/benchmark/PerformanceDetecting.h"

#include "engine/platform/Device.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Label.h"
#include "game/core/benchmark/PerformanceDetectingManager.h"
#include "game/core/benchmark/PerformanceTests.h"
#include "game/core/flow/LoadSceneController.h"
#include "game/core/quality/QualityManager.h"
#include "game/progression/ads/AdsManager.h"

namespace Game {

void PerformanceDetecting::Init() {
    startTesting = true;
    Test->Text = std::to_string(Device::Current().MemoryMegabytes);
    if (MinimumRequirements()) return Conclude(0);

    detectingTime = 0;
    // A group lasts as long as its longest test, and the groups add up: tests of 3 and 5 seconds,
    // then a group of 4, make 5 + 4 = 9.
    for (const TestGroup& group : TestGroups) {
        float longest = 0;
        for (const Ref<PerformanceTest>& test : group.PerformanceTests)
            longest = std::max(longest, test->DetectingTime);
        detectingTime += longest;
    }
    ProgressBar->SetMax(detectingTime);
    index = 0;
    StartTestGrop();
}

bool PerformanceDetecting::MinimumRequirements() const {
    return MinRam > Device::Current().MemoryMegabytes;
}

void PerformanceDetecting::StartTestGrop() {
    // Before the first result CalcResult is not a number, which compares as less than nothing, so
    // the first group does start.
    if (index >= TestGroups.size() || CalcResult() < ResultToMidQuality) return Conclude(CalcResult());
    for (const Ref<PerformanceTest>& test : TestGroups[index].PerformanceTests) {
        test->Init();
        test->EndTestingEvent.Subscribe(this, &PerformanceDetecting::EndTest);
    }
}

void PerformanceDetecting::EndTest(float result, PerformanceTest& test) {
    // Tests of an abandoned group may still report after the conclusion.
    if (testEnd) return;
    if (!test.IsNotReturnResults) {
        // A test that reports again replaces its score, so it weighs once in the mean.
        std::erase_if(testResults, [&](const auto& entry) { return entry.first == &test; });
        testResults.emplace_back(test, result);
    }
    // The reporting test already counts as ended, because CallEndTestingEvent sets IsEnd before it
    // raises the event.
    const bool groupOver =
        std::ranges::all_of(TestGroups[index].PerformanceTests, [](auto other) { return other->IsEnd; });
    // On a poor mean the group is left unfinished; StartTestGrop sees the same mean and concludes.
    if (groupOver || CalcResult() < ResultToMidQuality) {
        ++index;
        StartTestGrop();
    }
}

float PerformanceDetecting::CalcResult() const {
    float sum = 0;
    for (const auto& [test, result] : testResults) sum += result;
    return testResults.empty() ? std::numeric_limits<float>::quiet_NaN() : sum / static_cast<float>(testResults.size());
}

// The bounds are exclusive: with the defaults 70 gives the middle level and 70.5 the high one. Not
// a number fails each comparison and reaches the last return.
int PerformanceDetecting::LevelFor(float result) const {
    if (result > ResultToUltraQuality) return QualityManager::UltraQualityLevelIndex;
    if (result > ResultToHighQuality) return QualityManager::HighQualityLevelIndex;
    if (result > ResultToMidQuality) return QualityManager::MidQualityLevelIndex;
    if (result > ResultToLowQuality) return QualityManager::LowQualityLevelIndex;
    // So poor a score, or none, says more about the measurement than about the device.
    return QualityManager::HighQualityLevelIndex;
}

void PerformanceDetecting::Conclude(float result) {
    testEnd = true;
    detectingTime = 0;
    QualityManager::ChangeQuality(LevelFor(result), false);
    PerformanceDetectingManager::MarkDetected();
    ResultPanel->SetActive(false);
    MainMenuLoader->Load();
}

void PerformanceDetecting::OnPhysicsStep() {
    if (startTesting) ShowProgress();
}

void PerformanceDetecting::ShowProgress() {
    detectingTime -= Time::Step;
    // With a maximum of 9 and 6 seconds left this is 1 - 6 / 9, shown as 33%. Tests that outlast
    // the estimate leave it at 1.
    const float fraction = detectingTime > 0 ? 1 - detectingTime / ProgressBar->Max() : 1;
    ProgressBar->SetValue(ProgressBar->Max() * fraction);
    ProgressText->Text = detectingTime > 0 ? fmt::format("{}%", ToInt(fraction * 100)) : "100%";
    if (detectingTime <= 0) ProgressBar->Object().SetActive(false);
}

void PerformanceDetecting::PlayAnyway() {
    ResultPanel->SetActive(false);
    PerformanceDetectingManager::MarkDetected();
    AdsManager::ShowFullscreenAd();
    MainMenuLoader->Load();
}

void PerformanceDetecting::PlayBonusGame() {
    ResultPanel->SetActive(false);
    AdsManager::ShowFullscreenAd();
    BonusGameLoader->Load();
}

void PerformanceDetecting::OnActivated() {
    if (IsDebug) DevOverlay::OnActivated();
}

void PerformanceDetecting::OnDevGui() {
    constexpr float LineHeight = 60;
    DevGui::BoxAt({15, LineHeight}, {500, 200}, Colors::Grey);
    float top = 0;
    for (const std::string& line : {fmt::format("Result: {}", CalcResult()),
                                    fmt::format("Test ended: {}", testResults.size()), "RAM: " + Test->Text}) {
        top += LineHeight;
        // The slightly larger black copy goes first and shows as an edge behind the second.
        DevGui::TextAt({20, top}, line, LineHeight + 2, Colors::Black);
        DevGui::TextAt({22, top}, line, LineHeight);
    }
}

}
