#include "content/vehicles/robot/Robot.h"

#include "content/characters/Humanoid.h"
#include "content/characters/Looks.h"
#include "content/modelling/Palette.h"
#include "content/modelling/Solids.h"
#include "content/scenes/Layers.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/graphs/GraphBuilder.h"
#include "engine/physics/Physics.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/transformer/Transformer.h"

// The folding model: the car's panels, wheels and frame as rigid parts that swing from the car's places to the robot's.
// Its clip starts as the car and ends as the robot, so robot-to-car plays it backwards.
namespace Content::Robot {
namespace {

constexpr float ChangeTime = 3.54f;  ///< Seconds, as the transformer waits.

/// A place of a part in one form.
struct Place {
    Vec3 Position;
    Vec3 Turn{};  ///< Degrees.
    float Scale = 1;
};

enum class Tone { Panels, Frame, Accent, Tyre, Glass };

struct Part {
    const char* Name;
    Shape (*Make)();
    Tone Colour;
    Place Car;
    Place Robot;
    float From, To;  ///< Seconds of the car-to-robot clip in which it moves.
};

Shape Wheel() {
    Shape wheel = Cylinder(0.35f, 0.26f, 16, 0.03f).Move({0, -0.13f, 0}).Turn({0, 0, 90});
    wheel.Add(Cylinder(0.2f, 0.28f, 10).Move({0, -0.14f, 0}).Turn({0, 0, 90}).Paint(Palette::Chrome));
    return wheel;
}

// clang-format off
const Part Parts[] = {
    // The frame stands up first, then the body closes round it, then the arms and the head come out.
    {"LeftLeg",    [] { return Box({0.42f, 1.2f, 0.42f}, 0.04f); },  Tone::Frame,  {{-0.72f, 0.42f, -0.3f}, {90, 0, 0}},  {{-0.32f, 0.62f, 0}},            0.2f, 1.5f},
    {"RightLeg",   [] { return Box({0.42f, 1.2f, 0.42f}, 0.04f); },  Tone::Frame,  {{0.72f, 0.42f, -0.3f}, {90, 0, 0}},   {{0.32f, 0.62f, 0}},             0.2f, 1.5f},
    {"LeftHeel",   Wheel,                                            Tone::Tyre,   {{-0.86f, 0.35f, -1.32f}},             {{-0.7f, 0.36f, -0.12f}, {0, 0, 0}}, 1.2f, 2.0f},
    {"RightHeel",  Wheel,                                            Tone::Tyre,   {{0.86f, 0.35f, -1.32f}},              {{0.7f, 0.36f, -0.12f}, {0, 0, 0}},  1.2f, 2.0f},
    {"Core",       [] { return Box({0.7f, 0.9f, 0.45f}, 0.05f); },   Tone::Frame,  {{0, 0.55f, 0.3f}, {0, 0, 0}, 0.8f},   {{0, 1.62f, 0}},                 0.8f, 2.2f},
    {"Hips",       [] { return Box({1.2f, 0.34f, 0.7f}, 0.05f); },   Tone::Panels, {{0, 0.72f, -1.62f}},                  {{0, 1.18f, 0}},                 0.7f, 2.0f},
    {"Chest",      [] { return Box({1.44f, 0.26f, 1.02f}, 0.06f); }, Tone::Panels, {{0, 0.74f, 1.45f}},                   {{0, 1.78f, 0.26f}, {-90, 0, 0}}, 1.2f, 2.6f},
    {"Back",       [] { return Box({1.3f, 0.22f, 1.28f}, 0.06f); },  Tone::Panels, {{0, 1.12f, -0.28f}},                  {{0, 1.72f, -0.3f}, {90, 0, 0}},  1.3f, 2.7f},
    {"Windscreen", [] { return Box({1.26f, 0.04f, 0.72f}); },        Tone::Glass,  {{0, 0.98f, 0.72f}, {-28, 0, 0}},      {{0, 1.7f, 0.05f}, {-90, 0, 0}, 0.3f}, 1.2f, 2.4f},
    {"LeftArm",    [] { return Box({0.16f, 0.46f, 1.14f}, 0.03f); }, Tone::Panels, {{-0.94f, 0.72f, 0.1f}},               {{-0.84f, 1.3f, 0}, {90, 0, 0}},  2.1f, 3.2f},
    {"RightArm",   [] { return Box({0.16f, 0.46f, 1.14f}, 0.03f); }, Tone::Panels, {{0.94f, 0.72f, 0.1f}},                {{0.84f, 1.3f, 0}, {90, 0, 0}},   2.1f, 3.2f},
    {"LeftShoulder",  Wheel,                                         Tone::Tyre,   {{-0.86f, 0.35f, 1.36f}},              {{-0.88f, 2.24f, -0.25f}},        2.0f, 3.1f},
    {"RightShoulder", Wheel,                                         Tone::Tyre,   {{0.86f, 0.35f, 1.36f}},               {{0.88f, 2.24f, -0.25f}},         2.0f, 3.1f},
    {"Head",       [] { return Box({0.4f, 0.44f, 0.4f}, 0.06f); },   Tone::Frame,  {{0, 0.7f, 0.6f}, {0, 0, 0}, 0.01f},   {{0, 2.46f, 0.06f}},             2.8f, ChangeTime},
    {"Visor",      [] { return Box({0.34f, 0.1f, 0.06f}); },         Tone::Accent, {{0, 0.72f, 0.8f}, {0, 0, 0}, 0.01f},  {{0, 2.52f, 0.27f}},             2.8f, ChangeTime},
    {"Lamps",      [] { return Box({1.3f, 0.08f, 0.05f}); },         Tone::Accent, {{0, 0.66f, 2.18f}},                   {{0, 1.95f, 0.4f}, {0, 0, 0}, 0.5f}, 1.2f, 2.6f},
};
// clang-format on

Color ColourOf(Tone tone, const Livery& livery) {
    switch (tone) {
        case Tone::Panels: return livery.Panels;
        case Tone::Frame: return livery.Frame;
        case Tone::Accent: return livery.Accent;
        case Tone::Tyre: return Palette::Rubber;
        case Tone::Glass: return Palette::DarkGlass;
    }
    return livery.Panels;
}

ClipPtr ChangeClip() {
    AnimationClip clip{.Name = "Transformation", .Length = ChangeTime};
    for (const Part& part : Parts) {
        TransformTrack& track = clip.Track(part.Name);
        // Every move goes through a lifted middle, so that no part passes through another on the way.
        const Vec3 middle = (part.Car.Position + part.Robot.Position) / 2.f + Vec3{0, 0.35f, 0};
        const float halfway = (part.From + part.To) / 2;
        track.Position = {{0, part.Car.Position},
                          {part.From, part.Car.Position},
                          {halfway, middle, Easing::In},
                          {part.To, part.Robot.Position, Easing::Out}};
        const Quat car = Euler(part.Car.Turn), robot = Euler(part.Robot.Turn);
        track.Rotation = {{0, car}, {part.From, car}, {part.To, robot, Easing::Smooth}};
        track.Scale = {{0, Vec3{part.Car.Scale}}, {part.From, Vec3{part.Car.Scale}}, {part.To, Vec3{part.Robot.Scale}}};
    }
    return Share(std::move(clip));
}

GraphPtr ChangeGraph() {
    GraphBuilder graph("Transformation");
    const auto speed = graph.Float("SpeedMultipler", 1);
    const auto changing = graph.Bool("Transformating");
    const auto layer = graph.Layer();
    const auto still = layer.State("Still");
    const auto change = layer.State(ChangeClip()).Speed(speed);
    still.To(change).When(changing).Fade(0).Restart();
    change.To(still).When(!changing).Fade(0);
    return graph.Build();
}

void BuildFoldingModel(SceneObject& model, const Livery& livery) {
    static const GraphPtr graph = ChangeGraph();
    for (const Part& part : Parts) {
        SceneObject& piece = model.AddChild(part.Name, part.Robot.Position);
        piece.SetLocalRotation(Euler(part.Robot.Turn));
        piece.SetLocalScale(Vec3{part.Robot.Scale});
        piece.Add<MeshRenderer>(part.Make().Paint(ColourOf(part.Colour, livery)).Build());
    }
    model.Add<Animator>(graph).ApplyRootMotion = false;
}

SceneObject& AddFoldingModel(SceneObject& root, const Livery& livery) {
    SceneObject& model = root.AddChild("TransformationModel");
    BuildFoldingModel(model, livery);
    model.SetActive(false);
    return model;
}

/// The car's box, which shoves aside whatever stands where the car will be. It clears the kerbs.
BoxCollider& AddGrowingBox(SceneObject& root) {
    SceneObject& box = root.AddChild("TransformationCollider");
    // Met by bodies, not by shots nor by the body's own search for the ground, which would climb it.
    box.SetLayer(Layer::Barrier);
    auto& collider = box.Add<BoxCollider>(Vec3{1.9f, CarRoof - 0.3f, 4.3f}, Vec3{0, 0.3f + (CarRoof - 0.3f) / 2, 0});
    box.SetActive(false);
    return collider;
}

}

void AddArmour(const Humanoid& figure, const Livery& livery) {
    struct Plate {
        Bone On;
        Vec3 Offset;  ///< From the bone, in metres of a man's size, along the world's axes at rest.
        Shape (*Make)();
        Tone Colour;
        float Scale = 1;
    };
    // clang-format off
    static const Plate plates[] = {
        {Bone::Chest, {0, 0.05f, 0.12f},       [] { return Box({0.46f, 0.28f, 0.06f}, 0.02f); }, Tone::Panels},
        {Bone::Chest, {0, -0.05f, 0.15f},      [] { return Box({0.4f, 0.035f, 0.02f}); },      Tone::Accent},
        {Bone::Chest, {0, 0.02f, -0.16f},      [] { return Box({0.48f, 0.44f, 0.1f}, 0.03f); }, Tone::Panels},
        {Bone::Head, {0, 0.0f, 0.11f},         [] { return Box({0.17f, 0.1f, 0.05f}, 0.01f); }, Tone::Frame},
        {Bone::LeftUpperArm, {-0.07f, -0.08f, -0.05f}, Wheel,                                    Tone::Tyre, 0.36f},
        {Bone::RightUpperArm, {0.07f, -0.08f, -0.05f}, Wheel,                                    Tone::Tyre, 0.36f},
        {Bone::LeftShin, {-0.07f, -0.12f, -0.08f}, Wheel,                                        Tone::Tyre, 0.32f},
        {Bone::RightShin, {0.07f, -0.12f, -0.08f}, Wheel,                                        Tone::Tyre, 0.32f},
    };
    // clang-format on
    const float size = figure.Model->LocalScale().y;
    for (const Plate& plate : plates) {
        SceneObject& bone = figure.Bones[plate.On];
        SceneObject& piece = bone.AddChild("Armour");
        piece.SetPositionAndRotation(bone.Position() + plate.Offset * size, {});
        piece.Add<MeshRenderer>(plate.Make().Scale(plate.Scale).Paint(ColourOf(plate.Colour, livery)).Build());
    }
}

Livery HeroLivery() {
    return {Palette::Blue, Palette::Steel, Palette::Amber};
}

Livery RoadLivery() {
    return {Palette::Red, Palette::Iron, Palette::Lamplight};
}

Template FigureTemplate(bool road) {
    return Template::Shared(road ? "RoadRobotFigure" : "RobotFigure", [road](SceneObject& model) {
        AddArmour(BuildHumanoid(model, road ? Looks::Robots().front() : Looks::Robot()),
                  road ? RoadLivery() : HeroLivery());
        model.Add<Animator>(nullptr, HumanoidAvatar());
    });
}

Template FoldingModelTemplate(bool road) {
    return Template::Shared(road ? "RoadRobotFoldingModel" : "RobotFoldingModel", [road](SceneObject& model) {
        BuildFoldingModel(model, road ? RoadLivery() : HeroLivery());
    });
}

Transformer& AddTransformer(SceneObject& root, SceneObject& model, const TemplateOf<DrivableVehicle>& car,
                            const Livery& livery, bool isPlayer) {
    auto& transformer = root.Add<Transformer>();
    transformer.robotModel = model;
    transformer.transformationModel = AddFoldingModel(root, livery);
    transformer.transformationCollider = AddGrowingBox(root);
    transformer.carPrefab = car;
    transformer.isPlayer = isPlayer;
    // Only the city leaves no room: the growing car shoves people and vehicles aside, and the robot's test for head
    // room starts inside its own car. Ground is left out of the test for the car, not of the one for the robot.
    transformer.SpaceCheckMask = Masks::Scenery;
    return transformer;
}

}
