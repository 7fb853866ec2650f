/*
 * Pauses the game for a hint and resumes it at the end, or, for an input hint, leaves it running
 * and adds up how long the controls are used.
 */
#include "game/ui/tutorial/TrainingBase.h"

#include "game/core/GameplayUtils.h"
#include "game/input/Controls.h"
#include "game/ui/tutorial/TrainingManager.h"

namespace Game {

void TrainingBase::StartTraining() {
    // Remembers whether this hint did the pausing, so that a game already paused stays paused
    // afterwards.
    timeWasFreezed = !GameplayUtils::OnPause();
    if (timeWasFreezed) GameplayUtils::PauseGame();
}

void TrainingBase::EndTraining() {
    if (std::exchange(timeWasFreezed, false)) GameplayUtils::ResumeGame();
    TrainingManager::Instance()->TrainingEnd();
}

bool TrainingInput::CheckUsedAxis(std::string_view axisName, bool canBeNegative, bool isButton) {
    if (isButton) return Controls::GetButton(axisName);
    const float value = Controls::GetAxis(axisName);
    return canBeNegative ? value != 0 : value > 0;
}

void TrainingInput::OnFrame() {
    for (TestAxis& test : TestableAxis) {
        if (CheckUsedAxis(test.AxisName, test.CanBeNegative, test.IsButton)) test.CurrentHoldTime += Time::Delta();
    }
    // An empty list counts as complete, so such a hint ends in its first frame.
    if (std::ranges::all_of(TestableAxis, &TestAxis::TestComplete)) EndTraining();
}

void TrainingInput::EndTraining() {
    // Cleared so that the hint starts from zero if it is shown again.
    for (TestAxis& test : TestableAxis) test.CurrentHoldTime = 0;
    TrainingBase::EndTraining();
}

void TrainingOffSceneObject::OnStarted() {
    TrainingManager::Instance()->InitOffSceneTraining(*this);
}

}
