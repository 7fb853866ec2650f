#pragma once

#include "game/Game.h"

namespace Engine {
class Widget;
}

namespace Game {

/// Keeps a hint's note beside the control that the hint frames, on the side toward the middle of the screen, and
/// out of the middle itself, where the player watches his hero.
class HintNotePlacement : public Component {
public:
    Ref<Widget> Frame;         ///< Laid over the control by the hint manager.
    float Gap = 24;            ///< Canvas units between the frame and the note, and from the screen's edges.
    float MiddleShare = 0.4f;  ///< Of the screen's width and height, about its centre, that the note leaves clear.

    /// Where the note's rectangle goes, in screen pixels, for a control's rectangle on a screen.
    static Rect Place(Rect control, Vec2 note, Rect screen, float gap, float middleShare);

protected:
    void OnLateFrame() override;
};

}
