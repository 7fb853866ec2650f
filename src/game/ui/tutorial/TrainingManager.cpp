/*
 * Queues tutorial hints and shows them one at a time. A tracker added to each watched control
 * reports its appearance, which puts the matching hint in the queue. OnFrame starts the front hint
 * once the pause between hints is over, and from then on keeps the pointers on its control. A hint
 * ends through its own EndTraining, which calls back to TrainingEnd to store its name, hide the
 * panel and restart the pause. Finished names live in the profile and in a static list that
 * StartTraining checks.
 */
#include "game/ui/tutorial/TrainingManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "game/core/profile/BaseProfile.h"
#include "game/ui/BackButton.h"
#include "game/ui/tutorial/TrainingBase.h"

namespace Game {

namespace {

constexpr float OffSceneDelay = 0.5f;  ///< Real seconds.

// A control without an image clears the sprite, so the picture of the previous hint's control does
// not linger.
void CopyLook(Ref<Image> from, Image& to) {
    to.Sprite = from ? from->Sprite : nullptr;
    to.KeepsAspect = !from || from->KeepsAspect;
    to.Type = from ? from->Type : ImageType::Simple;
}

}

void TrainingObjectTracker::OnActivated() {
    if (TrainingManager::Instance()) TrainingManager::Instance()->TrackedObjectActivated(*this);
}

void TrainingObjectTracker::OnDestroyed() {
    if (TrainingManager::Instance()) TrainingManager::Instance()->TrackedObjectDestroyed(*this);
}

void TrainingManager::OnCreated() {
    instance = this;
    trainingSkipped = BaseProfile::SkipTraining();
    auto stored = BaseProfile::ResolveArray<std::string>(CompletedTrainingsArrayName);
    // An empty stored list leaves the names already in memory alone.
    if (!stored.empty()) completedTrainings = std::move(stored);
}

void TrainingManager::OnDestroyed() {
    // If the manager goes while a hint is showing, TrainingEnd may not run, so the back buttons
    // are released here.
    if (holdsBackButtons) BackButton::ChangeBackButtonsStatus(true);
}

void TrainingManager::ClearCompletedTrainingsInfo() {
    BaseProfile::ClearArray(CompletedTrainingsArrayName);
    ClearLocalCompletedTrainingsInfo();
}

void TrainingManager::WatchListedControls() {
    for (const Ref<TrainingBase>& training : StartTrainings) {
        // Start hints are queued without waiting for their control to appear, and are watched as
        // well, so that they can be queued again later.
        AddTrainingInQueue(training);
        WatchedAtObject(training->ObjectForActive->Object(), *training);
    }
    for (const Ref<TrainingBase>& training : OnActiveTrainings) {
        WatchedAtObject(training->ObjectForActive->Object(), *training);
    }
}

void TrainingManager::WatchedAtObject(SceneObject& control, TrainingBase& training) {
    // A control has one hint: the first to be registered stays, and a second tracker is never
    // added.
    if (trackedObjects.contains(control.Id())) return;
    // In this order, a control that is on screen already waits for its next appearance.
    control.Add<TrainingObjectTracker>();
    trackedObjects[control.Id()] = training;
}

void TrainingManager::InitOffSceneTraining(TrainingBase& training) {
    SceneObject& control = training.ObjectForActive->Object();
    WatchedAtObject(control, training);
    Start(ReportIfShown(control));
}

Routine TrainingManager::ReportIfShown(Ref<SceneObject> control) {
    co_await RealSeconds(OffSceneDelay);
    // Stands in for the activation that a control already on screen does not report. The control
    // may have been destroyed or hidden during the wait.
    if (control && control->IsActive()) TrackedObjectActivated(*control->Get<TrainingObjectTracker>());
}

void TrainingManager::TrackedObjectActivated(const TrainingObjectTracker& tracker) {
    const auto tracked = trackedObjects.find(tracker.Object().Id());
    if (trainingSkipped || tracked == trackedObjects.end()) return;
    // The appearance restarts the pause: with 2 seconds between hints, a control that appears at
    // 10 lets no hint start before 12.
    lastTrainingEndTime = Time::UnscaledNow();
    AddTrainingInQueue(tracked->second);
}

void TrainingManager::TrackedObjectDestroyed(const TrainingObjectTracker& tracker) {
    // Takes the entry out of the map and keeps it just long enough to remove its hint from the
    // queue too.
    if (const auto tracked = trackedObjects.extract(tracker.Object().Id()))
        std::erase(trainingsQueue, tracked.mapped());
}

void TrainingManager::AddTrainingInQueue(Ref<TrainingBase> training) {
    if (std::ranges::find(trainingsQueue, training) == trainingsQueue.end()) trainingsQueue.push_back(training);
}

void TrainingManager::OnFrame() {
    if (currentTraining) return FrameControl(*currentTraining);
    if (trainingSkipped || trainingsQueue.empty()) return;
    if (Time::UnscaledNow() - lastTrainingEndTime >= TimeBetweenTrainings) StartTraining(trainingsQueue.front());
}

void TrainingManager::StartTraining(Ref<TrainingBase> training) {
    const bool finished = std::ranges::find(*completedTrainings, training->TrainingName) != completedTrainings->end();
    // Finished hints are dropped here, not when they are queued. One whose control is hidden is
    // dropped as well, and returns to the queue when the control next appears.
    if (finished || !training->ObjectForActive->Object().IsActive()) {
        std::erase(trainingsQueue, training);
        return;
    }

    currentTraining = training;
    TrainingPanel->SetActive(true);
    training->Object().SetActive(true);
    MessageText->Text = training->ObjectDescription;
    ToContinueMessageText->Text = training->GetContinueMessage();
    // Placed at once, so that the pointers do not wait for the next OnFrame to leave the last
    // control. The line after it needs at least one pointer, with an image.
    FrameControl(*training);
    CopyLook(training->ObjectForActive->Object().Get<Image>(), *Pointers.front()->Object().Get<Image>());

    training->StartTraining();
    BackButton::ChangeBackButtonsStatus(false);
    holdsBackButtons = true;
}

/// Done in every frame, since the window may be resized and a stick may move.
void TrainingManager::FrameControl(const TrainingBase& training) {
    // Once the control is destroyed the pointers stay where they were.
    if (!training.ObjectForActive) return;
    const Rect control = training.ObjectForActive->ScreenRect();
    for (const Ref<Widget>& pointer : Pointers) {
        SceneObject& frame = pointer->Object();
        // The rectangle is in pixels, so the parent's scale is divided out: 300 pixels at a scale
        // of 1.5 with an extra share of 0.2 give 300 / 1.5 * 1.2 = 240.
        pointer->SetSize(control.Size() / Vec2(frame.Parent()->Scale()) * (1 + training.AdditionalPointerScalling));
        frame.SetPosition(Vec3(control.Center(), 0));
    }
}

void TrainingManager::TrainingEnd() {
    // Emptied first, so a second call for the same hint returns without storing its name twice.
    const Ref<TrainingBase> training = std::exchange(currentTraining, {});
    if (!training) return;
    BaseProfile::StoreLastElementOfArray(training->TrainingName, CompletedTrainingsArrayName);
    completedTrainings->push_back(training->TrainingName);

    std::erase(trainingsQueue, training);
    training->Object().SetActive(false);
    TrainingPanel->SetActive(false);
    lastTrainingEndTime = Time::UnscaledNow();
    BackButton::ChangeBackButtonsStatus(true);
    holdsBackButtons = false;
}

void TrainingManager::ClickOnBlockerPanel() {
    // The hint decides what a tap means: the base type ends, while an input hint ignores it.
    if (currentTraining) currentTraining->ClickOnPanel();
}

void TrainingManager::CompleteThisTraining() {
    if (currentTraining) currentTraining->EndTraining();
}

void TrainingManager::SkipTraining() {
    trainingSkipped = true;
    BaseProfile::SetSkipTraining(true);
    // Ending the open hint resumes a game it had paused and adds its name before the event counts:
    // with three finished and one showing, listeners get 4.
    CompleteThisTraining();
    trainingsQueue.clear();
    (*SkipTrainingEvent)(CompleteTrainingsCount());
}

void TrainingToggle::OnActivated() {
    Object().Get<Toggle>()->SetOn(!BaseProfile::SkipTraining());
}

void TrainingToggle::ToggleAction(bool isChecked) {
    // The profile is written even without a manager, and the next one reads the setting in
    // OnCreated.
    BaseProfile::SetSkipTraining(!isChecked);
    if (isChecked) TrainingManager::ClearCompletedTrainingsInfo();
    if (const Ref<TrainingManager> manager = TrainingManager::Instance()) {
        manager->SetTrainingStatus(isChecked);
        TrainingManager::ClearLocalCompletedTrainingsInfo();
    }
}

}
