#pragma once

#include "game/Game.h"

namespace Game {

/// The trigger round the player's body that finds what the player can use.
class CharacterSensor : public Component {
protected:
    void OnVolumeEnter(Collider& other) override;
    void OnVolumeStay(Collider& other) override;
};

}
