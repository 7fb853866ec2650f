#pragma once

#include <string>

namespace Engine {
class RenderScene;
}

/// The draw calls of the frame as it stands, grouped by pass, owner, mesh and material, dearest first.
std::string ListDrawCalls(const Engine::RenderScene& scene);
