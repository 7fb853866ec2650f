#pragma once

#include "content/Content.h"

namespace Content {

/// Fills "UI/Canvas/Game/Controls" with the seven control panels, under everything else of the HUD.
/// The buttons of powers, and those for getting in and out, start hidden.
void AddControlPanels(Scene& scene);

/// A control by its panel and name, such as "OnGroundControls/Jump" or "Car/GetOutButton". Throws when there is none.
SceneObject& ControlButton(const Scene& scene, std::string_view name);

}
