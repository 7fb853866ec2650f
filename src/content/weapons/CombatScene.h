#pragma once

#include "content/Content.h"

namespace Content {

/// The reserve ammunition, and the emitters of shots, hits and explosions. It needs nothing else.
void AddCombatEffects(Scene& scene);
/// The crosshair, the combos and the speed lines; it also shows the hero's weapon on the HUD. It comes after the
/// interface and the hero.
void AddCombat(Scene& scene);
/// The fuel fire, the live transformer and the spike ram in the docks.
void AddHazards(Scene& scene);

}
