#pragma once

#include <memory>

#include "engine/animation/AnimationAssets.h"
#include "engine/scene/Component.h"

namespace Engine {

class Rig;

/// Plays one clip at a time, without a graph. Disabling it pauses the clip; root motion is not applied.
class ClipPlayer : public Component {
public:
    ClipPtr Clip;
    AvatarPtr Skeleton;  ///< Needed when the clips name joints.
    bool PlaysOnStart = true;
    float Speed = 1;

    ClipPlayer();
    explicit ClipPlayer(ClipPtr clip);
    ~ClipPlayer() override;

    /// Starts `Clip` from its beginning. A looping clip goes on until it is stopped.
    void Play();
    void Play(ClipPtr clip);

    /// Plays a single pass, even of a looping clip.
    void PlayOnce(ClipPtr clip);

    void Stop() { playing = nullptr; }
    bool IsPlaying() const { return playing != nullptr; }

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    std::unique_ptr<Rig> rig;
    ClipPtr playing;
    float phase = 0;
    bool once = false;
};

}
