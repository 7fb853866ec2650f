#include "support/RaceDriver.h"

#include "engine/navigation/Navigation.h"
#include "engine/physics/RigidBody.h"
#include "game/missions/races/Race.h"
#include "game/missions/races/RaceManager.h"
#include "game/missions/races/Racer.h"
#include "game/vehicles/DrivableVehicle.h"

using namespace Game;

namespace {

constexpr float SteerLook = 9, SteerLookTime = 0.4f;  ///< Metres, and seconds of the present speed.
constexpr float BrakeLook = 12, BrakeLookTime = 1.3f;
constexpr float FullLockAt = 40;  ///< Degrees off the heading for which the wheel is turned as far as it goes.
constexpr float WheelTurn = 84;   ///< Degrees: as far as one hand turns it without letting go.
constexpr float CornerAngle = 30, CornerSpeed = 10, BrakeMargin = 2;  ///< Degrees, m/s.
constexpr float TurningSpeed = 5;                                     ///< m/s.
constexpr float RimReach = 100;                                       ///< Canvas units from the wheel's middle.
constexpr float StickReach = 130;
constexpr float StuckSpeed = 0.8f, StuckTime = 1.5f, ReverseTime = 1.2f;
constexpr float RoadReach = 12;  ///< Metres within which a car off the road looks for it.
// Another car this near ahead, and this near the line, is passed on its other side.
constexpr float PassAhead = 25, PassAcross = 3.2f, PassBy = 4.5f, TooClose = 9;

RaceManager& Races() {
    return *RaceManager::Instance();
}

/// The nearest point of the cars' navigation mesh, which keeps clear of the kerbs.
Vec3 OnRoad(Vec3 point) {
    return Navigation::NearestPosition(point, RoadReach, {NavAgentType::Car}).value_or(point);
}

/// The car's way to its next checkpoint, as a driver who knows the streets would take it.
std::vector<Vec3> WayAhead(Vec3 from) {
    const std::vector<Ref<SceneObject>> checkpoints = Races().GetCurrentRace()->GetCheckPoints();
    const Vec3 goal = checkpoints[Races().GetCheckpointIndex()]->Position();
    NavPath path;
    if (!Navigation::CalculatePath(OnRoad(from), goal, {NavAgentType::Car}, path) || path.Corners.empty())
        return {from, goal};
    path.Corners.front() = from;
    return path.Corners;
}

Vec3 Along(const std::vector<Vec3>& way, float distance) {
    for (size_t i = 1; i < way.size(); ++i) {
        const float leg = Distance(way[i - 1], way[i]);
        if (distance <= leg) return way[i - 1] + (way[i] - way[i - 1]) * (distance / leg);
        distance -= leg;
    }
    return way.back();
}

/// Degrees to the right.
float TurnTo(const SceneObject& car, Vec3 point) {
    const Vec3 ahead = Flat(car.Forward()), toward = Flat(point - car.Position());
    return std::atan2(Cross(ahead, toward).y, Dot(ahead, toward)) * RadToDeg;
}

}

