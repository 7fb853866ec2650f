/*
 * Animator state hooks that hand the animated object's position to PointSoundManager on entry, one
 * choosing among the configured entries by kind, the other passing its fixed clip.
 */
#include "game/core/sound/AnimationSounds.h"

#include "engine/animation/Animator.h"
#include "game/core/sound/PointSoundManager.h"

namespace Game {

void PlaySoundTypeOnAnimation::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    PointSoundManager::Instance()->PlaySoundAtPoint(animator.Object().Position(), soundType);
}

void PlaySoundOnAnimation::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    PointSoundManager::Instance()->PlayCustomClipAtPoint(animator.Object().Position(), sound);
}

}
