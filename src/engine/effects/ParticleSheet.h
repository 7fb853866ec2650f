#pragma once

#include "engine/effects/ParticleSystem.h"
#include "engine/render/Assets.h"

namespace Engine {

/// The one picture that holds every ParticleLook.
const TexturePtr& ParticleSheet();

/// Unlit and blended, with the sheet. Whatever else is drawn with it as loose triangles shares the particles' calls.
const MaterialPtr& ParticleMaterial();

/// The uvs of one look on the sheet.
Rect ParticleCell(ParticleLook look);

}