bool RaceDriver::Drive(float limit) {
    constexpr float Tick = 0.05f;  ///< Seconds between looks at the road.
    std::optional<GameDriver::Finger> pedal;
    bool onGas = false;
    float stuck = 0, reversing = 0;
    for (float driven = 0; driven < limit; driven += Tick) {
        if (Races().GetState() != RaceState::Race || !Races().GetPlayerVehicle()) break;
        DrivableVehicle& vehicle = *Races().GetPlayerVehicle();
        if (!game.CanTap("Gas")) break;
        const SceneObject& car = vehicle.Object();
        const Vec3 velocity = vehicle.MainRigidbody()->Velocity();
        const float speed = Length(velocity);
        const std::vector<Vec3> way = WayAhead(car.Position());

        const Overtaking pass = Overtake(car);
        const Vec3 aim = OnRoad(Along(way, SteerLook + speed * SteerLookTime) + car.Right() * pass.Aside);
        const float error = TurnTo(car, aim);
        float steer = Clamp(error / FullLockAt, -1, 1);
        stuck = speed < StuckSpeed && reversing <= 0 ? stuck + Tick : 0;
        if (stuck > StuckTime) reversing = ReverseTime;
        const bool reverse = reversing > 0;
        if (reverse) {
            reversing -= Tick;
            steer = -steer;
        }
        Steer(steer);

        // Pedals: as fast as the road ahead allows.
        const float bend = std::abs(TurnTo(car, Along(way, BrakeLook + speed * BrakeLookTime)));
        float wanted = bend > CornerAngle ? CornerSpeed : topSpeed;
        if (pass.Blocked) wanted = std::min(wanted, pass.TheirSpeed);
        // Facing well away from the way, slowly: else the car would circle round its own aim.
        if (std::abs(error) > FullLockAt) wanted = std::min(wanted, TurningSpeed);
        // By its speed along the car's heading: rolling backwards, the brake pedal is the reverse gear, and only the
        // gas stops the car.
        const float forward = Dot(velocity, car.Forward());
        const bool gas = reverse ? false : forward < wanted;
        const bool brake = reverse || forward > wanted + BrakeMargin;
        if (!gas && !brake) {
            if (pedal) pedal->Lift(), pedal.reset();
        } else if (!pedal || onGas != gas) {
            if (pedal) pedal->Lift(), pedal.reset();
            // Lifting a finger runs a frame, in which the race may have ended and taken the pedals away.
            if (!game.CanTap(gas ? "Gas" : "Brake")) break;
            pedal.emplace(game.Press(gas ? "Gas" : "Brake"));
            onGas = gas;
        }
        game.Wait(std::chrono::duration<float>(Tick));
    }
    if (pedal) pedal->Lift();
    if (wheel) wheel->Lift(), wheel.reset();
    return Races().GetState() != RaceState::Race;
}

void RaceDriver::Steer(float steer) {
    if (!wheel) {
        // A car has a wheel; a motorcycle, a bicycle and a tank are steered by the stick's sideways push.
        onStick = !game.CanTap("Car/Wheel");
        wheel.emplace(game.Press(onStick ? "Move" : "Car/Wheel"));
        hub = wheel->Position();
        // The wheel counts its turn from where the finger first meets the rim: there, the wheel is straight.
        if (!onStick) wheel->MoveTo(hub + Vec2{RimReach, 0});
    }
    if (onStick) return wheel->MoveTo(hub + Vec2{steer * StickReach, 0});
    // The wheel's angle grows anticlockwise, so a right turn is a clockwise one.
    const float degrees = -steer * WheelTurn;
    wheel->MoveTo(hub + Vec2{std::cos(degrees * DegToRad), std::sin(degrees * DegToRad)} * RimReach);
}

RaceDriver::Overtaking RaceDriver::Overtake(const SceneObject& car) {
    Overtaking pass;
    float nearest = PassAhead;
    for (const Ref<Racer>& other : RacePositionController::Instance()->GetRaceTable()) {
        const SceneObject& them = other->drivableVehicle->Object();
        if (&them == &car) continue;
        const Vec3 offset = them.Position() - car.Position();
        const float ahead = Dot(offset, car.Forward()), across = Dot(offset, car.Right());
        if (ahead <= 0 || ahead >= nearest || std::abs(across) >= PassAcross) continue;
        nearest = ahead;
        // On whichever side the road leaves more room.
        const Vec3 left = them.Position() - car.Right() * PassBy, right = them.Position() + car.Right() * PassBy;
        const bool goLeft = Distance(OnRoad(left), left) <= Distance(OnRoad(right), right);
        pass.Aside = goLeft ? across - PassBy : across + PassBy;
        pass.TheirSpeed = Length(other->drivableVehicle->MainRigidbody()->Velocity());
        pass.Blocked = ahead < TooClose;
    }
    return pass;
}
