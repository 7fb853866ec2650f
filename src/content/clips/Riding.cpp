/*
 * Builds the clips for getting in and out of cars, helicopters and motorbikes, mostly in a space
 * whose origin is the door point, with the vehicle towards +x. Seat poses are made with the hips
 * at the origin and then moved to a seat or saddle. Shared poses such as Straddling, HalfIn and
 * LegOver serve both directions, so a change to one shows in entering and leaving alike. Clips
 * that two people play together, such as PullDriverOut and DraggedOut, have to keep their key
 * times matched by hand.
 */
#include "content/clips/Riding.h"

#include "content/clips/CarSeat.h"
#include "content/clips/Stances.h"

namespace Content::Clips {
namespace {

using enum Side;
using namespace Stances;

// 1.3 / 0.7 is about 1.86 s, so that 0.7 of the seated clip is exactly PlayerExitTime.
constexpr float SeatedLength = PlayerExitTime / 0.7f;
constexpr Vec3 ShutHandle{0.38f, 0.92f, 0.22f};
// Against the shut handle this is 0.53 further left and 0.33 further ahead, as on a door hinged at
// its front edge.
constexpr Vec3 OpenHandle{-0.15f, 1, 0.55f};

Stance Seated() {
    return Driving().Move(SeatFromDoor);
}

// Body and Look replace the pelvis and gaze yaw that Turn has added, so the 35 degrees remain only
// in the legs and feet. The hand is placed last, from the finished chest.
Stance AtTheDoor() {
    return Stance().Turn(35).Body({0.03f, 0.96f, 0}, {8, 45, 0}, {10, 22, 0}).Look({18, 60, 0}).Hand(Left, ShutHandle);
}

// Keeps the feet of AtTheDoor, so only the upper body leans back while the left hand follows the
// handle.
Stance DoorPulled() {
    return AtTheDoor().Body({-0.02f, 0.97f, -0.04f}, {2, 25, 0}, {6, -8, 0}).Look({14, 55, 0}).Hand(Left, OpenHandle);
}

/// The right foot is in the footwell and the head ducked under the roof.
Stance Straddling() {
    return Stance()
        .Body({0.36f, 0.74f, 0.24f}, {14, 8, 0}, {34, 0, -8})
        .Look({25, 20, 0})
        .Plant(Left, {0.06f, 0, 0.42f}, -12)
        .Foot(Right, {0.85f, 0.34f, 0.8f}, {-10, 10, 0}, 20)
        .Hand(Left, {0.1f, 1, 0.72f})
        .Hand(Right, SeatFromDoor + CarSeat::SteeringWheel);
}

/// On the seat, with the left foot still outside and the hand on the door.
Stance HalfIn() {
    return Seated()
        .Body(SeatFromDoor + Vec3{-0.14f, 0.02f, 0}, {-4, -18, 6}, {20, -14, 10})
        .Look({10, -35, 0})
        .Foot(Left, {0.3f, 0.2f, 0.72f}, {0, -30, 0}, 15)
        .Hand(Left, {0.2f, 0.88f, 0.66f});
}

// Appends the last second of getting in to keys in the door's space. `keys` must not be empty, as
// the new times count from its last one: EnterCar's 0.55 gives 0.91, 1.23 and 1.55.
std::vector<StanceKey> SlidingIn(std::vector<StanceKey> keys) {
    const float start = keys.back().Time;
    keys.insert(
        keys.end(),
        {{start + 0.36f, Straddling(), Easing::In}, {start + 0.68f, HalfIn(), Easing::Out}, {start + 1, Seated()}});
    return keys;
}

/// For keys whose times are shares of the clip.
ClipPtr Stretched(std::string name, float length, std::vector<StanceKey> keys) {
    // With a length of 1.3, a share of 0.62 becomes about 0.81 s, and a last share of 1 makes the
    // clip exactly `length` long.
    for (StanceKey& key : keys) key.Time *= length;
    return Share(Keyed(std::move(name), keys));
}

Stance Riding() {
    return Astride().Move(SaddleFromDoor);
}

Stance LegOver() {
    return Stance()
        .Body({0.32f, 0.95f, 0}, {40, 15, 22}, {10, -10, -14})
        .Plant(Left, {0.2f, 0, 0.1f}, 5)
        .Foot(Right, {0.85f, 1, -0.55f}, {70, 0, 30}, 40)
        .Hand(Left, {0.4f, 1.12f, 0.6f})
        .Hand(Right, {0.85f, 1.12f, 0.6f});
}

/// The keys are for a rider who stands on the left.
AnimationClip FromSide(const std::string& name, Side side, std::vector<StanceKey> keys) {
    // Works on its own copy of the keys. Mirroring swaps the limbs and turns x round, so a saddle
    // at 0.7 lies at -0.7 for a rider on the right.
    for (StanceKey& key : keys) {
        if (side == Right) key.Pose.Mirror();
    }
    return Keyed(name + EnumName(side), keys);
}

/// In the air, head first away from the vehicle.
Stance Diving(Vec3 hips) {
    return Stance()
        .Body(hips, {68, -95, 0}, {14, 0, 0})
        .Look({50, -95, 0})
        .Leg(Left, 45, 70)
        .Leg(Right, 10, 35)
        .BothArms(130, 55, 18);
}

}

// Pelvis and torso pitch add up, so the chest leans back by 24 - 14 = 10 degrees. Body comes
// before the hands and feet, which are worked out from it.
Stance Driving() {
    Stance stance =
        Stance().Body({}, {-24, 0, 0}, {14, 0, 0}).BothHands(CarSeat::SteeringWheel + Vec3{0.16f, 0.01f, -0.06f}, 10);
    for (const Side side : BothSides)
        stance.Foot(side, CarSeat::Pedals + Vec3{0.13f * Outward(side), 0, -0.06f}, {-45, 0, 0}, 8);
    return stance;
}

// The feet stay on the pedals, but both arms are posed anew, because hands placed for the upright
// chest would swing down with it.
Stance SlumpedAtTheWheel() {
    return Driving().Body({}, {2, 0, 0}, {42, 6, -8}).Look({75, 25, 0}).Arm(Left, 55, 25, 10).Arm(Right, 48, 12, 20);
}

ClipPtr SeatedInCar() {
    return Breathing("SeatedInCar", Seated(), SeatedLength);
}

AnimationClip EnterCar() {
    return Keyed("EnterCar", SlidingIn({{0, Stance()}, {0.22f, AtTheDoor()}, {0.55f, DoorPulled()}}));
}

AnimationClip BoardHelicopter() {
    // The car's last moves, lifted from its seat to the helicopter's.
    const Vec3 lift = HelicopterSeatFromDoor - SeatFromDoor;
    // The lift is 0.3 across, 0.64 up and -0.05 along. It carries every ankle with the hips, so
    // the left foot that Straddling plants on the ground ends up 0.64 above it.
    const Stance reaching = Stance()
                                .Turn(30)
                                .Body({0.05f, 0.95f, 0}, {6, 40, 0}, {14, 20, 0})
                                .Look({-10, 55, 0})
                                .Hand(Left, {0.45f, 1.75f, 0.45f})
                                .Hand(Right, {0.6f, 1.45f, 0.75f});
    const Stance stepping = Stance()
                                .Turn(45)
                                .Body({0.3f, 1.3f, 0.12f}, {18, 50, 0}, {24, 30, 0})
                                .Look({5, 60, 0})
                                .Plant(Left, {0.2f, 0, 0.05f}, 40)
                                .Foot(Right, {0.5f, 0.2f, 0.2f}, {-10, 45, 0}, 10)
                                .Hand(Left, {0.6f, 1.95f, 0.4f})
                                .Hand(Right, {0.75f, 1.6f, 0.8f});
    return Keyed("BoardHelicopter", {{0, Stance()},
                                     {0.3f, reaching},
                                     {0.75f, stepping, Easing::Smooth},
                                     {1.15f, Straddling().Move(lift), Easing::In},
                                     {1.5f, HalfIn().Move(lift), Easing::Out},
                                     {1.85f, Driving().Move(HelicopterSeatFromDoor)}});
}

AnimationClip PullDriverOut() {
    // All three pulling poses plant the feet on the same spots, so nothing slides or steps between
    // 0.8 and 1.48 s while the hips shift over them.
    const auto footing = [](Vec3 hips, Vec3 pelvis, Vec3 torso) {
        return Stance()
            .Body(hips, pelvis, torso)
            .Plant(Left, {-0.1f, 0, 0.2f}, 30)
            .Plant(Right, {0.16f, 0, -0.16f}, 60);
    };
    const Stance grabbing = footing({0.16f, 0.86f, 0.06f}, {26, 68, 0}, {26, 0, 0})
                                .Look({15, 70, 0})
                                .Hand(Left, {0.85f, 1, 0.45f})
                                .Hand(Right, {0.88f, 1, 0.22f});
    const Stance heaving =
        footing({0, 0.84f, -0.12f}, {6, 15, 0}, {14, -5, 0}).Look({15, 0, 0}).BothHands({0.12f, 1.05f, 0.36f}, 30);
    const Stance flinging = footing({-0.06f, 0.88f, -0.04f}, {10, -35, 0}, {14, -50, 0})
                                .Look({20, -100, 0})
                                .Hand(Left, {-0.6f, 1.05f, -0.3f})
                                .Hand(Right, {-0.55f, 1.1f, 0.05f});
    // The grab holds until 0.9 and the heave peaks at 1.22, the times at which DraggedOut stops
    // cowering and is hauled clear. Change them in both clips. SlidingIn then ends this one at
    // 2.48 s.
    return Keyed("PullDriverOut", SlidingIn({{0, Stance()},
                                             {0.2f, AtTheDoor()},
                                             {0.48f, DoorPulled()},
                                             {0.8f, grabbing},
                                             {0.9f, grabbing},
                                             {1.22f, heaving, Easing::In},
                                             {1.48f, flinging, Easing::Out}}));
}

ClipPtr LeaveCar(std::string name, float length) {
    return Stretched(std::move(name), length,
                     {{0, Seated()}, {0.33f, HalfIn()}, {0.62f, Straddling(), Easing::In}, {1, Stance(), Easing::Out}});
}

ClipPtr DiveOut(std::string name, float length) {
    // Move shifts the hips and both ankles together, and the arms follow the shoulders, so the
    // whole crouch lands deeper in the car. The clip ends in mid-air, with the hips 0.85 up.
    const Stance poised = Straddling().Move({0.15f, -0.08f, 0}).Look({15, -60, 0});
    return Stretched(
        std::move(name), length,
        {{0, Seated()}, {0.4f, HalfIn()}, {0.72f, poised}, {1, Diving({-0.35f, 0.85f, 0.2f}), Easing::In}});
}

ClipPtr DraggedOut() {
    const Stance cowering =
        Seated().Body(SeatFromDoor, {-18, 0, -6}, {14, -25, -8}).Look({0, -65, 0}).BothArms(70, 110, 15);
    const Stance hauled = Stance()
                              .Body({0.3f, 0.7f, 0.42f}, {48, -75, 0}, {18, 0, 0})
                              .Look({40, -80, 0})
                              .Leg(Left, 75, 70)
                              .Leg(Right, 5, 60)
                              .BothArms(80, 60, 25);
    // Turn swings a stance about the origin, so it has to come before Move; the other way round it
    // would swing the landing place as well.
    const auto whereHeLands = [](Stance stance, float yaw) { return stance.Turn(yaw).Move(ThrownFromDoor); };
    std::vector<StanceKey> keys{{0, Seated()},
                                {0.45f, Seated()},
                                {0.8f, cowering},
                                {0.9f, cowering},
                                {1.22f, hauled, Easing::In},
                                {1.58f, whereHeLands(OnAllFours(), -115), Easing::Linear},
                                {1.9f, whereHeLands(OnAllFours().Look({85, 0, 0}), -115)},
                                {2.35f, whereHeLands(Kneeling(), -80)},
                                {3, whereHeLands(Stance(), 0)}};
    // The keys are written from the door point, and this moves the origin to where he gets up. The
    // last pose then stands at the origin, while the first has its hips at 1.95, 0.56, 0.95.
    for (StanceKey& key : keys) key.Pose.Move(-ThrownFromDoor);
    return Share(Keyed("DraggedOut", keys));
}

ClipPtr FallOutDead() {
    const Stance slumped = SlumpedAtTheWheel().Move(SeatFromDoor);
    // Copies the slumped pose so that the feet stay at the pedals while the body tips 48 degrees
    // to the left, out of the door.
    const Stance toppling = Stance(slumped)
                                .Body(SeatFromDoor + Vec3{-0.25f, 0, 0}, {10, -20, 48}, {25, 0, 20})
                                .Look({30, -20, 80})
                                .Arm(Left, 20, 20, 75);
    const Stance lying = OnChest().Turn(-100).Move({-0.45f, 0.08f, 0.35f});
    return Share(Keyed("FallOutDead",
                       {{0, slumped}, {0.5f, slumped}, {1.15f, toppling, Easing::In}, {1.7f, lying, Easing::Linear}}));
}

Stance Astride() {
    Stance stance = Stance().Body({}, {18, 0, 0}, {14, 0, 0}).BothHands(RidersRightWrist, 25);
    for (const Side side : BothSides) stance.Foot(side, {0.24f * Outward(side), -0.55f, 0.05f}, {10, 0, 0}, 22);
    return stance;
}

// Swings each wrist round the pivot. With an upright axis, a pivot of 0, 0.2, 0.4 and 90 degrees,
// the right wrist's offset of 0.3, 0, 0.2 becomes 0.2, 0, -0.3, which puts it at 0.2, 0.2, 0.1.
Stance Astride(float degrees, Vec3 pivot, Vec3 axis) {
    const Quat turn = AngleAxis(degrees, axis);
    const Vec3 right = pivot + turn * (RidersRightWrist - pivot);
    const Vec3 left = pivot + turn * (RidersRightWrist * Vec3{-1, 1, 1} - pivot);
    Stance stance = Astride().Hand(Right, right, 25).Hand(Left, left, 25);
    if (degrees != 0) stance.Torso += Vec3{8, 0, 0};
    return stance;
}

ClipPtr SeatedOnBike(Side side) {
    // Two equal keys hold the pose still and give the clip its length.
    return Share(FromSide("SeatedOnBike", side, {{0, Riding()}, {SeatedLength, Riding()}}));
}

AnimationClip MountBike(Side side) {
    return FromSide("MountBike", side, {{0, Stance()}, {0.5f, LegOver(), Easing::In}, {0.95f, Riding(), Easing::Out}});
}

AnimationClip ShoveRiderOff(Side side) {
    // Posed facing forward and turned only at the end, so that hips, feet, gaze and hands all
    // swing round to the motorbike together.
    const Stance shoving = Braced({0, 0.88f, 0.2f}, {14, 0, 0}, {10, 0, 0}).BothHands({0.15f, 1.3f, 0.85f}).Turn(80);
    return FromSide("ShoveRiderOff", side,
                    {{0, Stance()},
                     {0.25f, Ready().BothArms(20, 125).Turn(70)},
                     {0.45f, shoving, Easing::In},
                     {0.7f, shoving},
                     {1.3f, LegOver(), Easing::In},
                     {1.75f, Riding(), Easing::Out}});
}

// Plays MountBike's poses backwards and reaches the ground exactly at PlayerExitTime, with the leg
// over the saddle at 0.65 s.
ClipPtr Dismount(Side side) {
    return Share(FromSide(
        "Dismount", side,
        {{0, Riding()}, {PlayerExitTime / 2, LegOver(), Easing::In}, {PlayerExitTime, Stance(), Easing::Out}}));
}

ClipPtr LeapOffBike() {
    const Stance leaping = Stance().Body({0.1f, 1.3f, 0}, {10, 0, 0}).BothLegs(50, 90, 25).BothArms(20, 40, 70);
    return Share(Keyed("LeapOffBike", {{0, Riding()}, {0.2f, leaping, Easing::Out}}));
}

ClipPtr PushedOffBike() {
    const Stance reeling = Stance()
                               .Body({0.25f, 0.85f, -0.1f}, {-10, 0, 45}, {10, 0, 15})
                               .Look({0, 0, 40})
                               .Leg(Left, 30, 40, 20)
                               .Leg(Right, 60, 60, 30)
                               .BothArms(70, 50, 55);
    // The rider sits undisturbed until 0.45 s, the moment ShoveRiderOff has its arms out. The two
    // times belong together.
    return Share(Keyed("PushedOffBike", {{0, Riding()},
                                         {0.45f, Riding()},
                                         {0.85f, reeling, Easing::Out},
                                         {1.3f, OnAllFours().Turn(-70), Easing::In},
                                         {2.1f, Kneeling().Turn(-40)},
                                         {3, Stance()}}));
}

}
