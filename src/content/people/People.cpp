/*
 * Turns each look of a crowd into the template of a complete street NPC. A static table gives
 * every crowd its looks, faction, temper, health, reward and weapons; All walks the looks, deals
 * out the weapons and wraps BuildPerson in a builder for each. BuildPerson makes the figure first,
 * then the status, then the links and hit boxes that need both, and last the NPC component that
 * refers to them all. Robots go through the same steps and are fitted out at the end.
 */
#include "content/people/People.h"

#include "content/characters/Humanoid.h"
#include "content/characters/Looks.h"
#include "content/characters/Ragdoll.h"
#include "content/clips/Graphs.h"
#include "content/hero/Hero.h"
#include "content/hero/HeroEffects.h"
#include "content/people/Controllers.h"
#include "content/people/Voices.h"
#include "content/people/WeaponCases.h"
#include "content/scenes/Layers.h"
#include "content/vehicles/Cars.h"
#include "content/vehicles/robot/Robot.h"
#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/sprites/GroundMarks.h"
#include "game/characters/sensors/CharacterWaterSensor.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/SpecificNPCLinks.h"
#include "game/npc/health/BodyPartDamageReciever.h"
#include "game/npc/health/HumanoidStatusNPC.h"

namespace Content {
namespace {

struct CrowdRow {
    Crowd Name;
    // A function, so the looks are fetched when a crowd is asked for and not when the table is
    // built.
    std::span<const Look> (*Members)();
    Game::Faction Faction;
    ActionType Temper;
    float Health;
    float Experience;
    // Must not be empty, since All takes an index modulo its size.
    std::vector<Armament> Arms;  ///< Dealt round the members in turn.
};

// The table is static, so the returned reference stays valid. A new Crowd value needs a row here,
// because the search result is dereferenced as it comes.
const CrowdRow& RowOf(Crowd crowd) {
    using enum ActionType;
    using enum Armament;
    // clang-format off
    static const CrowdRow rows[] = {
        {Crowd::Civilian,   Looks::Civilians,  Faction::Civilian, Coward,     50,  20, {Fists}},
        {Crowd::Police,     Looks::Police,     Faction::Police,   Agressive, 100,  80, {PistolAndBaton, PistolAndBaton, RifleAndKnife}},
        {Crowd::RedGang,    Looks::RedGang,    Faction::Mafia,    Neutral,   100, 100, {Bat, PistolAndKnife}},
        {Crowd::PurpleGang, Looks::PurpleGang, Faction::Yakuza,   Agressive,  90, 100, {MachinePistolAndKnife, PistolAndKnife}},
        {Crowd::Thugs,      Looks::Thugs,      Faction::Gang,     Agressive, 120, 150, {Bat, PistolAndKnife, RifleAndKnife}},
        {Crowd::Bosses,     Looks::Bosses,     Faction::Boss,     Agressive, 600, 800, {RifleAndKnife}},
        {Crowd::Robots,     Looks::Robots,     Faction::Transformer, Agressive, 400, 300, {RobotFists}},
    };
    // clang-format on
    return *std::ranges::find(rows, crowd, &CrowdRow::Name);
}

constexpr float Mass = 70;
constexpr float CorpseTime = 10;
// For a look of scale 1; AddStatus multiplies it by the look's own scale.
constexpr float ChestHeight = 1.3f;

// The order of the tests matters: a robot sounds like one whatever its build, and the build
// outranks the faction. A Mafia member with no bust falls through to Gruff, an officer to Low.
Voice VoiceOf(const Look& look, const CrowdRow& crowd) {
    if (crowd.Name == Crowd::Robots) return Voice::Robot;
    if (look.Build.Bust > 0) return Voice::High;
    return crowd.Faction == Faction::Civilian || crowd.Faction == Faction::Police ? Voice::Low : Voice::Gruff;
}

// Copies the faction out of `status`, so that must be set before any hit box is made.
Collider& MakeHitBox(Collider& shape, HumanoidStatusNPC& status, float damageFactor) {
    shape.Object().SetLayer(Layer::Character);
    auto& box = shape.Object().Add<BodyPartDamageReciever>();
    box.RerouteEntity = status;
    box.DamageCounter = damageFactor;
    box.Faction = status.Faction;
    return shape;
}

/// The main capsule reaches to the neck and takes the hits on the legs. The others stand out from it, and stay upright
/// whatever the pose, so that the body never changes its shape.
std::vector<Ref<Collider>> AddHitBoxes(SceneObject& model, HumanoidStatusNPC& status) {
    // The main capsule must come first, as BuildPerson takes the front one for MainCollider. It
    // spans heights 0 to 1.56; the torso is 0.02 wider in radius, and the head starts at 1.57
    // (1.73 - 0.16), just above it.
    return {
        MakeHitBox(model.Add<CapsuleCollider>(0.28f, 1.56f, Vec3{0, 0.78f, 0}), status, 0.8f),
        MakeHitBox(model.AddChild("Torso", {0, 1.25f, 0}).Add<CapsuleCollider>(0.3f, 0.72f), status, 1),
        MakeHitBox(model.AddChild("Head", {0, 1.73f, 0.02f}).Add<SphereCollider>(0.16f), status, 2.5f),
    };
}

CharacterWaterSensor& AddWaterSensor(SceneObject& root) {
    SceneObject& feet = root.AddChild("WaterSensor");
    feet.SetLayer(Layer::WaterSensor);
    // Centred one radius up, so the sphere rests on the ground and reaches 0.3 high.
    feet.Add<SphereCollider>(0.15f, Vec3{0, 0.15f, 0}).SetTrigger(true);
    auto& sensor = feet.Add<CharacterWaterSensor>();
    sensor.WaterEffect = AddWaterEffect(feet);
    return sensor;
}

HumanoidStatusNPC& AddStatus(SceneObject& root, const Look& look, const CrowdRow& crowd) {
    auto& status = root.Add<HumanoidStatusNPC>();
    status.Faction = crowd.Faction;
    status.Health.Max = status.Health.Current = crowd.Health;
    status.ExperienceForAKill = crowd.Experience;
    status.NpcShootVectorOffset = {0, ChestHeight * look.Scale, 0};
    if (look.Gear.Style == GearStyle::ArmourVest) status.Defence.SetValue(DamageType::Bullet, 0.3f);
    status.Ragdoll = RagdollTemplate(look);
    status.RagdollDestroyTime = CorpseTime;
    status.RagdollWakeUper = WakeUpTemplate();
    status.WaterSensor = AddWaterSensor(root);
    return status;
}

/// It pounds the ground, keeps its own wreck of a body whatever kills it, and folds into the traffic's robot car.
void FitOutRobot(SceneObject& root, const Humanoid& figure, HumanoidStatusNPC& status) {
    root.Tag = "Robot";
    // The armour and the transformer are given the same livery, so the two should be changed
    // together.
    Robot::AddArmour(figure, Robot::RoadLivery());
    status.IsTransformer = status.isTransformer = true;
    status.HitEffect = HitEffectType::Sparks;
    Robot::AddTransformer(root, *figure.Model, Cars::RoadRobotCar(), Robot::RoadLivery(), false);
}

void BuildPerson(SceneObject& root, const Look& look, const CrowdRow& crowd, Armament arms) {
    root.SetLayer(Layer::Character);
    root.Add<BlobShadow>().SurfaceLayers = Masks::Scenery;
    const Humanoid figure = BuildHumanoid(root.AddChild("Model"), look);
    // Has to precede AddHitBoxes, which points every box at this status and reads its faction.
    HumanoidStatusNPC& status = AddStatus(root, look, crowd);

    auto& links = root.Add<SpecificNPCLinks>();
    links.Hips = figure.Bones[Bone::Hips];
    links.Head = figure.Bones[Bone::Head];
    links.LeftHand = figure.LeftGrip;
    links.RightHand = figure.RightGrip;
    links.ModelColliders = AddHitBoxes(*figure.Model, status);
    links.UsingWeapons = WeaponCase(arms);
    links.SmartActionType = crowd.Temper;
    status.MainCollider = links.ModelColliders.front();

    auto& npc = root.Add<HumanoidNPC>();
    const bool robot = crowd.Name == Crowd::Robots;
    npc.Controllers = robot ? RobotControllerLinks() : ControllerLinks();
    npc.NPCRigidbody = root.Add<RigidBody>(Mass);
    // With every rotation locked, collisions can push the body but not topple it.
    npc.NPCRigidbody->SetLocks(RotationLocks::All());
    // Starts on the same calm graph that BuildCalm hands to its controllers; the combat controller
    // carries its own.
    npc.NPCAnimator = root.Add<Animator>(Graphs::CalmNpc(), HumanoidAvatar());
    npc.RootModel = figure.Model;
    npc.SpecificNpcLinks = links;
    npc.StatusNpc = status;
    npc.NPCPhrases = AddVoice(root, VoiceOf(look, crowd));
    if (robot) FitOutRobot(root, figure, status);
}

}

// The looks come in the same order as the templates from All.
std::span<const Look> People::LooksOf(Crowd crowd) {
    return RowOf(crowd).Members();
}

std::vector<TemplateOf<BaseNPC>> People::All(Crowd crowd) {
    const CrowdRow& row = RowOf(crowd);
    std::vector<TemplateOf<BaseNPC>> people;
    for (const Look& look : row.Members()) {
        // The size so far is the index of the current look. With three armaments the police get
        // pistol, pistol, rifle, then pistol again, so inserting a look shifts the weapons of
        // those after it.
        const Armament arms = row.Arms[people.size() % row.Arms.size()];
        // Holds the look and the row by reference, so both must outlive any use of the builder;
        // `arms` is local to the loop and is copied.
        const auto build = [&look, &row, arms](SceneObject& root) { BuildPerson(root, look, row, arms); };
        people.push_back(Template::Shared(look.Name, build));
    }
    return people;
}

TemplateOf<BaseNPC> People::Robot() {
    return All(Crowd::Robots).front();
}

// Tries the crowds in the order of the enum, so if two shared a look's name, the earlier crowd's
// person would be returned.
TemplateOf<BaseNPC> People::Named(std::string_view look) {
    for (const Crowd crowd : EnumValues<Crowd>()) {
        for (const TemplateOf<BaseNPC>& person : All(crowd)) {
            if (person.Name() == look) return person;
        }
    }
    Fail(fmt::format("Nobody looks like '{}'", look));
}

}
