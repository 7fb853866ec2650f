#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/Game.h"

namespace Engine {
class Widget;
}

namespace Game {

/// Keeps a hint's note beside the control that the hint frames, out of the middle of the screen, where the player
/// watches his hero, and off every other control and readout that is shown with it. The note takes the first of its
/// shapes that finds such a place within reach of the control, or else the one that comes nearest.
class HintNotePlacement : public Component {
public:
    /// A size of the note, with its skip button either beside the message or under it.
    struct Shape {
        Vec2 Size;               ///< Canvas units.
        bool SkipBelow = false;  ///< For a narrow note, which leaves the message the whole width.
    };

    Ref<Widget> Frame;    ///< Laid over the control by the hint manager.
    Ref<Widget> Message;  ///< The note's parts, laid out anew for each shape.
    Ref<Widget> Continue;
    Ref<Widget> Skip;
    std::vector<Shape> Shapes{{{780, 150}}, {{540, 244}, true}};
    std::vector<Ref<Widget>> Avoid;  ///< While shown; a button's key cap counts as part of it.
    float Gap = 24;                  ///< Canvas units between the frame and the note, and from the screen's edges.
    float Clearance = 12;            ///< Canvas units between the note and any control it avoids.
    float Reach = 200;               ///< Canvas units from the frame within which a shape's place counts as beside it.
    float MiddleShare = 0.4f;  ///< Of the screen's width and height, about its centre, that the note leaves clear.

    /// Where a note of the given size goes, in screen pixels, for a control's frame on a screen: the place nearest
    /// the frame that is clear of the middle and of the obstacles (already grown by the clearance), or none.
    static std::optional<Rect> PlaceClear(Rect frame, Vec2 note, Rect screen, float gap, float middleShare,
                                          std::span<const Rect> obstacles);
    /// Beside the control on the side toward the middle, moved up or down out of the middle; what the note falls
    /// back on when no place is clear.
    static Rect Place(Rect control, Vec2 note, Rect screen, float gap, float middleShare);

protected:
    void OnLateFrame() override;

private:
    /// What the last place was worked out from, in screen pixels.
    struct Inputs {
        Rect Frame, Screen;
        std::vector<Rect> Obstacles;

        bool operator==(const Inputs&) const = default;
    };

    /// Works out the shape and the place anew.
    void Replace(Inputs inputs, float pixels);
    void Arrange(std::size_t shape);
    std::vector<Rect> Obstacles(float clearance) const;

    std::optional<std::size_t> arranged;
    Inputs placedFor;
    Rect placed;
};

}
