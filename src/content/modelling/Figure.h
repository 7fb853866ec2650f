#pragma once

#include <functional>
#include <string_view>

#include "content/modelling/Outline.h"

namespace Content {

/// A flat vector figure for a Canvas, held as the distance to its edge so that it stays sharp at any size and can be
/// cut, grown and outlined. As on the canvas, x runs right and y down, and angles run clockwise from +x.
///
///     Figure key = (Figures::Ring({30, 50}, 16, 8) | Figures::Line({46, 50}, {88, 50}, 8)).Turned(-45, {50, 50});
class Figure {
public:
    /// `distance` is negative inside, and the figure lies wholly between the two corners.
    Figure(std::function<float(Vec2)> distance, Vec2 min, Vec2 max)
        : distanceTo(std::move(distance)), low(min), high(max) {}

    float Distance(Vec2 point) const { return distanceTo(point); }
    Vec2 Min() const { return low; }
    Vec2 Max() const { return high; }

    /// Both figures together.
    Figure operator|(const Figure& other) const;
    /// What both figures cover.
    Figure operator&(const Figure& other) const;
    /// This figure with the other cut out of it.
    Figure operator-(const Figure& other) const;

    /// Fattened all round, which rounds its corners; a negative amount thins it.
    Figure Grown(float amount) const;
    /// A line along its edge.
    Figure Stroked(float width) const;
    Figure Moved(Vec2 offset) const;
    Figure Turned(float degrees, Vec2 pivot) const;
    Figure Scaled(float factor, Vec2 pivot) const;
    /// Its mirror image in the upright line at `x`.
    Figure Flipped(float x) const;
    /// Together with that mirror image.
    Figure Mirrored(float x) const { return *this | Flipped(x); }
    /// `count` in all, each one `step` from the last.
    Figure Repeated(int count, Vec2 step) const;
    /// `count` in all, evenly spread round the pivot.
    Figure RepeatedAround(int count, Vec2 pivot) const;

private:
    std::function<float(Vec2)> distanceTo;
    Vec2 low;
    Vec2 high;
};

namespace Figures {

Figure Circle(Vec2 centre, float radius);
Figure Ellipse(Vec2 centre, Vec2 radii);
/// `radius` reaches the middle of the band.
Figure Ring(Vec2 centre, float radius, float width);
Figure Box(Vec2 centre, Vec2 size, float cornerRadius = 0);
Figure BoxBetween(Vec2 corner, Vec2 oppositeCorner, float cornerRadius = 0);
Figure Polygon(const Outline& rim);
/// Its first tip points up.
Figure Star(Vec2 centre, int tips, float outerRadius, float innerRadius);
/// A slice of a disc.
Figure Pie(Vec2 centre, float radius, float fromDegrees, float toDegrees);

/// Lines have round ends and joints.
Figure Line(Vec2 from, Vec2 to, float width);
Figure Line(const Outline& course, float width);
Figure Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width);

/// Sign writer's capitals, digits and "+-.!?$&'/" on one line, centred. `weight` is the stroke's share of the height.
Figure Lettering(std::string_view text, Vec2 centre, float height, float weight = 0.17f);

}

}
