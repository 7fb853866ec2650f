#pragma once

#include <glm/common.hpp>
#include <vector>

#include "content/Content.h"

namespace Content {

/// Points in a plane: the rim of a flat figure, the cross-section of a solid or the course of a line.
/// A rim may run either way round and does not repeat its first point.
using Outline = std::vector<Vec2>;

/// Draws an outline with straight and curved strokes.
///
///     Outline drop = Pen({0, 1}).CurveTo({1, -1}, {0, -1}).CurveTo({-1, -1}, {0, 1});
class Pen {
public:
    /// `curveSteps` is the number of straight pieces in each curved stroke.
    explicit Pen(Vec2 start, int curveSteps = 12) : points{start}, steps(curveSteps) {}

    Pen& LineTo(Vec2 end);
    Pen& CurveTo(Vec2 control, Vec2 end);
    Pen& CurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 end);
    /// A line to the start of the arc, then the arc. Angles run from +x towards +y.
    Pen& Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees);

    operator Outline() const;

private:
    Outline points;
    int steps;
};

namespace Outlines {

/// The point at an angle from +x towards +y.
Vec2 OnCircle(float degrees, float radius = 1);

/// A regular polygon round the origin with a flat side at the bottom.
Outline Circle(float radius, int sides = 12);
Outline Ellipse(Vec2 radii, int sides = 12);
/// Centred on the origin. One corner step cuts the corners off; more round them.
Outline Rectangle(Vec2 size, float cornerRadius = 0, int cornerSteps = 1);
/// A squircle: an ellipse at `squareness` 0, nearly a rectangle at 1. Suits torsos, shoes and car bodies.
Outline Oval(Vec2 radii, float squareness, int sides = 12);
/// An open arc of `steps` pieces, both ends included.
Outline Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps = 8);
/// Its first tip points along +y.
Outline Star(int tips, float outerRadius, float innerRadius);

/// A smooth curve through the points.
Outline Spline(const Outline& points, int stepsPerSpan = 6, bool closed = false);
/// The rim with every corner cut back by up to `radius` and rounded.
Outline Rounded(const Outline& rim, float radius, int steps = 3);
/// A whole rim from its right half; points on x = 0 are not doubled.
Outline Symmetric(const Outline& rightHalf);
/// The rim moved inwards by `distance`, or outwards when that is negative, with as many points as before.
Outline Inset(const Outline& rim, float distance);
Outline Moved(Outline outline, Vec2 offset);
Outline Scaled(Outline outline, Vec2 factors);

/// Positive when the rim runs from +x towards +y.
float SignedArea(const Outline& rim);
bool Contains(const Outline& rim, Vec2 point);
/// Index triples that cover a rim without holes, concave or not. Each runs from +x towards +y.
std::vector<int> Triangulate(const Outline& rim);

}

}
