#pragma once

#include "engine/scene/Template.h"

namespace Content {

/// The quest hub, with the achievements on its children.
void BuildGameEvents(Engine::SceneObject& root);
/// The same, for the menu, which reads the achievements off its prototype.
Engine::Template GameEventsTemplate();

}
