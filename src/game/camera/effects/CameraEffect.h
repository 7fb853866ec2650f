#pragma once

#include "game/Game.h"

namespace Game {

/// A short motion laid over the camera after its mode has placed it: it fades in, holds and fades out.
class CameraEffect : public Component {
public:
    enum class FadeState { FadeIn, Full, FadeOut };

    bool Loop = false;
    float Length = 1;  ///< Seconds, the fades included.
    float FadeIn = 0.5f;
    float FadeOut = 0.5f;

    void Init();
    void Play();
    void Stop();
    bool Playing() const { return playing; }
    /// Takes it off the manager's list.
    void Delete();
    /// One frame of its timeline.
    void PostUpdate();

protected:
    virtual void OnPlay() {}
    virtual void OnStop() {}
    virtual void OnUpdate() {}

    void OnStarted() override;

    /// Rises to 1 while it fades in, and falls to 0 while it fades out.
    float FadeFactor() const;
    /// Adds to the camera's Euler angles. The mode keeps what the last frame added, so that is taken back first.
    void Deflect(Vec3 angles);

    Ref<SceneObject> camera;
    float timeout = 0;  ///< Seconds since it was played.
    float fadeOutNormalized = 0;
    FadeState fadeState = FadeState::FadeIn;

private:
    float fadeInNormalized = 0;
    Vec3 diff{};
    bool playing = false;
};

}
