#pragma once

#include <cstdint>

// The game's clocks, in seconds. The date and the time of day are in engine/platform/WallClock.h.
namespace Engine::Time {

/// The length of a physics step, whatever the time scale.
inline constexpr float Step = 0.02f;
/// A longer frame counts as this long.
inline constexpr float LongestFrame = 0.1f;

/// Game time since the run began; inside a physics step, that step's.
float Now();
/// Game time of this frame, exactly 0 while paused; inside a physics step, `Step`.
float Delta();
float SinceSceneLoad();
/// The game time of the latest physics step.
float PhysicsNow();
bool InPhysicsStep();
/// How far this frame lies between the last physics step and the next, 0..1.
float StepFraction();

/// Real time since the run began, as of this frame. It goes on while paused.
float UnscaledNow();
float UnscaledDelta();
/// Counts paused frames too.
std::int64_t FrameCount();

float Scale();
/// Takes effect from the next frame, except that 0 also ends this frame's physics steps.
void SetScale(float scale);

}
