#pragma once

#include "engine/navigation/NavTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace Engine {

class NavMesh;

/// A navigation mesh over the solid, bodiless colliders on and below its object, in use while it is active.
/// Add one for each agent type. The colliders are read once: at its start, or at an earlier query.
class NavMeshSurface : public Component {
public:
    static constexpr int DefaultOrder = EngineOrder;

    NavAgentType AgentType = NavAgentType::Person;
    LayerMask Layers = LayerMask::All();  ///< Of the colliders that count.
    Vec3 Extent{2000, 400, 2000};         ///< Size of the box round the object outside which nothing is baked.
    /// A bake shipped with the program, used while it matches the colliders. Only read.
    std::filesystem::path BakedFile;
    /// Where a bake made at run time is kept between runs; it is redone when the colliders differ. Empty to bake
    /// every time that `BakedFile` does not serve.
    std::filesystem::path CacheFile;

    /// Loads or bakes the mesh now, unless that is done.
    NavMesh& Mesh();

protected:
    void OnActivated() override;
    void OnStarted() override { Mesh(); }
    void OnDeactivated() override;

private:
    std::shared_ptr<NavMesh> mesh;
};

/// Gives the ground inside a box another area. It must be at or below the surface's object.
class NavAreaVolume : public Component {
public:
    NavArea Area = NavArea::Water;
    Vec3 Size{1, 1, 1};  ///< Along the world's axes, centred on the object.
    std::optional<NavAgentType> Agent;  ///< The one type of agent whose mesh it marks; none for every type.
};

}
