#pragma once

#include <functional>
#include <optional>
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

/// The colours of a developer window and its controls.
struct DevSkin {
    Color Window;
    Color Title;
    Color Control;  ///< Fields, sliders and buttons at rest.
    Color Active;   ///< Under the finger, and slider grips.
    Color Accent;   ///< Checks and the pressed state.
    Color Text;
};

/// Immediate-mode controls, for use inside `OnDevGui` only. Places are pixels from the screen's top left corner.
namespace DevGui {

void TextAt(Vec2 place, const std::string& text, float size = 16, Color color = Colors::White);
void BoxAt(Vec2 place, Vec2 size, Color color);

/// A window that can be dragged and scrolled; it is at `place` when it first appears. The rest go into `contents`.
void Window(const std::string& title, Vec2 place, Vec2 size, const std::function<void()>& contents);

/// The same, in the colours of `skin`.
void Window(const std::string& title, Vec2 place, Vec2 size, const DevSkin& skin,
            const std::function<void()>& contents);

void Text(const std::string& text);
/// Text in a frame.
void Box(const std::string& text);
/// Empty room of that many pixels before the next control.
void Space(float pixels);
/// A framed region of its own that scrolls when `rows` do not fit.
void List(const std::string& id, Vec2 size, const std::function<void()>& rows);
/// Puts the next control beside the last one.
void SameLine();
// These return true when the user has changed or pressed them.
bool Button(const std::string& label);
bool Toggle(const std::string& label, bool& value);
bool Slider(const std::string& label, float& value, float min, float max);
/// `length` pixels long, across the screen or up it.
bool Slider(const std::string& label, float& value, float min, float max, float length, bool vertical);
/// A slider whose grip covers `thumb` of the range and stops a thumb short of `max`, as a scroll bar's does.
bool Scrollbar(const std::string& label, float& value, float thumb, float min, float max, float length, bool vertical);
/// One to four numbers in a row.
bool Numbers(const std::string& label, std::span<float> values);
bool TextField(const std::string& label, std::string& value);
/// `lines` high.
bool TextArea(const std::string& label, std::string& value, int lines);
bool Choice(const std::string& label, int& index, std::span<const std::string> options);

/// Where the window of that title lay in the last frame that drew it, from the screen's top left; none when it was not
/// drawn then.
std::optional<Rect> WindowArea(const std::string& title);

// For the toolkit.
/// Whether a finger that lands at the screen point (from the bottom left) is the developer windows': over one of them
/// as they were last drawn. A finger has no hover, so the toolkit's own idea of it, from the last position, is not
/// used.
bool WantsPointer(Vec2 screenPoint);
void Paint(OverlayList& overlay);

}

}
