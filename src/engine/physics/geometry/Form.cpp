/*
 * Measures and moves forms according to their kind. BoundsOf and BoxRound lean on each other:
 * boxes and meshes get their bounds from BoxRound, while a triangle gets its box from BoundsOf. A
 * new kind must be handled in at least one of them, or the two would call each other without end.
 * The centre, thickness and finiteness of a form are derived from these two.
 */
#include "engine/physics/geometry/Form.h"

#include <algorithm>

#include "engine/physics/geometry/TriangleMesh.h"

namespace Engine::Physics {
namespace {

Box BoxRound(const TriangleMesh& mesh, const Pose& place) {
    // The scale may be negative in a mirrored object, but half sizes must not be.
    return {place.TransformPoint(mesh.Extent().Center()), place.Rotation,
            mesh.Extent().Extents() * glm::abs(place.Scale)};
}

Bounds BoundsOf(const Box& box) {
    // Sums what each axis of the box adds along each world axis. With halves of 2 along x and 1
    // along z, turned by 45 degrees about up, it reaches 0.707 * 2 + 0.707 * 1 = 2.12 along both.
    const Vec3 reach = glm::abs(box.Rotation * Axis::Right) * box.Half.x +
                       glm::abs(box.Rotation * Axis::Up) * box.Half.y +
                       glm::abs(box.Rotation * Axis::Forward) * box.Half.z;
    return {box.Center - reach, box.Center + reach};
}

}

Bounds BoundsOf(const Form& form) {
    if (const auto* round = form.As<Round>()) {
        return Grown({glm::min(round->From, round->To), glm::max(round->From, round->To)}, round->Radius);
    }
    if (const auto* triangle = form.As<Triangle>()) {
        const auto& [a, b, c] = triangle->Corners;
        return {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
    }
    return BoundsOf(BoxRound(form));
}

Box BoxRound(const Form& form) {
    if (const auto* box = form.As<Box>()) return *box;
    if (const auto* hull = form.As<Hull>()) return BoxRound(*hull->Mesh, hull->Place);
    if (const auto* surface = form.As<Surface>()) return BoxRound(*surface->Mesh, surface->Place);
    if (const auto* round = form.As<Round>()) {
        const Vec3 spine = round->To - round->From;
        // The box's y axis follows the segment: from (0, 0, 0) to (0, 2, 0) with radius 0.5 the
        // half size is (0.5, 1.5, 0.5).
        return {CenterOf(form), FromToRotation(Axis::Up, spine), Vec3(round->Radius) + Axis::Up * (Length(spine) / 2)};
    }
    // Only a triangle gets here; its box keeps to the world axes.
    const Bounds bounds = BoundsOf(form);
    return {bounds.Center(), {}, bounds.Extents()};
}

Vec3 CenterOf(const Form& form) {
    if (const auto* round = form.As<Round>()) return (round->From + round->To) / 2.f;
    return BoxRound(form).Center;
}

float HalfThickness(const Form& form) {
    if (const auto* round = form.As<Round>()) return round->Radius;
    const Vec3 half = BoxRound(form).Half;
    return std::min({half.x, half.y, half.z});
}

// Works on its own copy. Hulls and surfaces move by their `Place` alone, as the mesh is only
// pointed to.
Form Moved(Form form, Vec3 offset) {
    struct Mover {
        Vec3 Offset;

        void operator()(Round& round) const { round = {round.From + Offset, round.To + Offset, round.Radius}; }
        void operator()(Box& box) const { box.Center += Offset; }
        void operator()(Hull& hull) const { hull.Place.Position += Offset; }
        void operator()(Surface& surface) const { surface.Place.Position += Offset; }
        void operator()(Triangle& triangle) const {
            for (Vec3& corner : triangle.Corners) corner += Offset;
        }
    };
    std::visit(Mover{offset}, form.Shape);
    return form;
}

bool HasFiniteNumbers(const Form& form) {
    // The bounds take in radius, rotation and half sizes, so a bad number in those shows in their
    // size.
    return IsFinite(CenterOf(form)) && IsFinite(BoundsOf(form).Size());
}

std::vector<Vec3> CornersOf(const Form& form) {
    std::vector<Vec3> corners;
    if (const auto* box = form.As<Box>()) {
        for (int i = 0; i < 8; ++i) corners.push_back(CornerOf(*box, i));
    } else if (const auto* triangle = form.As<Triangle>()) {
        corners.assign(triangle->Corners.begin(), triangle->Corners.end());
    } else if (const auto* hull = form.As<Hull>()) {
        for (Vec3 point : hull->Mesh->HullPoints()) corners.push_back(hull->Place.TransformPoint(point));
    }
    return corners;
}

}
