// Writes the camera's packaged parameter documents from the tuning below:
//
//     build/release/bin/camera_sets assets/Config

#include "game/camera/config/DefaultConfigs.h"

using namespace Game;

namespace {

/// A switch is written as 0 or 1, a choice as the number of its option.
using Numbers = std::initializer_list<std::pair<const char*, float>>;

/// Where the camera stands in one set.
struct Framing {
    const char* Set;
    float Distance;
    Vec3 TargetOffset;
    Numbers Others{};
};

/// Numbers of one set that stands nowhere in particular.
struct Tuning {
    const char* Set;
    Numbers Values;
};

template <class Kind>
void Write(const std::filesystem::path& folder, Numbers everywhere, std::initializer_list<Framing> framings,
           std::initializer_list<Tuning> tunings = {}) {
    Config& config = SceneObject::Create("Config").Add<Kind>();
    config.LoadBuiltIn();
    const auto apply = [&](const std::string& set, Numbers numbers) {
        for (const auto& [name, value] : numbers) {
            auto& param = config.Params.at(set).at(name);
            if (auto* flag = std::get_if<BoolParam>(&param)) {
                flag->value = value != 0;
                continue;
            }
            if (auto* choice = std::get_if<SelectionParam>(&param)) {
                choice->index = static_cast<int>(value);
                continue;
            }
            auto& range = std::get<RangeParam>(param);
            range = {value, range.min, std::max(range.max, value)};
        }
    };

    for (const auto& [set, params] : config.Params) apply(set, everywhere);
    for (const Framing& framing : framings) {
        apply(framing.Set, {{"Distance", framing.Distance}});
        apply(framing.Set, framing.Others);
        config.SetVector3(framing.Set, "TargetOffset", framing.TargetOffset);
    }
    for (const Tuning& tuning : tunings) apply(tuning.Set, tuning.Values);
    config.Serialize(folder / config.DefaultConfigPath().filename());
}

}

int main(int argc, char** argv) {
    if (argc != 2) return Log::Error("usage: camera_sets FOLDER"), EXIT_FAILURE;
    const World world;
    const char* folder = argv[1];

    // The crosshair is in the middle of the view, which the hero must not hide.
    constexpr float Shoulder = 0.55f;
    // Running sideways draws the view round only gently, where the player is not steering it himself.
    const Numbers Gently{{"FollowCoef", 0.15f}};
    Write<ThirdPersonConfigBIG>(folder, {{"DefaultYRotation", 10}, {"AutoYRotation", 0.15f}},
                                {
                                    {"Default", 3.8f, {Shoulder, 1.75f, 0}, Gently},
                                    {"Crouch", 3.2f, {Shoulder, 1.3f, 0}, Gently},
                                    {"Aim", 3.2f, {0.65f, 1.7f, 0}, {{"AutoYRotation", 0}}},
                                    {"MeleeAim", 5, {Shoulder, 1.5f, 0}, {{"AutoYRotation", 0}}},
                                    {"Sprint", 3.8f, {Shoulder, 1.7f, 0}, Gently},
                                    {"Ragdoll", 5, {0, 0.8f, 0}, Gently},
                                    {"WallClimb", 5.5f, {0, 1.5f, 0}, {{"DefaultYRotation", -8}}},
                                    {"BigFoot", 10, {0, 5.4f, 0}},  // Over the Strider's roof, so that it hides nothing it shoots at.
                                    {"MechSpider", 10, {0, 3, 0}},
                                    {"SuperFly", 4.6f, {Shoulder, 1.8f, 0}, {{"AutoYRotation", 0}}},
                                    {"SuperFlySprint", 2.5f, {0, 1.6f, 0}, {{"AutoYRotation", 0}}},
                                    {"SuperFlyNearWalls", 4.6f, {Shoulder, 1.8f, 0}, {{"AutoYRotation", 0}}},
                                });
    Write<CarConfig>(folder, {{"DefaultYRotation", 11}, {"SpeedRollback", 0.008f}, {"AutoTurnMinSpeed", 40}},
                     {
                         {"Default", 6.5f, {0, 1.9f, 0}},
                         {"Bike", 4.5f, {0, 1.7f, 0}},
                         // The gunner keeps the view where he leaves it, low enough to see down the street.
                         {"Tank", 10, {0, 3.4f, 0}, {{"AutoReset", 0}, {"DefaultYRotation", 6}}},
                         // The view looks at a point ahead of the rotor and above it, so that neither the rotor's disc
                         // nor the body lies over the crosshair, level or looking down at the streets.
                         {"Helicopter", 21, {0, 4.5f, 5}},
                     });
    Write<FlyConfig>(folder, {{"SpeedRollback", 0.008f}}, {{"Default", 5, {0, 1.6f, 0}}, {"Glide", 5, {0, 1.6f, 0}}});
    Write<DeadConfig>(folder, {}, {{"Default", 5, {0, 0.4f, 0}}});
    // On foot a sphere of room round the line to the hero: someone between them pulls the view in front of him.
    Write<CollisionConfig>(
        folder, {{"NearClipPlane", 0.3f}, {"ClipSpeed", 0.5f}, {"ReturnSpeed", 0.05f}, {"HeadOffset", 2.1f}}, {},
        {{"Default", {{"CollisionAlgorithm", 1}, {"SphereCastRadius", 0.45f}, {"SphereCastTolerance", 0.1f}}}});
}
