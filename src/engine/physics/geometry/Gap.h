#pragma once

#include "engine/physics/geometry/Form.h"

namespace Engine::Physics {

/// Where two forms come nearest, or overlap most.
struct Gap {
    float Distance;  ///< Negative when they overlap.
    Vec3 Normal;     ///< From the second form toward the first.
    Vec3 Point;      ///< On the second form.
};

/// For convex forms.
Gap GapBetween(const Form& a, const Form& b);
/// For any forms, but two surfaces never overlap.
bool Overlap(const Form& a, const Form& b);

/// How far the two forms may yet move, taken together, without `Overlap` telling otherwise than `overlapping`, which
/// is what it tells now. Zero where that is not known cheaply: it is only measured for a ball and another round form.
float OverlapSlack(const Form& a, const Form& b, bool overlapping);
/// At least as far as any point of the first form has to go to be in the second, and the other way round; infinite
/// between forms of different kinds or of a mesh.
double Shift(const Form& from, const Form& to);

/// The same gap, as the other form sees it.
inline Gap Reversed(const Gap& gap) {
    return {gap.Distance, -gap.Normal, gap.Point + gap.Normal * gap.Distance};
}

/// Cheaper and steadier than GapBetween, but it may understate a positive distance and gives only a rough point.
Gap SeparationOf(const Box& a, const Box& b);

}
