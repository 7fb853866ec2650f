#pragma once

#include <map>

#include "engine/render/Camera.h"
#include "game/camera/CameraMode.h"

namespace Game {

/// Drives the game's one camera: input, then the current mode, then the blend between modes, then the effects.
class CameraManager : public Component {
public:
    using OnTransitionFinished = Callback<>;

    Ref<Camera> RenderCamera;
    float NormalTransitionSpeed = 0.5f;  ///< Smoothing time at the start of a blend, in seconds.
    float NormalTransitionTimeMax = 1;   ///< Seconds after which a blend has converged.
    float FastTransitionSpeed = 0.2f;
    float FastTransitionTimeMax = 0.5f;
    bool FastTranslation = false;  ///< The current blend uses the fast pair.
    Ref<CameraMode> ActivateModeOnStart;
    Ref<SceneObject> CameraTarget;

    static Ref<CameraManager> Instance() { return Scenes::FindCached(instance); }

    /// Blends from wherever the camera is. Returns the current mode.
    Ref<CameraMode> SetMode(Ref<CameraMode> mode, bool fast = false);
    Ref<CameraMode> SetMode(Modes::Type type, bool fast = false) { return SetMode(GetCameraModeByType(type), fast); }
    void ResetCameraMode() { SetMode(ActivateModeOnStart); }
    /// Throws for a type that the rig does not have.
    Ref<CameraMode> GetCameraModeByType(Modes::Type type) const;
    Ref<CameraMode> GetCurrentCameraMode() const { return currMode; }
    void SetDefaultConfiguration(Modes::Type type, std::string name) const;

    void SetCameraTarget(Ref<SceneObject> target);
    void SetCameraStatus(bool on) const { RenderCamera->Object().SetActive(on); }

    void RegisterTransitionCallback(OnTransitionFinished callback) { finishedCallbak.Subscribe(std::move(callback)); }
    void UnregisterTransitionCallback(const OnTransitionFinished& callback) { finishedCallbak.Unsubscribe(callback); }

    bool IsInCameraFrustrum(Vec3 point) const { return RenderCamera->Sees(Bounds::FromCenter(point, PointBounds)); }
    float TransitionSpeed() const { return FastTranslation ? FastTransitionSpeed : NormalTransitionSpeed; }
    float TransitionTimeMax() const { return FastTranslation ? FastTransitionTimeMax : NormalTransitionTimeMax; }

protected:
    void OnCreated() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    /// The camera's pose on its way from the last mode's placement to the current one's.
    class CameraTransform {
    public:
        explicit CameraTransform(const Camera& camera);
        /// Moves toward where the camera stands and then puts the camera there. False once it has arrived.
        bool Interpolate(Camera& camera, float speed, float timeMax);

    private:
        void TurnToward(Quat goal, float smoothTime);

        Vec3 pos;
        Quat rot;
        float fov;
        Vec3 posVel{};
        Vec3 rotVel{};  ///< Degrees a second, by Euler angle.
        float fovVel = 0;
        float timeout = 0;
        float speedRatio = 1;  ///< Falls to 0, which forces the blend to an end.
    };

    static constexpr Vec3 PointBounds{0.1f, 0.1f, 0.1f};
    static inline Ref<CameraManager> instance;

    void RegisterModes();

    std::map<Modes::Type, Ref<CameraMode>> cameraModes;
    Ref<CameraMode> currMode;
    std::optional<CameraTransform> oldModeTransform;  ///< Only during a blend.
    Event<> finishedCallbak;
};

}
