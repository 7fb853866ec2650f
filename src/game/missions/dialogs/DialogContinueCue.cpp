/*
 * Sets the icon's alpha and scale late in each frame from the state of the line.
 */
#include "game/missions/dialogs/DialogContinueCue.h"

#include "engine/ui/Graphic.h"
#include "game/missions/dialogs/DialogManager.h"

namespace Game {

void DialogContinueCue::OnStarted() {
    if (Icon) fullAlpha = Icon->Tint.A;
}

void DialogContinueCue::OnLateFrame() {
    if (!Icon || !Dialogs) return;
    const bool waiting = Dialogs->ReplicaFinished();
    Icon->Tint.A = waiting ? fullAlpha : fullAlpha * TypingAlpha;
    // Swings between 0 and 1, so a BeatScale of 0.1 takes the scale from 1 to 1.1 and back.
    const float beat = waiting ? 0.5f - 0.5f * std::cos(Time::UnscaledNow() * BeatsPerSecond * 2 * Pi) : 0;
    Icon->Object().SetLocalScale(Vec3(1 + BeatScale * beat));
}

}
