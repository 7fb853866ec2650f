#pragma once

#include "content/screens/kit/Ui.h"

namespace Content {

/// The race's readouts and countdown on the HUD, and its result table over everything.
void AddRaceInterface(Scene& scene);

}
