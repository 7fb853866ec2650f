/*
 * Holds one shared projector over the marked point and makes its ring pulse by narrowing the field
 * of view twice within AnimTimeout.
 */
#include "game/combat/effects/RTSProjector.h"

#include "engine/render/sprites/GroundMarks.h"

namespace Game {

void RTSProjector::OnCreated() {
    instance = this;
    projector = Object().Get<GroundProjector>();
}

void RTSProjector::Project(Vec3 pos, Color color) {
    projector->Tint = color;
    projector->FieldOfView = FovMax;
    Enable();
    timeout = AnimTimeout;
    Object().SetPosition(pos + Axis::Up * Distance);
}

void RTSProjector::Enable() {
    projector->SetEnabled(true);
}

void RTSProjector::Disable() {
    projector->SetEnabled(false);
}

void RTSProjector::OnFrame() {
    timeout -= Time::Delta();
    // Each half of the time runs from FovMax down to FovMin: with 0.75 left the view is halfway,
    // and at 0.5 it is back at FovMax. Once time is up, 1 keeps it at FovMax until Disable hides
    // it.
    const float left = timeout > 0 ? timeout / AnimTimeout : 1;
    const float leftOfPulse = left > 0.5f ? left - 0.5f : left;
    projector->FieldOfView = Lerp(FovMin, FovMax, 2 * leftOfPulse);
}

}
