#pragma once

#include "engine/math/Math.h"

namespace Engine {

class Camera;

/// A point of view at one moment: a camera's, or the sun's.
struct View {
    Vec3 Position{};
    Quat Rotation{};
    bool Orthographic = false;
    Vec2 HalfSize{1};  ///< Of the picture: in metres when orthographic, else at a depth of one metre.
    float Near = 0.3f;
    float Far = 1000;

    static View Of(const Camera& camera);

    Vec3 Right() const { return Rotation * Axis::Right; }
    Vec3 Up() const { return Rotation * Axis::Up; }
    Vec3 Forward() const { return Rotation * Axis::Forward; }

    Vec2 HalfSizeAt(float depth) const { return Orthographic ? HalfSize : HalfSize * depth; }
    /// From a point toward the viewer; not of length 1.
    Vec3 ToViewer(Vec3 point) const { return Orthographic ? -Forward() : Position - point; }

    /// Clip space runs from -1 to 1 on every axis.
    Mat4 WorldToClip() const;
};

}
