/*
 * Sets the sky's angle straight from the game clock, a full turn taking about 17 minutes.
 */
#include "game/core/SkyboxRotate.h"

#include "engine/render/RenderSettings.h"

namespace Game {

void SkyboxRotate::OnPhysicsStep() {
    constexpr float DegreesPerSecond = 0.35f;
    RenderSettings::Current().Sky->SetFloat("_Rotation", Time::Now() * DegreesPerSecond);
}

}
