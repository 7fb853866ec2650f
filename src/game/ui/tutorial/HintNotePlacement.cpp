/*
 * Finds a place for a hint's note and keeps it there. Each late frame OnLateFrame gathers the
 * frame, the screen and the shown obstacles in screen pixels, and calls Replace only when these
 * differ from the last set. Replace tries the shapes in order through PlaceClear, has Arrange lay
 * out the chosen one, and falls back on Place when no shape fits anywhere. The position itself is
 * written in every late frame from the stored result. Shapes and distances are in canvas units and
 * are multiplied by the pixels per unit before any geometry.
 */
#include "game/ui/tutorial/HintNotePlacement.h"

#include <algorithm>

#include "engine/ui/Widget.h"

namespace Game {

namespace {

constexpr float Slack = 0.5f;  ///< Pixels that a place may stray over a border through rounding.

/// How far apart two rectangles stand; 0 when they touch or overlap.
float Separation(const Rect& a, const Rect& b) {
    // On each axis at most one difference is positive, and that is the gap. Gaps of 30 across and
    // 40 up give a distance of 50.
    return Length(glm::max(glm::max(a.Min - b.Max, b.Min - a.Max), Vec2{0}));
}

// A negative amount shrinks the rectangle on all four sides.
Rect Grown(const Rect& rect, float by) {
    return {rect.Min - by, rect.Max + by};
}

/// The widget with every shown part of it, such as a button's key cap.
Rect ShownBounds(const Widget& widget) {
    Rect bounds = widget.ScreenRect();
    for (const Ref<Widget>& part : widget.Object().GetAllInChildren<Widget>()) {
        const Rect rect = part->ScreenRect();
        // A part without area would still stretch the bounds to wherever it lies.
        if (rect.Width() <= 0 || rect.Height() <= 0) continue;
        bounds = {glm::min(bounds.Min, rect.Min), glm::max(bounds.Max, rect.Max)};
    }
    return bounds;
}

}

std::optional<Rect> HintNotePlacement::PlaceClear(Rect frame, Vec2 note, Rect screen, float gap, float middleShare,
                                                  std::span<const Rect> obstacles) {
    // With a share of 0.4, a 1920 x 1080 screen keeps 768 x 432 clear: x from 576 to 1344, y from
    // 324 to 756.
    const Rect middle = Rect::FromCenter(screen.Center(), screen.Size() * middleShare);
    const Rect room = Grown(screen, -gap);
    const Rect keptOff = Grown(frame, gap);

    // A nearest clear place lies against the frame, an obstacle, the middle or the screen's edge, or is centred on
    // the frame, so those edges are the only ones worth trying.
    std::vector<float> xs{frame.Center().x - note.x / 2, keptOff.Min.x - note.x, keptOff.Max.x, room.Min.x,
                          room.Max.x - note.x,           middle.Min.x - note.x,  middle.Max.x};
    std::vector<float> ys{frame.Center().y - note.y / 2, keptOff.Min.y - note.y, keptOff.Max.y, room.Min.y,
                          room.Max.y - note.y,           middle.Min.y - note.y,  middle.Max.y};
    // Each obstacle adds two candidates per axis, so three of them make 13 x 13 = 169 places to
    // test.
    for (const Rect& obstacle : obstacles) {
        xs.insert(xs.end(), {obstacle.Min.x - note.x, obstacle.Max.x});
        ys.insert(ys.end(), {obstacle.Min.y - note.y, obstacle.Max.y});
    }

    const auto isClear = [&](const Rect& place) {
        // Candidates lie exactly on borders, so without the slack a rounding error could rule out
        // a place that only touches one.
        const Rect inner = Grown(place, -Slack);
        if (inner.Min.x < room.Min.x || inner.Min.y < room.Min.y || inner.Max.x > room.Max.x ||
            inner.Max.y > room.Max.y)
            return false;
        if (inner.Intersects(middle) || inner.Intersects(keptOff)) return false;
        return std::ranges::none_of(obstacles, [&](const Rect& obstacle) { return inner.Intersects(obstacle); });
    };
    std::optional<Rect> best;
    float bestSeparation = Infinity, bestOffCentre = Infinity;
    for (const float x : xs) {
        for (const float y : ys) {
            const Rect place{{x, y}, Vec2{x, y} + note};
            const float separation = Separation(place, frame);
            const float offCentre = Distance(place.Center(), frame.Center());
            // Separations within the slack count as equal, and then the smaller distance between
            // centres wins. Against a best of 24 with centres 300 apart, 24.3 with 250 is taken,
            // while 25 is refused. The costly isClear comes last, so it runs only for a place that
            // would win.
            if (separation > bestSeparation + Slack ||
                (separation > bestSeparation - Slack && offCentre >= bestOffCentre) || !isClear(place))
                continue;
            best = place;
            bestSeparation = separation;
            bestOffCentre = offCentre;
        }
    }
    return best;
}

Rect HintNotePlacement::Place(Rect control, Vec2 note, Rect screen, float gap, float middleShare) {
    const Vec2 centre = screen.Center();
    const bool onTheRight = control.Center().x > centre.x;
    Vec2 low{onTheRight ? control.Min.x - gap - note.x : control.Max.x + gap, control.Center().y - note.y / 2};
    // The inner max keeps the upper bound from falling below the lower one when the note is larger
    // than the screen.
    low = glm::clamp(low, screen.Min + gap, glm::max(screen.Max - note - gap, screen.Min + gap));

    // Beside a control low on the screen it moves down out of the middle, beside one high up it moves up.
    const Rect middle = Rect::FromCenter(centre, screen.Size() * middleShare);
    // On a 1080 high screen with a share of 0.4, a 150 high note for a control at y 400 gets low.y
    // = 324 - 150 = 174. The gap to the screen's edge wins if there is too little room.
    if (Rect{low, low + note}.Intersects(middle)) {
        low.y = control.Center().y < centre.y ? std::max(screen.Min.y + gap, middle.Min.y - note.y)
                                              : std::min(screen.Max.y - gap - note.y, middle.Max.y);
    }
    return {low, low + note};
}

std::vector<Rect> HintNotePlacement::Obstacles(float clearance) const {
    std::vector<Rect> obstacles;
    for (const Ref<Widget>& widget : Avoid) {
        // Hidden controls take up no room. When one appears, the list changes and OnLateFrame sees
        // that a new place is needed.
        if (widget && widget->Object().IsActive()) obstacles.push_back(Grown(ShownBounds(*widget), clearance));
    }
    return obstacles;
}

void HintNotePlacement::Arrange(std::size_t index) {
    arranged = index;
    const Shape& shape = Shapes[index];
    Object().Get<Widget>()->SetSize(shape.Size);
    // A note without all three parts still gets its size.
    if (!Message || !Continue || !Skip) return;
    constexpr float Inset = 36, Edge = 12, Line = 34;
    // Here the message ends 12 + 92 = 104 units up, above the button. The continue line is centred
    // on the button's height, at 12 + (92 - 34) / 2 = 41.
    if (shape.SkipBelow) {
        const Vec2 skip{140, 92};
        Skip->Place(Anchor::BottomRight, {-24, Edge}, skip);
        Message->Stretch({Inset, 14, 28, Edge + skip.y});
        Continue->Place(Anchor::BottomLeft, {Inset, Edge + (skip.y - Line) / 2},
                        {shape.Size.x - Inset - skip.x - 36, Line});
    } else {
        const Vec2 skip{140, 110};
        Skip->Place(Anchor::Right, {-28, 0}, skip);
        Message->Stretch({Inset, 14, skip.x + 44, Edge + Line + 2});
        Continue->Place(Anchor::BottomLeft, {Inset, Edge}, {shape.Size.x - Inset - skip.x - 44, Line});
    }
}

void HintNotePlacement::OnLateFrame() {
    if (!Frame || !Frame->Object().IsActive()) return;
    Widget& note = *Object().Get<Widget>();
    const Ref<Widget> screen = Object().Parent() ? Object().Parent()->Get<Widget>() : nullptr;
    if (!screen) return;
    // Screen pixels per canvas unit: 1920 pixels over 1280 units give 1.5, so a gap of 24 becomes
    // 36 pixels. The lower limit of 1 avoids a division by zero.
    const float pixels = screen->ScreenRect().Width() / std::max(screen->Size().x, 1.f);
    Inputs inputs{Frame->ScreenRect(), screen->ScreenRect(), Obstacles(Clearance * pixels)};
    // The search is skipped while nothing has moved. A change to Gap, Reach, MiddleShare or Shapes
    // alone does not start a new one.
    if (!arranged || inputs != placedFor) Replace(std::move(inputs), pixels);

    // The object's position is that of its pivot, so the pivot's share of the size is added to the
    // low corner.
    const Vec2 pivot = placed.Min + note.Pivot() * placed.Size();
    Object().SetPosition({pivot.x, pivot.y, Object().Position().z});
}

void HintNotePlacement::Replace(Inputs inputs, float pixels) {
    std::optional<std::size_t> chosen;
    std::optional<Rect> place;
    float nearest = Infinity;
    for (std::size_t index = 0; index < Shapes.size(); ++index) {
        const std::optional<Rect> clear = PlaceClear(inputs.Frame, Shapes[index].Size * pixels, inputs.Screen,
                                                     Gap * pixels, MiddleShare, inputs.Obstacles);
        // A later shape must be strictly nearer to win, so on a tie the earlier one stays.
        if (!clear || Separation(*clear, inputs.Frame) >= nearest) continue;
        chosen = index;
        place = clear;
        nearest = Separation(*clear, inputs.Frame);
        if (nearest <= Reach * pixels) break;
    }
    // No shape had a clear place, so the first is used and place stays empty, which leads to the
    // fallback below.
    if (!chosen && !Shapes.empty()) chosen = 0;
    if (chosen && chosen != arranged) Arrange(*chosen);
    // Read after Arrange, which may just have changed the size that the fallback needs.
    const Vec2 size = Object().Get<Widget>()->Size() * pixels;
    placed = place ? *place : Place(inputs.Frame, size, inputs.Screen, Gap * pixels, MiddleShare);
    placedFor = std::move(inputs);
}

}
