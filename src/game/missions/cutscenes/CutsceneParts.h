#pragma once

#include "game/input/SampleFilter.h"
#include "game/missions/cutscenes/Cutscene.h"

namespace Engine {
class Image;
}

namespace Game {

class CameraMode;
class Player;

/// A place and a way to face there.
struct SpatialPoint {
    Vec3 Position{};
    Quat Rotation{};
};

/// Holds the game camera at a point while a pooled mode turns it toward the player.
class CustscenCameraControl : public Cutscene {
public:
    Template CameraMode;
    Ref<SceneObject> CameraPosition;

    void StartScene() override;
    void EndScene(bool isCheck) override;

protected:
    void OnLateFrame() override;

private:
    void PlaceCamera() const;

    Ref<Game::CameraMode> mode;
    bool restoreOnEnd = true;  ///< False when the next frame holds the camera itself.
};

/// Walks the player along the navigation mesh to a point.
class CutscenePlayerMoveToPoint : public Cutscene {
public:
    float MoveSpeed = 1;  ///< Share of full speed.
    Ref<SceneObject> EndPosition;
    float DistanceToPoint = 0.5f;  ///< Metres, straight.
    Ref<SceneObject> StartPosition;

    void StartScene() override;
    void EndScene(bool isCheck) override;

protected:
    void OnFrame() override;

private:
    static constexpr float RetryDelay = 0.25f;

    Routine Walk();

    InputFilter velocityFilter{10, 1};
    Ref<Game::Player> player;
    Ref<SceneObject> playerTransform;
    Task walking;
};

class CutscenePlayerTeleport : public Cutscene {
public:
    SpatialPoint teleportPosition;
    float DelayedLaunch = 0;  ///< Seconds.

    void StartScene() override;
    void EndScene(bool isCheck) override;

private:
    static constexpr float Settle = 0.25f;  ///< Seconds for the teleport to take place.

    Routine Teleport();

    Task teleporting;
};

/// Brings the player back to life, and ends at once. Stands last or alone in its frame.
class CutsceneResurrection : public Cutscene {
public:
    void StartScene() override;
};

/// Fades the cutscene panel's image from one colour to another.
class AnimatePanel : public Cutscene {
public:
    Color StartColor{0, 0, 0, 0};
    Color EndColor{0, 0, 0, 1};
    Color CurrentColor{};
    float TimeOut = 1;  ///< Seconds.
    float Speed = 1;

    void StartScene() override;
    void EndScene(bool isCheck) override;

protected:
    void OnFrame() override;

private:
    Ref<Engine::Image> image;
    float timer = 0;
};

}
