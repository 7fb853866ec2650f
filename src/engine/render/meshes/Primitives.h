#pragma once

#include "engine/render/Assets.h"

/// White shapes centred on the origin, and the pictures that the engine's own components fall back on.
namespace Engine::Primitives {

MeshPtr Cube();    ///< 1 across.
MeshPtr Sphere();  ///< 1 across.
MeshPtr Quad();    ///< 1 x 1, upright, read from the -z side.
MeshPtr Plane();   ///< 10 x 10, facing up. The top of its picture lies at -z, so it is north-up after half a turn.

TexturePtr SoftDot();   ///< White, fading out towards a circle.
TexturePtr SoftBand();  ///< White, fading out towards its top and bottom: beams and trails.
TexturePtr Ring();      ///< A white circle line.

}
