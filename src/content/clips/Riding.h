#pragma once

#include "content/clips/Baking.h"

// Getting into and out of vehicles. Each clip's origin is a door point on the vehicle's left; see CarSeat.h.
namespace Content::Clips {

/// From the usual door point to the driver's hips.
inline constexpr Vec3 SeatFromDoor{0.95f, 0.56f, 0.35f};
/// From the usual door point to where a driver who is dragged out gets up.
inline constexpr Vec3 ThrownFromDoor{-1, 0, -0.6f};
inline constexpr Vec3 SaddleFromDoor{0.7f, 0.92f, 0};
inline constexpr Vec3 HelicopterSeatFromDoor{1.25f, 1.2f, 0.3f};

/// Seconds of the player's exits, which are also 0.7 of a seated clip: that is when the motor takes over again.
inline constexpr float PlayerExitTime = 1.3f;

/// With the hips at the origin.
Stance Driving();
Stance SlumpedAtTheWheel();

ClipPtr SeatedInCar();
AnimationClip EnterCar();
/// From the helicopter's door, up over the skid and into the pilot's seat at `HelicopterSeatFromDoor`.
AnimationClip BoardHelicopter();
AnimationClip PullDriverOut();
ClipPtr LeaveCar(std::string name, float length);
ClipPtr DiveOut(std::string name, float length);
ClipPtr DraggedOut();
ClipPtr FallOutDead();

/// From a rider's hips; the left wrist is its mirror image.
inline constexpr Vec3 RidersRightWrist{0.3f, 0.2f, 0.6f};
/// On a motorbike, with the hips at the origin and the hands on the grips.
Stance Astride();
/// The same with the bar turned by `degrees` (positive to the right) about `axis` through `pivot`, both from the
/// hips. The shoulders drop into any turn alike.
Stance Astride(float degrees, Vec3 pivot, Vec3 axis);

/// `side` is the side of the motorbike on which the rider stands.
ClipPtr SeatedOnBike(Side side);
AnimationClip MountBike(Side side);
AnimationClip ShoveRiderOff(Side side);
ClipPtr Dismount(Side side);
ClipPtr LeapOffBike();
ClipPtr PushedOffBike();

}
