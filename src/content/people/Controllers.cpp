/*
 * Builds the controller templates that drive a street NPC: two calm ones from a shared recipe, and
 * a combat one made of a brain, a motor, a weapon controller and trigger colliders that serve as
 * senses. Each builder fills the root object it is given and ties the parts together by reference.
 * The lists at the end pair each template with its controller type, and robots get the same list
 * with the combat entry replaced.
 */
#include "content/people/Controllers.h"

#include "content/clips/Graphs.h"
#include "content/effects/Explosions.h"
#include "content/people/Voices.h"
#include "content/scenes/Layers.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/npc/calm/PedestrianHumanoidController.h"
#include "game/npc/combat/SmartHumanoidController.h"
#include "game/npc/combat/SmartHumanoidWeaponController.h"

namespace Content {
namespace {

// Returns the collider, so that a caller can keep it, as the auto-aim does, or go on through
// Object() to add a sensor beside it.
template <class Shape>
Shape& AddTrigger(SceneObject& root, std::string name, int layer, Vec3 place, auto... size) {
    SceneObject& sensor = root.AddChild(std::move(name), place);
    sensor.SetLayer(layer);
    Shape& shape = sensor.Add<Shape>(size...);
    shape.SetTrigger(true);
    return shape;
}

/// From the shin to the chest: it passes over kerbs, and feels benches and planters.
SceneObject& AddFeeler(SceneObject& root, std::string name, Vec2 place, Vec2 size) {
    // The y of `place` and `size` runs ahead, so it becomes z. Centred at 0.85 and 1.1 high, the
    // box spans heights from 0.3 to 1.4.
    return AddTrigger<BoxCollider>(root, std::move(name), Layer::CollisionSensor, {place.x, 0.85f, place.y},
                                   Vec3{size.x, 1.1f, size.y})
        .Object();
}

template <class Controller>
void BuildCalm(SceneObject& root) {
    auto& controller = root.Add<Controller>();
    controller.AnimatorWithController = Graphs::CalmNpc();
    controller.RotateSpeed = 2.5f;
    controller.ObstacleSensor =
        AddFeeler(root, "ObstacleSensor", {0, 0.6f}, {0.25f, 0.6f}).template Add<DummyNPCSensor>();
}

void AddSenses(SceneObject& root, SmartHumanoidController& brain) {
    const Vec3 waist{0, 1, 0};
    SceneObject& sight = AddTrigger<SphereCollider>(root, "Sight", Layer::TargetSensor, waist, SightRadius).Object();
    sight.Add<NPCSensor>().SmartNpcController = brain;
    brain.AutoAimTrigger = AddTrigger<CapsuleCollider>(root, "AutoAim", Layer::AutoAim, waist, 1.f, 3.f);
    brain.AutoAimTrigger->SetEnabled(false);

    using enum SmartHumanoidCollisionTrigger::HumanoidSensorType;
    const auto addFeeler = [&](SmartHumanoidCollisionTrigger::HumanoidSensorType side, Vec2 place, Vec2 size) {
        auto& feeler = AddFeeler(root, EnumName(side), place, size).Add<SmartHumanoidCollisionTrigger>();
        feeler.SensorType = side;
        feeler.HumanoidController = brain;
    };
    // The front box reaches 0.2 to either side and the side boxes begin at 0.35 (0.6 - 0.25), so
    // no two feelers overlap.
    addFeeler(Front, {0, 0.65f}, {0.4f, 0.6f});
    addFeeler(Right, {0.6f, 0.4f}, {0.5f, 1});
    addFeeler(Left, {-0.6f, 0.4f}, {0.5f, 1});
}

// Returns the motor so that the robot's builder can give it a smash.
SmartHumanoidAnimationController& BuildCombat(SceneObject& root) {
    auto& brain = root.Add<SmartHumanoidController>();
    brain.AnimatorWithController = Graphs::CombatNpc();
    // It stands two metres inside this, which must be within the reach of a fist.
    brain.MeleeAttackDistance = 3;
    brain.NavMeshAgent = root.Add<NavMeshAgent>();
    brain.NavMeshAgent->SetEnabled(false);
    AddSenses(root, brain);

    auto& motor = root.Add<SmartHumanoidAnimationController>();
    motor.GroundLayerMask = Masks::Scenery | LayerMask::Of(Layer::BigDynamic);
    motor.StationaryTurnSpeed = 300;
    motor.MovingTurnSpeed = 420;
    motor.GroundStickyEffect = 3;
    motor.LookAtWeights = {.bodyWeight = 0.5f, .headWeight = 1};
    brain.AnimationController = motor;

    brain.WeaponController = root.Add<SmartHumanoidWeaponController>();
    brain.WeaponController->WeaponAudio = AddSpeaker(root, "WeaponSound", 70);
    return motor;
}

void BuildRobotCombat(SceneObject& root) {
    root.Tag = "Robot";
    // This has to come first: it adds the brain that is fetched below, and sets the distance of 3
    // that is then replaced.
    BuildCombat(root).SmashPrefab = Explosions::RobotSmash();
    // Its bulk keeps it over three metres from a man, and its smash lands a metre ahead and reaches seven.
    root.Get<SmartHumanoidController>()->MeleeAttackDistance = 4.5f;
}

}

// The combat link must stay last, because RobotControllerLinks replaces whatever is at the back.
std::vector<BaseNPC::NPCControllerLink> ControllerLinks() {
    using enum BaseNPC::NPCControllerType;
    return {
        {Simple, Template::Shared("SimpleController", BuildCalm<SimpleHumanoidController>)},
        {Pedestrian, Template::Shared("PedestrianController", BuildCalm<PedestrianHumanoidController>)},
        {Smart, Template::Shared("CombatController", [](SceneObject& root) { BuildCombat(root); })},
    };
}

std::vector<BaseNPC::NPCControllerLink> RobotControllerLinks() {
    std::vector<BaseNPC::NPCControllerLink> links = ControllerLinks();
    // The link keeps its Smart type; only the template behind it changes.
    links.back().Controller = Template::Shared("RobotCombatController", BuildRobotCombat);
    return links;
}

}
