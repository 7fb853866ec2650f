#pragma once

#include "game/camera/effects/CameraEffect.h"

namespace Game {

namespace CameraEffects {
enum class Type { Explosion, Stomp, Earthquake, Yes, No, FireKick, SprintShake };
}

/// Shakes the view with smooth noise.
class ShakeEffect : public CameraEffect {
public:
    float Size = 1;  ///< Degrees.
    float Speed = 10;

protected:
    void OnUpdate() override;
};

class SprintShake : public ShakeEffect {};
class Earthquake : public ShakeEffect {};

/// Swings the view to and fro about one axis, from where the camera stood.
class SwingEffect : public CameraEffect {
public:
    float Angle = 1;   ///< Degrees.
    float Speed = 10;  ///< Radians of the swing a second.

protected:
    explicit SwingEffect(Vec3 axis) : axis(axis) {}

    void OnPlay() override { origPos = camera->Position(); }
    void OnUpdate() override;

private:
    Vec3 axis;
    Vec3 origPos{};
};

class Yes : public SwingEffect {
public:
    Yes() : SwingEffect(Axis::Right) {}
};

class No : public SwingEffect {
public:
    No() : SwingEffect(Axis::Up) {}
};

/// A damped mass on a spring.
struct Spring {
    float mass = 0;
    float distance = 0;
    float springConstant = 0;
    float damping = 0;
    float velocity = 0;

    void AddForce(float force) { velocity += force; }
    /// The new distance. A spring without mass stays where it is.
    float Calculate(float timeStep);
};

/// Moves the camera on a spring. It holds still while paused, since the mode then no longer puts the camera back.
class SpringEffect : public CameraEffect {
public:
    float Mass = 0;
    float Distance = 0;  ///< How far the spring is drawn out at the start.
    float Strength = 0;
    float Damping = 0;

protected:
    void OnPlay() override { spring = {Mass, Distance, Strength, Damping}; }
    void OnUpdate() final;
    virtual void Displace() = 0;

    /// What the spring's distance is multiplied by during the fades.
    float Gain() const { return fadeState == FadeState::Full ? 1 : spring.distance * FadeFactor(); }

    Spring spring;
};

class Stomp : public SpringEffect {
    void Displace() override;
};

/// The dip of a landing.
class Fall : public SpringEffect {
public:
    float Force = 0;  ///< Added to the spring's speed in each of the first `ForceFrames` frames.
    int ForceFrames = 0;
    float ImpactVelocity = 0;  ///< Limits the dip; set it before playing.

private:
    void OnPlay() override;
    void Displace() override;

    int frameCounter = 0;
};

/// A push along the line to a blast, with a shake.
class ExplosionCFX : public SpringEffect {
public:
    Vec3 position{};  ///< Of the blast; set it before playing.
    float Size = 1;   ///< Degrees.
    float Speed = 10;

private:
    void OnPlay() override;
    void Displace() override;

    Vec3 pushDirection{};
};

/// Tips the view up and lets it settle.
class FireKick : public CameraEffect {
public:
    float KickTime = 0;   ///< Seconds to the top.
    float KickAngle = 0;  ///< Degrees; set it before playing.

private:
    void OnPlay() override { KickTime = Clamp(KickTime, 0, Length); }
    void OnUpdate() override;
};

}
