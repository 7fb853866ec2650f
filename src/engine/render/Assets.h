#pragma once

#include <memory>

namespace Engine {

struct Material;
struct Mesh;
struct Sprite;
class Texture;

// Assets are plain data in main memory. The graphics device copies one when it first draws it, and drops the copy
// when the last pointer is gone, so everything but drawing works without a device.
using MeshPtr = std::shared_ptr<const Mesh>;
using TexturePtr = std::shared_ptr<const Texture>;
using SpritePtr = std::shared_ptr<const Sprite>;

/// Changing a material changes everything that is drawn with it.
using MaterialPtr = std::shared_ptr<Material>;

}
