#pragma once

#include "content/city/streets/Site.h"
#include "engine/physics/Collider.h"
#include "engine/render/meshes/MeshRenderer.h"

namespace Content::City {

/// One mesh renderer's worth of the city.
struct Scenery {
    std::string Name;
    MeshPtr Mesh;
    MaterialPtr Material;
    DrawRange Range = DrawRange::Everywhere;
    float SeenWithin = 0;
    std::vector<DetailLevel> Levels{};  ///< Scenery without any is flat, and casts no shadow.
};

/// The whole city, ready to be put into a scene any number of times.
struct CityModel {
    /// Every site together, without its shapes.
    Site Whole;
    std::vector<Scenery> Looks;
    TexturePtr Map;
    CollisionMeshPtr Ground;
    CollisionMeshPtr Hulls;
};

/// Made from the layout at first use.
const CityModel& Model();

}
