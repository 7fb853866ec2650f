/*
 * Holds the sensing and the pedal work that the tactics share. Sensor callbacks raise reports
 * between steps; ProceedSensors turns them and a wanted speed into pedals, ProceedStack replaces
 * those while the car is stuck, and the Apply methods turn the result into forces and wheel
 * angles.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "game/vehicles/VehicleParts.h"
#include "game/vehicles/ai/Autopilot.h"
#include "game/vehicles/ai/Drivers.h"

namespace Game {
namespace {

constexpr float KmhPerMetrePerSecond = DrivableVehicle::KmhPerMetrePerSecond;
constexpr float SteerMaxAngle = 60;
constexpr float RotateForce = 10000;
constexpr float PullForce = 300000;
constexpr float EngineTorque = 10000;  ///< Shared by all wheels.
constexpr float OnBrakeForceMultiplier = 3;
constexpr float SpeedAccuracy = 5;  ///< The km/h too slow that give full throttle.

// By sensor.
constexpr float SensorsExpanders[]{2, 1, 1, 1, 1};
constexpr float SensorsShift[]{0, 0, 0, 3, 3};
constexpr float SensorSizeVelocityFactor = 0.6f;
constexpr float MaxSensorVelocity = 50;
/// A moving thing matters when it will be nearer than this a second from now.
constexpr float SafeGap = 5;
constexpr float EaseOff = 0.95f;
constexpr float Swerve = 0.5f;

constexpr float StackVelocity = 3;  ///< km/h.
constexpr float StackTimeToAction = 3;
constexpr float OneWayTime = 1;

}

void Autopilot::InitSensors() {
    const float width = drivableVehicle->VehicleSpecificPrefab->MaxWidth,
                height = drivableVehicle->VehicleSpecificPrefab->MaxHeight;
    // For a vehicle 2 m wide, Front is 1 m wide and the side boxes 0.5 m, centred at ±0.75, so the
    // three cover its width without a gap. The blocking boxes begin where it ends.
    const auto fit = [&](Sensor sensor, float boxWidth, float x) {
        BoxCollider& box = BoxOf(sensor);
        box.SetSize({boxWidth, height, box.Size().z});
        box.Object().SetLocalPosition({x, height / 2, box.Object().LocalPosition().z});
    };
    const float front = width * 0.5f, side = width * 0.25f,
                outside = (width + BoxOf(Sensor::LeftBlocking).Size().x) / 2;
    fit(Sensor::Front, front, 0);
    fit(Sensor::Right, side, (front + side) / 2);
    fit(Sensor::Left, side, -(front + side) / 2);
    fit(Sensor::RightBlocking, BoxOf(Sensor::RightBlocking).Size().x, outside);
    fit(Sensor::LeftBlocking, BoxOf(Sensor::LeftBlocking).Size().x, -outside);
    UpdateSensors();
}

void Autopilot::UpdateSensors() {
    // At 20 m/s the reach is 12: Front gets 24, Right and Left 12, the blocking ones 15. Above 50
    // m/s it grows no further.
    const float reach = std::min(std::abs(speed), MaxSensorVelocity) * SensorSizeVelocityFactor;
    for (size_t i = 0; i < sensors.size(); ++i) SetReach(*sensors[i], reach * SensorsExpanders[i] + SensorsShift[i]);
}

void Autopilot::OnSensorStay(const Collider& otherCollider, Sensor sensor) {
    if (!isWorking) return;
    if (const Ref<RigidBody> other = otherCollider.Body()) {
        // At a distance of 12 m, something closing in at 6 m/s is ignored, as 6 m would remain
        // after a second; at 8 m/s it is reported. Colliders without a body skip this test.
        const float pullingAway = Dot(other->Velocity() - rootBody->Velocity(), rootBody->Object().Forward());
        if (pullingAway > SafeGap - Distance(other->Object().Position(), rootBody->Object().Position())) return;
    }
    reports[static_cast<int>(sensor)] = true;
}

float Autopilot::SteerTowards(Vec3 direction) const {
    const float steer = SteerFor(rootBody->Object(), direction);
    // A goal behind the car calls for full lock, to the side that SteerFor picked.
    return Dot(Normalized(direction), rootBody->Object().Forward()) < 0 ? Sign(steer) : steer;
}

void Autopilot::ProceedSensors(Pedals& pedals, float shouldBeSpeed) const {
    pedals.Throttle = 0;
    // The steering is left as it was, because ProceedStack reads the wanted side from it.
    if (isStacked) return;
    const float kmh = speed * KmhPerMetrePerSecond;
    // At 60 km/h this asks for 57, a throttle of −0.6; from 100 up it is full braking.
    if (Reports(Sensor::Front)) shouldBeSpeed = kmh * EaseOff;

    const bool mayGoRight = !Reports(Sensor::RightBlocking), mayGoLeft = !Reports(Sensor::LeftBlocking);
    if (!mayGoRight) pedals.Steer = Clamp(pedals.Steer, -1, 0);
    if (!mayGoLeft) pedals.Steer = Clamp(pedals.Steer, 0, 1);
    if (Reports(Sensor::Left) && mayGoRight) {
        pedals.Steer += Swerve;
    } else if (Reports(Sensor::Right) && mayGoLeft) {
        pedals.Steer -= Swerve;
    }
    pedals = {Clamp((shouldBeSpeed - kmh) / SpeedAccuracy, -1, 1), Clamp(pedals.Steer, -1, 1)};
}

void Autopilot::DetectStack() {
    if (isStacked || Length(rootBody->Velocity()) * KmhPerMetrePerSecond >= StackVelocity) return;
    stackTimer += Time::Step;
    isStacked = stackTimer > StackTimeToAction;
}

// Two seconds backwards with the wheels turned away from the wanted side, then one forwards towards it.
void Autopilot::ProceedStack(Pedals& pedals) {
    if (!isStacked) return;
    if (stackTimer > 0) {
        stackTimer -= Time::Step;
    } else {
        isStacked = false;
        stackSteerSign = 0;
    }
    if (stackSteerSign == 0) stackSteerSign = -ToInt(Sign(pedals.Steer));
    // At 2.5 s left the sum is 2.5 − 1 = 1.5, so backwards; at 1.5 it is 1.5 − 0, still backwards;
    // at 0.8 it is 0.8, so forwards.
    const float way = stackTimer - std::trunc(stackTimer * 0.5f) <= OneWayTime ? 1 : -1;
    pedals = {way, -way * stackSteerSign};
}

void Autopilot::ApplyThrottle(float throttle) {
    // Throttle against the direction of travel counts as braking and pushes three times as hard.
    const float factor = Sign(throttle) * Sign(speed) < 0 ? OnBrakeForceMultiplier : 1;
    rootBody->AddRelativeForce(Axis::Forward * (throttle * PullForce * Time::Step * factor));
    for (const Ref<WheelCollider>& wheel : wheels)
        wheel->MotorTorque = Time::Step * throttle * EngineTorque / wheels.size();
}

void Autopilot::ApplySteering(float steer) {
    // The sign of the speed reverses the turn when the car rolls backwards, as the wheels would.
    rootBody->AddRelativeTorque(Axis::Up * (Sign(speed) * steer * RotateForce * Time::Step));
    const float angle = steer * SteerMaxAngle * SteerFade(*drivableVehicle, speed);
    for (const Ref<WheelCollider>& wheel : steeringWheels->Wheels) wheel->SteerAngle = angle;
}

}
