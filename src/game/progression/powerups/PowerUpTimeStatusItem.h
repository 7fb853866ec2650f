#pragma once

#include "game/Game.h"

namespace Engine {
class Image;
class Label;
}

namespace Game {

class GameItemPowerUp;

/// One running power-up on the HUD. It counts smoothly between the power-up's own coarse steps.
class PowerUpTimeStatusItem : public Component {
public:
    static constexpr float MaxTimeDiff = 4;  ///< Seconds by which the shown time may stray.
    static constexpr float DescriptionShowedTime = 3;

    Ref<Image> ShowedImage;
    Ref<Image> Filler;     ///< Optional; fills as the time runs out.
    Ref<Label> TimerText;  ///< Optional.
    bool ShowDescriptionOnClick = false;
    Ref<GameItemPowerUp> CurrentPowerUp;

    void Init(GameItemPowerUp& powerUp);
    void ShowDescription();
    int GetRemainingMinutes() const;
    int GetRemainingSeconds() const;

protected:
    void OnFrame() override;

private:
    float remainingTime = 0;
};

}
