#pragma once

#include "engine/render/Assets.h"
#include "game/Game.h"

namespace Engine {
class Image;
}

namespace Game {

struct GifImage {
    SpritePtr Frame;
    float Delay = 0;  ///< Real seconds.
};

/// Shows sprites in turn, also while the game is paused.
class GifAnimator : public Component {
public:
    Ref<Image> m_TargetImage;
    std::vector<GifImage> m_Images;

protected:
    void OnActivated() override { Start(Play()); }
    void OnDeactivated() override { StopAllRoutines(); }

private:
    Routine Play();
};

}
