/*
 * Fills `Params` with the starting values of each camera configuration. Every BuildSets writes the
 * default set first; those with further modes then name them through AddMode and adjust single
 * numbers with SetFloat. OrbitParams and TravelParams return a fresh set by value, so a
 * configuration can change its own without touching another's.
 */
#include "game/camera/config/DefaultConfigs.h"

namespace Game {

namespace {

/// What every mode that orbits a moving target reads.
Config::ParamSet OrbitParams() {
    // Each range reads start value, lower end, upper end: the field of view starts at 60 and its
    // slider runs from 20 to 100. Positive pitch means looking down here, since FollowCameraMode
    // negates both limits: RotationYMax stops the view below the horizon, RotationYMin above it.
    return {
        {"FOV", RangeParam{60, 20, 100}},         {"Distance", RangeParam{2, 0, 10}},
        {"RotationSpeedX", RangeParam{8, 0, 10}}, {"RotationSpeedY", RangeParam{5, 0, 10}},
        {"RotationYMax", RangeParam{80, 0, 80}},  {"RotationYMin", RangeParam{-80, -80, 0}},
        {"TargetOffset", Vector3Param{}},         {"FollowCoef", RangeParam{1, 0, 10}},
        {"Spring", RangeParam{0, 0, 1}},          {"DefaultYRotation", RangeParam{0, -80, 80}},
        {"AutoYRotation", RangeParam{0, 0, 1}},   {"DeadZone", Vector2Param{}},
    };
}

// Extends the orbit values. Assigning through [] would replace an entry of the same name, but none
// of these names occurs in OrbitParams.
Config::ParamSet TravelParams() {
    Config::ParamSet set = OrbitParams();
    set["WhenRotateSpeed"] = RangeParam{20, 0, 300};
    set["SpeedRollback"] = RangeParam{0.03f, 0.001f, 1};
    set["AutoResetTimeout"] = RangeParam{1, 0, 360};
    set["AutoTurnMinSpeed"] = RangeParam{5, 0.1f, 720};
    set["AutoTurnMaxSpeed"] = RangeParam{180, 1, 720};
    set["AutoTurnAcceleration"] = RangeParam{1.1f, 1, 10};
    set["AutoReset"] = BoolParam{true};
    set["Orthographic"] = BoolParam{false};
    return set;
}

}

void ThirdPersonConfigBIG::BuildSets() {
    Params[DefaultSet] = OrbitParams();
    Params[DefaultSet]["Orthographic"] = BoolParam{false};
    for (const char* name : {"Crouch", "Aim", "Sprint", "Ragdoll", "MeleeAim"}) AddMode(name);
    // Both aiming modes narrow the view from the usual 60 degrees to 40. SetFloat follows the
    // AddMode calls, so the sets it names have been added by then.
    for (const char* name : {"Aim", "MeleeAim"}) {
        SetFloat(name, "FOV", 40);
        SetFloat(name, "FollowCoef", 0);
    }
    for (const char* name : {"WallClimb", "BigFoot", "MechSpider", "SuperFly", "SuperFlySprint", "SuperFlyNearWalls"}) {
        AddMode(name);
        SetFloat(name, "FollowCoef", 0);
    }
    // Tightens the pitch limits from 80 to 50 degrees either way. Each limit keeps its sign, as
    // the ranges are 0 to 80 and -80 to 0.
    SetFloat("SuperFlyNearWalls", "RotationYMax", 50);
    SetFloat("SuperFlyNearWalls", "RotationYMin", -50);
}

void CarConfig::BuildSets() {
    Params[DefaultSet] = TravelParams();
    for (const char* name : {"Bike", "Tank", "Helicopter"}) AddMode(name);
}

void FlyConfig::BuildSets() {
    Params[DefaultSet] = TravelParams();
    // FollowCameraMode::DefaultElevation reads this entry, so a mode that calls it cannot count on
    // this set to supply the value.
    Params[DefaultSet].erase("DefaultYRotation");
    AddMode("Glide");
}

// The units differ between neighbours: DeadCameraMode uses RotationSpeed as radians a second, so
// 0.5 makes a full turn in about 12.6 seconds, but converts Angle from degrees.
void DeadConfig::BuildSets() {
    Params[DefaultSet] = {
        {"FOV", RangeParam{60, 20, 100}},
        {"Distance", RangeParam{2, 0, 10}},
        {"RotationSpeed", RangeParam{0.5f, -10, 10}},
        {"Angle", RangeParam{50, 0, 80}},
        {"TargetOffset", Vector3Param{}},
        {"Collision", BoolParam{true}},
        {"Orthographic", BoolParam{false}},
    };
}

void EmptyConfig::BuildSets() {
    Params[DefaultSet] = {{"Orthographic", BoolParam{false}}};
}

// A selection starts with the index of the chosen option, so 0 picks "Simple"; reordering the
// options changes what that index means.
void CollisionConfig::BuildSets() {
    Params[DefaultSet] = {
        {"MinDistance", RangeParam{0.5f, 0, 10}},
        {"ReturnSpeed", RangeParam{0.4f, 0, 1}},
        {"ClipSpeed", RangeParam{0.05f, 0, 1}},
        {"IgnoreCollisionTag", StringParam{"Player"}},
        {"TransparentCollisionTag", StringParam{"CameraTransparent"}},
        {"TargetSphereRadius", RangeParam{0.5f, 0, 1}},
        {"RaycastTolerance", RangeParam{0.5f, 0, 1}},
        {"TargetClipSpeed", RangeParam{0.1f, 0, 1}},
        {"ReturnTargetSpeed", RangeParam{0.1f, 0, 1}},
        {"SphereCastRadius", RangeParam{0.1f, 0, 1}},
        {"SphereCastTolerance", RangeParam{0.5f, 0, 1}},
        {"CollisionAlgorithm", SelectionParam{0, {"Simple", "Spherical", "Volumetric"}}},
        {"ConeRadius", Vector2Param{{0.5f, 1}}},
        {"ConeSegments", RangeParam{3, 3, 10}},
        {"HeadOffset", RangeParam{1.6f, 0, 10}},
        {"NearClipPlane", RangeParam{0.01f, 0, 1}},
    };
    AddMode("Transformer");
}

}
