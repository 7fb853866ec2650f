#pragma once

#include "game/Game.h"

namespace Engine {
class Label;
class Widget;
}

namespace Game {

class TrainingBase;

/// Tells the manager when a watched control appears or is destroyed.
class TrainingObjectTracker : public Component {
protected:
    void OnActivated() override;
    void OnDestroyed() override;
};

/// Shows each tutorial hint once, when its control is on screen, one at a time.
class TrainingManager : public Component {
public:
    using SkipTrainingDelegate = Event<int>;

    static constexpr std::string_view CompletedTrainingsArrayName = "CompletedTrainingsArray";

    /// With the number of finished hints.
    static inline PerRun<SkipTrainingDelegate> SkipTrainingEvent;

    std::vector<Ref<TrainingBase>> StartTrainings;
    std::vector<Ref<TrainingBase>> OnActiveTrainings;  ///< Each waits for its control to appear.
    float TimeToStartTrainings = 0;                    ///< Seconds of game time.
    float TimeBetweenTrainings = 0;                    ///< Real seconds.
    Ref<SceneObject> TrainingPanel;
    Ref<Label> MessageText;
    Ref<Label> ToContinueMessageText;
    std::vector<Ref<Widget>> Pointers;  ///< Laid over the control. The first also takes on its picture.

    /// None in a scene without hints.
    static Ref<TrainingManager> Instance() { return instance; }
    static int CompleteTrainingsCount() { return static_cast<int>(completedTrainings->size()); }
    /// Every hint will show again.
    static void ClearCompletedTrainingsInfo();
    static void ClearLocalCompletedTrainingsInfo() { completedTrainings->clear(); }

    /// For good, until the settings switch hints on again.
    void SkipTraining();
    /// For this scene only.
    void SetTrainingStatus(bool activate) { trainingSkipped = !activate; }
    void ClickOnBlockerPanel();
    void CompleteThisTraining();

    // For the hints and the trackers.
    void InitOffSceneTraining(TrainingBase& training);
    void TrackedObjectActivated(const TrainingObjectTracker& tracker);
    void TrackedObjectDestroyed(const TrainingObjectTracker& tracker);
    void TrainingEnd();

protected:
    void OnCreated() override;
    void OnStarted() override { After(TimeToStartTrainings, &TrainingManager::WatchListedControls); }
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void WatchListedControls();
    void WatchedAtObject(SceneObject& control, TrainingBase& training);
    Routine ReportIfShown(Ref<SceneObject> control);
    void AddTrainingInQueue(Ref<TrainingBase> training);
    void StartTraining(Ref<TrainingBase> training);
    void FrameControl(const TrainingBase& training);

    static inline Ref<TrainingManager> instance;
    static inline PerRun<std::vector<std::string>> completedTrainings;

    std::vector<Ref<TrainingBase>> trainingsQueue;
    std::map<int, Ref<TrainingBase>> trackedObjects;  ///< By the id of the control's object.
    Ref<TrainingBase> currentTraining;
    bool holdsBackButtons = false;
    float lastTrainingEndTime = -Infinity;  ///< Real time; a control's appearance counts too.
    bool trainingSkipped = false;
};

/// Beside a toggle in the settings: switches the hints off, or on and from the beginning.
class TrainingToggle : public Component {
public:
    void ToggleAction(bool isChecked);

protected:
    void OnActivated() override;
};

}
