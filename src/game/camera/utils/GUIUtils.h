#pragma once

#include "game/Game.h"

/// The rows of a developer window. Each says whether it changed its value.
namespace Game::GUIUtils {

/// Also brings a value that is out of range back into it.
bool SliderEdit(const std::string& label, float min, float max, float& value);
bool Toggle(const std::string& label, bool& flag);
bool String(const std::string& label, std::string& text);
bool Vector2(const std::string& label, Vec2& value);
bool Vector3(const std::string& label, Vec3& value);
void Separator(const std::string& label);

}
