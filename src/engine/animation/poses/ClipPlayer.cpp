/*
 * Advances a single clip by phase, counted in passes, poses the rig and then raises the events
 * that were passed. Every start goes through Play with a clip, which resets the phase and the
 * single-pass flag. An empty playing pointer means stopped.
 */
#include "engine/animation/poses/ClipPlayer.h"

#include "engine/animation/Rig.h"
#include "engine/scene/time/Time.h"

namespace Engine {

ClipPlayer::ClipPlayer() = default;
ClipPlayer::ClipPlayer(ClipPtr clip) : Clip(std::move(clip)) {}
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::Play() {
    Play(Clip);
}

void ClipPlayer::Play(ClipPtr clip) {
    if (rig) rig->ForgetClips();
    playing = std::move(clip);
    phase = 0;
    once = playing && !playing->Loops;
}

void ClipPlayer::PlayOnce(ClipPtr clip) {
    Play(std::move(clip));
    // Has to follow Play, which sets the flag from the clip's own looping.
    once = true;
}

void ClipPlayer::OnStarted() {
    if (PlaysOnStart && !playing) Play();
}

void ClipPlayer::OnFrame() {
    // This copy keeps the clip and its events alive when Stop or an event handler replaces the
    // playing one.
    const ClipPtr clip = playing;
    if (!clip) return;
    if (!rig) rig = std::make_unique<Rig>(Object(), Skeleton);

    const float lastPhase = phase;
    phase += Time::Delta() * Speed / clip->Length;
    const bool ends = once && phase >= 1;
    if (ends) {
        phase = 1;
        // Stops before the events are raised, so a handler can start the next clip without it
        // being cancelled here.
        Stop();
    }
    rig->Apply(*clip, ends ? clip->Length : clip->TimeAt(phase));

    std::vector<const ClipEvent*> events;
    clip->EventsBetween(lastPhase, phase, events);
    for (const ClipEvent* event : events) event->Raise(Object());
}

}
