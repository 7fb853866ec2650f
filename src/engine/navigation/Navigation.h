#pragma once

#include "engine/navigation/NavTypes.h"

#include <optional>
#include <string_view>

/// Questions to the navigation meshes of all loaded scenes.
namespace Engine::Navigation {

/// Both ends snap to the mesh within a small tolerance. A partial path counts as success.
bool CalculatePath(Vec3 from, Vec3 to, const NavFilter& filter, NavPath& path);

std::optional<Vec3> NearestPosition(Vec3 point, float maxDistance, const NavFilter& filter = {});

/// The number of the area called `name`, or -1.
int AreaFromName(std::string_view name);

}
