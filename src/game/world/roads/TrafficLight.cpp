/*
 * Runs a light up its list of phases and back down, in a cycle tied to the game clock. OnCreated
 * prepares the durations, OnActivated works out from the time which phase is due, and the physics
 * step then moves on whenever the current phase has run out. NextSignal steps through colour
 * values while CalculateCurrentColor walks list positions, so the two agree only if the list runs
 * from red upwards without gaps.
 */
#include "game/world/roads/TrafficLight.h"

#include <algorithm>

namespace Game {
namespace {

void Switch(const TrafficLight::LightObjects& entry, bool on) {
    for (const Ref<SceneObject>& object : entry.Objects) object->SetActive(on);
}

}

void TrafficLight::OnCreated() {
    if (LightAndObjects.empty()) Fail("A traffic light has no phases");
    // The end phases are lit twice in a row, once on each side of the turn.
    LightAndObjects.front().ActiveTime /= 2;
    // Times of 10, 2 and 8 become 5, 2 and 4, so one sweep lasts 11 seconds.
    LightAndObjects.back().ActiveTime /= 2;
    for (const LightObjects& entry : LightAndObjects) {
        cycleTime += entry.ActiveTime;
        Switch(entry, false);
    }
}

void TrafficLight::OnActivated() {
    const float now = Time::Now();
    const bool evenCycle = FloorToInt(now / cycleTime) % 2 == 0;
    float timeLeft = 0;
    ActivateLight(CalculateCurrentColor(Repeat(now, cycleTime), evenCycle, timeLeft, redPhase));
    // ActivateLight has just set the full length of the phase, so the remaining time must be
    // stored after it.
    currentSignalLength = timeLeft;
}

void TrafficLight::OnPhysicsStep() {
    if (Time::Now() >= lastSignalChangeTime + currentSignalLength) NextSignal();
}

void TrafficLight::NextSignal() {
    const int next = CalculateNextLightIndex();
    if (next >= 0 && next < std::ssize(LightAndObjects)) return ActivateLight(static_cast<TrafficLightColor>(next));
    // Past either end only the direction turns: the same light stays lit for its second half.
    redPhase = !redPhase;
    lastSignalChangeTime = Time::Now();
    currentSignalLength = ActiveTimeOf(currentTrafficLight);
}

void TrafficLight::ActivateLight(TrafficLightColor color) {
    SetLightObjectsStatus(currentTrafficLight, false);
    SetLightObjectsStatus(color, true);
    currentSignalLength = ActiveTimeOf(color);
    currentTrafficLight = color;
    lastSignalChangeTime = Time::Now();
}

void TrafficLight::SetLightObjectsStatus(TrafficLightColor color, bool on) {
    if (const LightObjects* entry = EntryOf(color)) Switch(*entry, on);
}

const TrafficLight::LightObjects* TrafficLight::EntryOf(TrafficLightColor color) const {
    const auto entry = std::ranges::find(LightAndObjects, color, &LightObjects::TrafficLight);
    return entry != LightAndObjects.end() ? &*entry : nullptr;
}

float TrafficLight::ActiveTimeOf(TrafficLightColor color) const {
    const LightObjects* entry = EntryOf(color);
    return entry ? entry->ActiveTime : 0;
}

TrafficLight::TrafficLightColor TrafficLight::CalculateCurrentColor(float phaseTime, bool evenCycle,
                                                                    float& signalLength, bool& rising) const {
    rising = evenCycle == RedFirst;
    TrafficLightColor color = TrafficLightColor::None;
    float end = 0;
    // Rising through 5, 2 and 4 seconds with a phaseTime of 6, end reaches 5 and then 7, which
    // gives the second entry with 1 second left.
    for (size_t i = 0, count = LightAndObjects.size(); i < count && (i == 0 || end <= phaseTime); ++i) {
        const LightObjects& entry = LightAndObjects[rising ? i : count - 1 - i];
        color = entry.TrafficLight;
        end += entry.ActiveTime;
    }
    signalLength = end - phaseTime;
    return color;
}

}
