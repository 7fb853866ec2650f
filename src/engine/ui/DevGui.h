#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class OverlayList;

/// A component that describes developer windows anew in every frame, through `DevGui`, while it is live.
class DevOverlay : public Component {
public:
    virtual void OnDevGui() = 0;

protected:
    /// A subclass that overrides this calls it.
    void OnActivated() override;
};

/// Immediate-mode controls, for use inside `OnDevGui` only. Places are pixels from the screen's top left corner.
namespace DevGui {

void TextAt(Vec2 place, const std::string& text, float size = 16, Color color = Colors::White);
void BoxAt(Vec2 place, Vec2 size, Color color);

/// A window that can be dragged and scrolled; it is at `place` when it first appears. The rest go into `contents`.
void Window(const std::string& title, Vec2 place, Vec2 size, const std::function<void()>& contents);

void Text(const std::string& text);
/// Puts the next control beside the last one.
void SameLine();
// These return true when the user has changed or pressed them.
bool Button(const std::string& label);
bool Toggle(const std::string& label, bool& value);
bool Slider(const std::string& label, float& value, float min, float max);
/// One to four numbers in a row.
bool Numbers(const std::string& label, std::span<float> values);
bool TextField(const std::string& label, std::string& value);
bool Choice(const std::string& label, int& index, std::span<const std::string> options);

// For the toolkit.
bool WantsPointer();
void Paint(OverlayList& overlay);

}

}
