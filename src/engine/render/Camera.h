#pragma once

#include "engine/math/Math.h"
#include "engine/render/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

enum class CameraClear {
    Sky,        ///< The sky, with the backdrop in front of it.
    Color,      ///< Background.
    DepthOnly,  ///< Draws over what earlier cameras left.
};

/// A pass over a camera's finished picture.
enum class ScreenEffect {
    None,
    Crosshatch,  ///< An ink drawing. Its material gives "_Distortion", the line width, and "_TimeX".
};

/// Looks along its object's forward axis. Screen points are pixels from the bottom left corner, viewport points run
/// from 0 to 1, and the z of both is the depth in metres; behind the camera it is negative and x and y are mirrored.
class Camera : public Component {
public:
    static constexpr int DefaultOrder = EngineOrder;

    float FieldOfView = 60;  ///< Degrees, vertical.
    float NearClip = 0.3f;
    float FarClip = 1000;
    bool Orthographic = false;   ///< Such a camera sees neither fog nor shadows.
    float OrthographicSize = 5;  ///< Half the height of the view.
    LayerMask CullingMask = LayerMask::All();
    float Depth = 0;  ///< Cameras draw in rising order.
    CameraClear Clear = CameraClear::Sky;
    Color Background{0, 0, 0, 1};

    /// Drawn into instead of the screen. It keeps the last picture, on the device only: its pixels do not change.
    TexturePtr Target;

    /// The picture is shifted with this object's body while that is blended between physics steps.
    Ref<SceneObject> Follows;

    ScreenEffect Effect = ScreenEffect::None;
    MaterialPtr EffectMaterial;

    /// The first enabled camera on an active object tagged "MainCamera", or none.
    static Ref<Camera> Main();

    Vec2 PixelSize() const;
    float Aspect() const;

    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;

    /// These start on the near plane.
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const;

    /// Whether the box reaches into the view frustum.
    bool Sees(const Bounds& bounds) const;

    /// Has Target drawn once with the next frame, even while the camera is disabled.
    void Render();

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};

}
