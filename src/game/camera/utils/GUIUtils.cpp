/*
 * Wraps the DevGui widgets so that edits go straight into the caller's variable and are reported
 * as a bool.
 */
#include "game/camera/utils/GUIUtils.h"

#include "engine/ui/DevGui.h"

namespace Game::GUIUtils {

bool SliderEdit(const std::string& label, float min, float max, float& value) {
    const float before = value;
    DevGui::Slider(label, value, min, max);
    value = Clamp(value, min, max);
    // Compared after the clamp, so 12 in a range of 0 to 10 becomes 10 and counts as a change.
    return value != before;
}

bool Toggle(const std::string& label, bool& flag) {
    return DevGui::Toggle(label, flag);
}
bool String(const std::string& label, std::string& text) {
    return DevGui::TextField(label, text);
}
bool Vector2(const std::string& label, Vec2& value) {
    return DevGui::Numbers(label, {&value.x, 2});
}
bool Vector3(const std::string& label, Vec3& value) {
    return DevGui::Numbers(label, {&value.x, 3});
}
void Separator(const std::string& label) {
    DevGui::Text("--- " + label + " ---");
}

}
