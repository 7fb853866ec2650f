#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/gl/Surfaces.h"

namespace Engine::Gl {

/// Vertices and indices on the device.
struct MeshBuffers {
    VertexArray Layout;
    Buffer Vertices;
    Buffer Skin;
    Buffer Indices;

    /// Leaves the layout bound.
    void Fill(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, GLenum usage);
};

/// The device's copies of meshes and textures: made at first use, dropped when their asset is gone.
class AssetCache {
public:
    void Bind(const MeshPtr& mesh);
    /// To the active unit, after sending what has changed. None binds plain white.
    void Bind(const TexturePtr& texture);
    /// Draws into the device's copy of the texture.
    Surface SurfaceOf(const TexturePtr& texture);

    /// Call it before drawing: a new asset may lie at the address of one that is gone. Also returns the memory of
    /// pixels that were let go in the last frame.
    void DropUnused();

private:
    struct TextureCopy {
        TextureObject Name;
        std::optional<OffscreenBuffer> Target;
    };

    template <class Asset, class Copy>
    struct Entry {
        std::weak_ptr<const Asset> Source;
        Copy OnDevice;
    };

    TextureCopy& CopyOf(const TexturePtr& texture);

    std::unordered_map<const Mesh*, Entry<Mesh, MeshBuffers>> meshes;
    std::unordered_map<const Texture*, Entry<Texture, TextureCopy>> textures;
    bool pixelsLetGo = false;
};

}
