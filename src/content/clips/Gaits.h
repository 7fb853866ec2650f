#pragma once

#include <string>

#include "content/clips/Baking.h"

// Walks and runs, made from foot paths. Each starts with the left foot under the body, so any two blend in step.
namespace Content::Clips {

/// What the arms do.
enum class Carriage { Swinging, Pockets, Phoning, BehindTheBack };

struct Gait {
    float Speed;        ///< Metres per second. The manner follows from it, from a stroll to a sprint.
    float Heading = 0;  ///< Degrees to the right of the way the chest faces.
    float Bank = 0;     ///< Degrees of lean into a right turn.
    float Crouch = 0;   ///< 0..1.
    Carriage Arms = Carriage::Swinging;
};

ClipPtr Stride(std::string name, const Gait& gait);

/// Steps on the spot, leading with the head, while the body is turned to that side.
ClipPtr TurnOnTheSpot(Side side);

}
