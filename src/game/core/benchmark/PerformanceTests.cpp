/*
 * Measures the frame rate and puts load on the scene. FpsTest counts frames until its time is up,
 * while InstantiateTest makes objects until their planned number is reached; both report through
 * CallEndTestingEvent.
 */
#include "game/core/benchmark/PerformanceTests.h"

namespace Game {

namespace {

constexpr float PenaltyPerFailedObject = 10;

}

void FpsTest::Init() {
    isInit = true;
    timer = DetectingTime;
}

void FpsTest::OnFrame() {
    if (!isInit) return;
    timer -= Time::Delta();
    if (timer <= 0) {
        isInit = false;
        EndTesting();
    }
    ++fpsCounter;
}

void FpsTest::EndTesting() {
    // 290 frames in 5 seconds are 58 a second, which at a MaxFps of 58 scores 100; a higher rate
    // scores more.
    Result = fpsCounter / DetectingTime * (100 / MaxFps);
    CallEndTestingEvent(Result, *this);
}

void InstantiateTest::Init() {
    IsEnd = false;
    timer = DetectingTime / InstantiateObjectsCount;
    // 1000 objects in 5 seconds are one per 0.005 s; with a step of 0.02 s that makes 4 a step.
    Counter = timer < Time::Step ? Time::Step / timer : 1;
    count = 0;
}

void InstantiateTest::OnPhysicsStep() {
    if (IsEnd) return;
    if (timer <= 0) {
        for (int i = 0; i < ToInt(Counter); ++i) MakeObject();
    }
    timer -= Time::Step;
    if (count >= InstantiateObjectsCount) EndTesting();
}

void InstantiateTest::MakeObject() {
    // Counted before the attempt, so that failures too bring the test to its end.
    const int number = count++;
    try {
        const SceneObject& point = *Random::Pick(InstantiatePoints);
        SceneObject& made = Random::Pick(InstantiateObjects).Instantiate(point.Position(), point.Rotation());
        made.Name = std::to_string(number);
        ObjectsInScene.push_back(made);
    } catch (const std::exception&) {
        Result -= PenaltyPerFailedObject;
    }
    if (ObjectsInScene.size() <= MaxObjectOnScene) return;
    // The oldest object may already have been destroyed elsewhere.
    if (ObjectsInScene.front()) ObjectsInScene.front()->Destroy();
    ObjectsInScene.pop_front();
}

void InstantiateTest::EndTesting() {
    CallEndTestingEvent(Result, *this);
    Log::Info("{} {}", Object().Name, Result);
}

}
