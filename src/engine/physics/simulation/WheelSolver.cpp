/*
 * Models each wheel as a ray down its suspension and turns what it hits into impulses on the
 * vehicle's body. Probe records each wheel's ground normal and drop, and Solve relies on them, so
 * it has to come second. Solve then goes over the springs, cornering and rolling several times,
 * where the load carried by the springs limits the grip of the other two. The lists of grounds and
 * patches are reused, so one body is handled at a time.
 */
#include "engine/physics/simulation/WheelSolver.h"

#include "engine/base/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/geometry/Sweep.h"
#include "engine/scene/time/Time.h"

namespace Engine::Physics {
namespace {

constexpr int Iterations = 8;
constexpr float SteepestGround = 0.4f;  ///< The least cosine between the ground's normal and the suspension.
constexpr float BumpStopRate = 10;      ///< Per second: how fast a bottomed-out wheel is lifted clear.
constexpr float FastestSpin = 300;      ///< Radians per second.
constexpr float BearingFriction = 2;    ///< Newton metres that slow a wheel in the air.

Vec3 TopOf(const WheelCollider& wheel) {
    return wheel.Object().TransformPoint(wheel.Center);
}

float ReachOf(const WheelCollider& wheel) {
    return wheel.SuspensionDistance + wheel.Radius;
}

void RefuseNonFinite(WheelCollider& wheel) {
    // The sum is not finite if any of the three is not, so one test covers them all.
    if (std::isfinite(wheel.MotorTorque + wheel.BrakeTorque + wheel.SteerAngle)) return;
    Log::Error("A torque or the steer angle of the wheel {} is not finite", wheel.Object().Path());
    wheel.MotorTorque = wheel.BrakeTorque = wheel.SteerAngle = 0;
}

}

void WheelSolver::Probe(Body& body, const Stage& stage) {
    body.WheelsAreProbed = true;
    if (body.Wheels.empty()) return;
    // One box around all wheels means one tree search for the whole vehicle. It gathers the layers
    // of every wheel together, so each wheel checks its own again later.
    Bounds underside;
    LayerMask layers;
    for (const WheelCollider* wheel : body.Wheels) {
        layers = layers | LayersMet(wheel->Object().Layer());
        underside.Add(TopOf(*wheel));
        underside.Add(TopOf(*wheel) - wheel->Object().Up() * ReachOf(*wheel));
    }
    grounds.clear();
    stage.VisitWithin(underside, layers, [&](const Proxy& proxy) {
        if (!proxy.IsTrigger && proxy.Body != &body) grounds.push_back(&proxy);
    });
    for (WheelCollider* wheel : body.Wheels) Probe(*wheel);
}

void WheelSolver::Probe(WheelCollider& wheel) const {
    const Vec3 top = TopOf(wheel), down = -wheel.Object().Up();
    const LayerMask layers = LayersMet(wheel.Object().Layer());
    // Each accepted hit shortens the ray, so the nearest ground wins in any order. With a
    // suspension of 0.3 and a radius of 0.4 the ray is 0.7 long: a hit at 0.6 gives a drop of 0.2,
    // none gives 0.3, and one at 0.3 gives -0.1, a bottomed-out wheel.
    float reach = ReachOf(wheel);
    wheel.grounded = false;
    for (const Proxy* ground : grounds) {
        if (!layers.Has(ground->Layer)) continue;
        const auto hit = CastRay(top, down, reach, ground->Form);
        // Ground tilted more than about 66 degrees from the suspension is passed over without
        // shortening the ray.
        if (!hit || -Dot(hit->Normal, down) < SteepestGround) continue;
        reach = hit->Distance;
        wheel.grounded = true;
        wheel.groundNormal = hit->Normal;
    }
    wheel.drop = reach - wheel.Radius;
}

void WheelSolver::Solve(Body& body) {
    patches.clear();
    for (WheelCollider* wheel : body.Wheels) {
        RefuseNonFinite(*wheel);
        const float perTorque = Time::Step / wheel->SpinInertia;
        // The spin after the motor but before brakes and ground, which SolveRolling takes as its
        // starting point in each pass.
        const float freeSpin = Clamp(wheel->spin + wheel->MotorTorque * perTorque, -FastestSpin, FastestSpin);
        if (wheel->grounded) {
            patches.push_back(PatchOf(*wheel, body, freeSpin));
        } else {
            // In the air, brakes and bearing can stop the wheel but not turn it backwards.
            wheel->spin = MoveTowards(freeSpin, 0, (wheel->BrakeTorque + BearingFriction) * perTorque);
        }
    }
    for (int i = 0; i < Iterations; ++i) {
        for (Patch& patch : patches) SolveSpring(body, patch);
        for (Patch& patch : patches) SolveCornering(body, patch);
        for (Patch& patch : patches) SolveRolling(body, patch);
        // Going back and forth keeps the first wheel from doing more than its share, which would steer the vehicle.
        std::ranges::reverse(patches);
    }
    for (WheelCollider* wheel : body.Wheels) {
        wheel->spinAngle = Repeat(wheel->spinAngle + wheel->spin * Time::Step * RadToDeg, 360);
    }
}

WheelSolver::Patch WheelSolver::PatchOf(WheelCollider& wheel, const Body& body, float freeSpin) {
    const SceneObject& object = wheel.Object();
    const Vec3 point = TopOf(wheel) - object.Up() * (wheel.drop + wheel.Radius);
    const Vec3 axle = object.Rotation() * Euler(0, wheel.Turn(), 0) * Axis::Right;
    // Square to both axle and normal, so it lies in the ground's plane; the last row completes the
    // set of three.
    const Vec3 along = Normalized(Cross(axle, wheel.groundNormal));
    const auto row = [&](Vec3 direction) { return Row{direction, body.Response(point, direction)}; };
    return {&wheel, point, freeSpin, row(wheel.groundNormal), row(along), row(Cross(wheel.groundNormal, along))};
}

// The speed without this row's own impulse, which lets each pass solve for the total afresh. At
// speed 1 with impulse 20 and response 0.1, it is -1.
float WheelSolver::FreeSpeed(const Body& body, const Patch& patch, const Row& row) {
    return Dot(body.VelocityAt(patch.Point), row.Direction) - row.Impulse * row.Response;
}

// Applies just the difference, so going from 20 to 15 pushes by -5 and the body always carries the
// row's current total.
void WheelSolver::SetImpulse(Body& body, const Patch& patch, Row& row, float impulse) {
    body.ApplyImpulse(row.Direction * (impulse - row.Impulse), patch.Point);
    row.Impulse = impulse;
}

void WheelSolver::SolveSpring(Body& body, Patch& patch) {
    const WheelCollider& wheel = *patch.Wheel;
    const float rising = FreeSpeed(body, patch, patch.Support);
    const float compression = wheel.SuspensionDistance - std::max(wheel.drop, 0.f);
    const float resistance = (wheel.Damper + wheel.Spring * Time::Step) * Time::Step;
    // The spring and damper are taken at the speed the body will have after the impulse, not
    // before it, which gives the divisor and keeps stiff springs from overshooting.
    const float sprung =
        (wheel.Spring * compression * Time::Step - resistance * rising) / (1 + resistance * patch.Support.Response);
    // With room left, the wheel may sink no farther than its drop in one step. When bottomed out
    // by 0.05 m, it must rise at 0.5 m/s.
    const float leastRising = -wheel.drop * (wheel.drop < 0 ? BumpStopRate : 1 / Time::Step);
    const float stopped = (leastRising - rising) / patch.Support.Response;
    // The bump stop takes over where the spring is too weak, and zero is the floor because ground
    // cannot pull.
    SetImpulse(body, patch, patch.Support, std::max({sprung, stopped, 0.f}));
}

void WheelSolver::SolveRolling(Body& body, Patch& patch) {
    WheelCollider& wheel = *patch.Wheel;
    const float load = patch.Support.Impulse, grip = load * wheel.ForwardGrip;
    const float brake = wheel.BrakeTorque * Time::Step + wheel.RollingResistance * load * wheel.Radius;
    const float speed = FreeSpeed(body, patch, patch.Along);

    // First assumes a locked wheel: the impulse that would stop the patch, within the grip.
    float impulse = Clamp(-speed / patch.Along.Response, -grip, grip);
    const float toHold = patch.FreeSpin * wheel.SpinInertia - impulse * wheel.Radius;
    wheel.spin = 0;
    // If the brake can supply what holding the wheel takes, the spin stays zero. Otherwise the
    // brake gives all it has, and the impulse is solved again with the wheel's own inertia in the
    // response.
    if (std::abs(toHold) > brake) {
        const float braked = patch.FreeSpin - Sign(toHold) * brake / wheel.SpinInertia;
        const float response = patch.Along.Response + Square(wheel.Radius) / wheel.SpinInertia;
        impulse = Clamp((braked * wheel.Radius - speed) / response, -grip, grip);
        // What the grip cannot pass to the ground stays in the wheel as spin, so it slips.
        wheel.spin = braked - impulse * wheel.Radius / wheel.SpinInertia;
    }
    SetImpulse(body, patch, patch.Along, impulse);
}

// The side force grows with the slip angle up to its peak and stays there. At a standstill the tyre simply holds.
void WheelSolver::SolveCornering(Body& body, Patch& patch) {
    const WheelCollider& wheel = *patch.Wheel;
    const float grip = patch.Support.Impulse * wheel.SideGrip;
    // Also clears the impulse of an earlier pass and keeps the division below from meeting zero.
    if (grip <= 0) return SetImpulse(body, patch, patch.Across, 0);
    const float rolling = std::abs(Dot(body.VelocityAt(patch.Point), patch.Along.Direction));
    // Softens the row so that full grip is reached at the peak slip angle: rolling at 20 m/s with
    // a peak of 6 degrees, that is about 2.1 m/s of remaining side speed. At rest it is zero, and
    // sideways motion is stopped outright within the grip.
    const float give = rolling * wheel.PeakSlipAngle * DegToRad / grip;
    const float impulse = -FreeSpeed(body, patch, patch.Across) / (patch.Across.Response + give);
    SetImpulse(body, patch, patch.Across, Clamp(impulse, -grip, grip));
}

}
