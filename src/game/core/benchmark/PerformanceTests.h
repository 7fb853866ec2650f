#pragma once

#include <deque>

#include "game/Game.h"

namespace Game {

/// One measurement of the device. A score of 100 is as good as the game needs.
class PerformanceTest : public Component {
public:
    using CalcOfResults = Event<float, PerformanceTest&>;

    bool IsEnd = false;
    bool IsNotReturnResults = false;  ///< It only makes load for the others.
    float DetectingTime = 0;          ///< Seconds.
    CalcOfResults EndTestingEvent;

    virtual void Init() = 0;
    virtual float GetResult() const { return Result; }
    virtual void EndTesting() = 0;

protected:
    void CallEndTestingEvent(float result, PerformanceTest& test) {
        IsEnd = true;
        EndTestingEvent(result, test);
    }

    float Result = 0;
};

/// Times a fixed amount of text matching in each physics step.
class CPUTest : public PerformanceTest {
public:
    float count = 100;

    void Init() override;
    void EndTesting() override;

protected:
    void OnPhysicsStep() override;

private:
    static constexpr float point = 0.27f;  ///< Rounds of work per unit of `count`.

    bool isInit = false;
    float timer = 0;
    std::vector<double> results;  ///< Milliseconds.
};

class FpsTest : public PerformanceTest {
public:
    float MaxFps = 58;  ///< Scores 100.

    void Init() override;
    void EndTesting() override;

protected:
    void OnFrame() override;

private:
    bool isInit = false;
    float timer = 0;
    int fpsCounter = 0;
};

/// Fills the view with objects while the frame rate is measured.
class InstantiateTest : public PerformanceTest {
public:
    std::vector<Template> InstantiateObjects;
    std::vector<Ref<SceneObject>> InstantiatePoints;
    float MaxObjectOnScene = 0;
    float InstantiateObjectsCount = 0;

    void Init() override;
    void EndTesting() override;

protected:
    void OnPhysicsStep() override;

private:
    void MakeObject();

    float timer = 0;
    float Counter = 0;  ///< Objects a step.
    int count = 0;
    std::deque<Ref<SceneObject>> ObjectsInScene;
};

}
