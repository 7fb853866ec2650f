#pragma once

#include "game/Game.h"

namespace Game {

/// Makes the audio source on its object follow the player's sound volume.
class BaseSoundController : public Component {
public:
    float VolumeEffect = 1;
    bool IsInGameSound = false;  ///< Silent while the game is paused.
    bool IsMusicPlayer = false;  ///< Scaled by the music volume as well.

protected:
    void OnCreated() override;

private:
    void FollowVolume(float value);
};

}
