#pragma once

#include <cstdint>
#include <glm/mat3x4.hpp>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/frame/DrawnPoses.h"
#include "engine/render/frame/View.h"

namespace Engine {

class Renderer;

enum class DrawPass { Shadow, World, Backdrop, Sky };

/// A point light as one camera uses it.
struct Lamp {
    Vec3 Position{};
    float Range = 0;
    Color Light;
};

/// What all passes of one camera share.
struct DrawContext {
    View Viewer;
    const DrawnPoses* Poses = nullptr;
    std::optional<Lamp> Light;
    float DetailScale = 1;
    bool SunShadows = false;
};

/// The top three rows of a placement.
using PlacementRows = glm::mat3x4;

/// What may differ between the copies of a mesh in one draw call.
struct Instance {
    PlacementRows Placement{1};
    Color Tint;
    Vec2 UvOffset{};
};

/// A picture on a parallelogram in the world.
struct Card {
    Vec3 Center{};
    Vec3 HalfRight{};
    Vec3 HalfUp{};
    Color Tint;
    Vec2 UvTopLeft{0};
    Vec2 UvBottomRight{1};
    float Additive = 0;  ///< 0..1; blends an unlit, alpha-blended material toward additive.

    std::array<Vertex, 4> Corners() const;
};

/// Its pointers lead into components and assets, and hold until the scene next changes.
struct DrawCall {
    static constexpr int Rigid = -1;

    const MeshPtr* Shape = nullptr;  ///< Null for the queue's loose triangles.
    MeshPart Part;
    const Material* Surface = nullptr;
    const TexturePtr* Picture = nullptr;
    int FirstBone = Rigid;
    int FirstInstance = 0;
    int InstanceCount = 1;
    bool Blended = false;
    bool Mirrored = false;
    bool Lamplit = false;
    float Distance = 0;  ///< Decides the order.
};

/// Gathers the geometry of one pass and turns it into as few draw calls as it can.
class DrawQueue {
public:
    void Begin(DrawPass pass, const DrawContext& context);
    /// Lets a renderer that has passed culling submit itself, unless it is beyond its draw distance.
    void Add(const Renderer& renderer, const Bounds& bounds);
    void Finish();

    // For renderers, while they submit.

    DrawPass Pass() const { return pass; }
    const DrawContext& Context() const { return context; }
    const DrawnPoses& Poses() const { return *context.Poses; }
    /// From the camera to the renderer's bounds, stretched as the quality level asks.
    float DetailDistance() const { return nearest / context.DetailScale; }

    /// A skinned mesh's bones are added one after the other; `firstBone` is the place of the first in Bones().
    void AddBone(const Mat4& skinMatrix);
    void AddMesh(const MeshPtr& mesh, MeshPart part, const Material& material, const Mat4& placement, Color tint = {},
                 Vec2 uvOffset = {}, int firstBone = DrawCall::Rigid);

    /// Loose geometry, in world space. Neighbours in the drawing order share a call if material and picture agree.
    void AddTriangles(const Material& material, const TexturePtr& picture, std::span<const Vertex> vertices,
                      std::span<const std::uint32_t> indices);
    void AddCard(const Material& material, const TexturePtr& picture, const Card& card);

    // For the device, after Finish.

    /// Front to back, so that hidden pixels are not shaded.
    std::span<const DrawCall> Opaque() const { return opaque; }
    /// Back to front.
    std::span<const DrawCall> Blended() const { return blended; }
    std::span<const Instance> Instances() const { return instances; }
    std::span<const PlacementRows> Bones() const { return bones; }
    std::span<const Vertex> LooseVertices() const { return looseVertices; }
    std::span<const std::uint32_t> LooseIndices() const { return looseIndices; }

    int CallCount() const { return static_cast<int>(opaque.size() + blended.size()); }
    int TriangleCount() const;

private:
    /// False when the pass has no use for it.
    bool Queue(DrawCall call, bool faded);
    /// In the shadow pass, lets the part just queued lengthen the one before it: the next part of the same mesh at the
    /// same place. Then it needs no instance of its own.
    bool JoinPreviousPart(const PlacementRows& placement);
    void Merge(std::vector<DrawCall>& calls);

    DrawPass pass = DrawPass::World;
    DrawContext context;

    // Of the renderer that is submitting.
    float nearest = 0;
    float centerDepth = 0;
    bool lamplit = false;

    std::vector<DrawCall> opaque;
    std::vector<DrawCall> blended;
    std::vector<PlacementRows> bones;
    std::vector<Vertex> looseVertices;

    // In the order of submission, and then in the order of drawing.
    std::vector<Instance> submittedInstances;
    std::vector<Instance> instances;
    std::vector<std::uint32_t> submittedIndices;
    std::vector<std::uint32_t> looseIndices;
};

}
