#pragma once

#include "game/Game.h"

namespace Engine {
class Widget;
}

namespace Game {

/// A hint about one control. It pauses the game until the player taps. Its own object is shown only with it.
class TrainingBase : public Component {
public:
    std::string TrainingName;  ///< Stored once it is finished.
    Ref<Widget> ObjectForActive;
    std::string ObjectDescription;
    float AdditionalPointerScalling = 0;  ///< By what share the frame exceeds the control.

    virtual std::string GetContinueMessage() const { return "Tap anywhere to continue."; }
    virtual void StartTraining();
    virtual void EndTraining();
    virtual void ClickOnPanel() { EndTraining(); }

private:
    bool timeWasFreezed = false;
};

/// A hint that leaves the game running, and ends when the player has used the control for a while.
class TrainingInput : public TrainingBase {
public:
    struct TestAxis {
        std::string AxisName;
        float HoldTime = 2;  ///< Seconds, over any number of presses.
        bool CanBeNegative = false;
        bool IsButton = false;
        float CurrentHoldTime = 0;

        bool TestComplete() const { return CurrentHoldTime >= HoldTime; }
    };

    std::vector<TestAxis> TestableAxis;

    static bool CheckUsedAxis(std::string_view axisName, bool canBeNegative, bool isButton);

    std::string GetContinueMessage() const override { return "Try it yourself to continue"; }
    void StartTraining() override {}
    void EndTraining() override;
    void ClickOnPanel() override {}

protected:
    void OnFrame() override;
};

/// A hint that the manager's lists do not name: it enters itself, so its object must begin active.
class TrainingOffSceneObject : public TrainingBase {
protected:
    void OnStarted() override;
};

}
