#pragma once

#include "game/Game.h"

namespace Game {

/// Keeps every ragdoll that comes into the trigger on its object from colliding with one collider. Ragdolls share their
/// layer with street furniture, which must still stop the player.
class RagdollPassThrough : public Component {
public:
    Ref<Collider> Spared;

protected:
    void OnVolumeEnter(Collider& other) override;
};

}
