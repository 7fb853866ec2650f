#pragma once

#include "engine/render/Assets.h"

namespace Content {

/// The mesh with at most this many triangles, for a distant level of detail or a shadow. Whatever changes its outline
/// and its patches of colour least goes first; parts and skin weights are kept. Asking again gives the same mesh.
Engine::MeshPtr Simplified(const Engine::MeshPtr& mesh, int triangles);

}
