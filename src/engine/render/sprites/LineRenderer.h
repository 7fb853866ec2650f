#pragma once

#include <deque>
#include <span>
#include <vector>

#include "engine/render/Assets.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// A band along a path that always shows the camera its flat side. The picture's u runs along it.
class RibbonRenderer : public Renderer {
public:
    MaterialPtr Material;     ///< None is unlit and alpha-blended.
    float StartWidth = 0.1f;  ///< Metres.
    float EndWidth = 0.1f;
    Color StartColor{1, 1, 1, 1};
    Color EndColor{1, 1, 1, 1};
    /// Of the picture's height: the band is never drawn narrower than this, so that a long one still shows at its far
    /// end. Zero keeps the widths in metres everywhere.
    float LeastShareOfPicture = 0;

protected:
    Bounds BoundsOf(std::span<const Vec3> path) const;
    /// Draws only the share of the length that the material's "_Progress" gives.
    void SubmitPath(DrawQueue& queue, std::span<const Vec3> path) const;
};

/// A ribbon through given points.
class LineRenderer : public RibbonRenderer {
public:
    std::vector<Vec3> Points;  ///< Fewer than two hide the line.
    bool UseWorldSpace = true;

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) const override;

private:
    std::vector<Vec3> Path(const Mat4& localToWorld) const;
};

/// A ribbon from its object back through where it has lately been. It starts afresh at every activation.
class TrailRenderer : public RibbonRenderer {
public:
    float Lifetime = 0.5f;     ///< Seconds.
    float MinDistance = 0.2f;  ///< Metres between remembered points.
    bool Emitting = true;

    void Clear() { marks.clear(); }

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) const override;

protected:
    void OnActivated() override;
    void OnLateFrame() override;

private:
    struct Mark {
        Vec3 Position;
        float Time;
    };

    std::vector<Vec3> Path(Vec3 head) const;

    std::deque<Mark> marks;  ///< Newest first.
};

}
