#pragma once

#include "engine/effects/ParticleSystem.h"
#include "engine/render/Assets.h"

namespace Engine {

/// The one picture that holds every ParticleLook.
const TexturePtr& ParticleSheet();

/// The uvs of one look on the sheet.
Rect ParticleCell(ParticleLook look);

}
