#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

namespace Content {

enum class EngineVoice { Smooth, Buzzy, Diesel, Snarling, Revving, Thumping };

namespace VehicleSounds {

using Engine::AudioClipPtr;

/// One loop for each of the lowest gears. They idle at a pitch of 0.4.
const std::vector<AudioClipPtr>& EngineLoops(EngineVoice voice);
const AudioClipPtr& GearShift();
const AudioClipPtr& Screech();
const AudioClipPtr& Siren();
/// A helicopter's blades, engine and tail rotor at full speed; slower blades play it at a lower pitch.
const AudioClipPtr& RotorLoop();

}

}
