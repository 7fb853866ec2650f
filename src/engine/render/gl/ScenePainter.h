#pragma once

#include <optional>
#include <unordered_map>

#include "engine/render/frame/FramePlan.h"
#include "engine/render/gl/AssetCache.h"
#include "engine/render/gl/Program.h"

namespace Engine::Gl {

/// Draws what one camera sees.
class ScenePainter {
public:
    explicit ScenePainter(AssetCache& assets) : assets(assets) {}

    void Paint(const CameraPlan& plan, const Surface& surface);

private:
    /// One queue with the view and the slice of the depth range that it is drawn in.
    struct Layer {
        MeshBuffers Loose;
        Buffer Instances;
        const DrawQueue* Queue = nullptr;
        Mat4 WorldToClip;
        Vec2 DepthRange;
        bool Flipped = false;

        void Prepare(const DrawQueue& queue, const View& view, Vec2 depthRange, bool flipped);
    };

    struct Variant {
        explicit Variant(unsigned features);

        Program Shader;
        int PassSeen = -1;  ///< The pass whose uniforms it holds.
    };

    void PaintShadows(const CameraPlan& plan);
    void Draw(const Layer& layer, std::span<const DrawCall> calls);
    Program& UseProgram(const Layer& layer, const DrawCall& call);
    void SetPassUniforms(Program& program, const Layer& layer) const;
    void SetMaterial(Program& program, const Layer& layer, const DrawCall& call);

    AssetCache& assets;
    std::unordered_map<unsigned, Variant> variants;
    int pass = 0;

    std::optional<ShadowMap> shadowMap;
    Mat4 worldToShadow;
    float shadowTexel = 0;  ///< Metres.

    Layer shadow;
    Layer world;
    Layer backdrop;
    Layer sky;
};

}
