/*
 * Names the two shapes that a Transformer changes between.
 */
#pragma once

namespace Game {

enum class TransformerForm { Robot, Car };

}
