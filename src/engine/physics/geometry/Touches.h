#pragma once

#include <span>
#include <vector>

#include "engine/physics/geometry/Gap.h"

namespace Engine::Physics {

/// Forms nearer than this are handed to the solver.
inline constexpr float TouchMargin = 0.02f;

/// Adds the points at which two forms touch or nearly do: enough of them for one to rest on the other.
void FindTouches(const Form& a, const Form& b, std::vector<Gap>& touches);

/// Whether `touch` is only the edge of a piece of ground that `support` already keeps the same convex form clear of.
bool IsSeam(const Gap& touch, const Gap& support);

/// Keeps the deepest touch, first, and those that spread widest round it.
void KeepWidest(std::vector<Gap>& touches, std::size_t count);

}
