/*
 * Turns a table of enemy kinds into templates for arena fighters and street guards. BuildEnemy
 * reads one row and assembles the figure, collider and body first, then the agent, mover, attacker
 * and health that refer to them, and last the NPCBehaviour that ties these to a state graph.
 * Animator graphs are cached by kind and attack data by attack name, so enemies share them, and a
 * change to one shared object shows in all its users. The gallery uses the same rows but builds
 * only the figure, weapon and stance.
 */
#include "content/enemies/Enemies.h"

#include "content/characters/Humanoid.h"
#include "content/characters/Ragdoll.h"
#include "content/effects/Explosions.h"
#include "content/enemies/EnemyGraphs.h"
#include "content/enemies/EnemyLooks.h"
#include "content/enemies/EnemyMoves.h"
#include "content/gallery/Exhibit.h"
#include "content/hero/Hero.h"
#include "content/scenes/Layers.h"
#include "content/weapons/Weapons.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/physics/Physics.h"
#include "engine/render/sprites/GroundMarks.h"
#include "game/combat/attacks/AnimatedAttackBehaviour.h"
#include "game/npc/ai/GroundSensor.h"
#include "game/npc/ai/NPCAnimationController.h"
#include "game/npc/ai/NPCMovable.h"
#include "game/npc/ai/NavigateAgent.h"
#include "game/npc/ai/behaviours/NPCBehaviour.h"
#include "game/npc/health/ArenaEnemyHitEntities.h"

namespace Content::Enemies {
namespace {

using Game::AnimatedAttackData;
using Game::AnimatedAttackDataPtr;
using Game::AnimatorControllerParameter;
using Game::Faction;

// Chooses the health component in BuildEnemy. Explosion also selects the bomber's behaviour graph,
// whatever the role.
enum class Death { Ragdoll, Explosion };

struct AttackRow {
    // The cache key in AttackData: rows with the same name share one asset, made from whichever is
    // asked for first. Their other values must therefore agree, as they do for "Light" and "Claw".
    const char* Name;
    // A function rather than a clip, so that filling the table builds no clips; the same goes for
    // Appearance.
    ClipPtr (*Clip)();
    float Delay;
    float MinDamage;
    float MaxDamage;
};

struct KindRow {
    Kind Name;
    const Look& (*Appearance)();
    EnemyMoves::Manner Manner;
    float Health;
    Game::Faction Faction;
    float Experience;
    WeaponNameList Weapon;
    AttackRow Attack;
    // Notice has to stay below Lose, or a fighter would drop the chase as soon as it began: the
    // Brawler gives chase within 12 and gives up beyond 20. The Bomber's is empty because its
    // graph takes BlastRange instead.
    EnemyGraphs::Reach Reach;
    Death Dies;
    float TurnRate;  ///< Degrees per second at 90 degrees off.
};

using enum Kind;
using enum EnemyMoves::Manner::Hold;

// clang-format off
const KindRow Rows[] = {
    //                             manner: walk run crouch armed                                     attack: delay damage           reach: notice strike aim lose
    {Brawler, EnemyLooks::Brawler, {"Brawler", 1.5f, 3.8f, 0, Fists}, 70, Faction::Gang, 60, WeaponNameList::None,
     {"Light", EnemyMoves::Jab, EnemyMoves::JabStrike, 6, 10}, {12, 1.7f, 25, 20}, Death::Ragdoll, 300},
    {Gunner, EnemyLooks::Gunner, {"Gunner", 1.3f, 2.8f, 0, Pistol}, 50, Faction::Gang, 70, WeaponNameList::DesertEagle,
     {"Shot", EnemyMoves::Shot, EnemyMoves::ShotStrike, 8, 12}, {16, 9, 12, 24}, Death::Ragdoll, 240},
    {Heavy, EnemyLooks::Heavy, {"Heavy", 1.1f, 2.2f, 0.25f, Axe}, 160, Faction::Gang, 120, WeaponNameList::Axe,
     {"Heavy", EnemyMoves::Chop, EnemyMoves::ChopStrike, 18, 26}, {12, 2.1f, 30, 20}, Death::Ragdoll, 150},
    {Boss, EnemyLooks::Boss, {"Boss", 1.2f, 2.6f, 0.1f, Fists}, 420, Faction::Boss, 400, WeaponNameList::None,
     {"Boss", EnemyMoves::Slam, EnemyMoves::SlamStrike, 30, 40}, {16, 2.5f, 35, 30}, Death::Ragdoll, 160},
    {Bomber, EnemyLooks::Bomber, {"Bomber", 1.6f, 4.2f, 0.1f, Fists}, 30, Faction::Gang, 50, WeaponNameList::None,
     {"Light", EnemyMoves::Jab, EnemyMoves::JabStrike, 6, 10}, {}, Death::Explosion, 360},
    {ZombieWalker, EnemyLooks::ZombieWalker, {"ZombieWalker", 0.9f, 1.8f, 0.3f, Fists}, 60, Faction::Zombie, 40, WeaponNameList::None,
     {"Claw", EnemyMoves::Jab, EnemyMoves::JabStrike, 5, 8}, {40, 1.6f, 25, 60}, Death::Ragdoll, 140},
    {ZombieRunner, EnemyLooks::ZombieRunner, {"ZombieRunner", 1.4f, 3.6f, 0.1f, Fists}, 40, Faction::Zombie, 50, WeaponNameList::None,
     {"Claw", EnemyMoves::Jab, EnemyMoves::JabStrike, 5, 8}, {40, 1.6f, 25, 60}, Death::Ragdoll, 280},
    {ZombieHulk, EnemyLooks::ZombieHulk, {"ZombieHulk", 0.8f, 1.6f, 0.35f, Fists}, 180, Faction::Zombie, 120, WeaponNameList::None,
     {"Maul", EnemyMoves::Slam, EnemyMoves::SlamStrike, 14, 20}, {40, 2.2f, 30, 60}, Death::Ragdoll, 120},
};
// clang-format on

constexpr float Mass = 80;
constexpr float CorpseTime = 8;
// How near the hero must be before the bomber's graph passes from chasing to blowing up. It does
// not set the size of the explosion, which comes with Explosions::Bomber.
constexpr float BlastRange = 2.2f;
constexpr float ObstacleFeelerRadius = 1;

// Relies on every Kind having a row, since the search result is used unchecked; a new Kind needs
// its row first. The reference stays valid for the whole run because the table is static.
const KindRow& RowOf(Kind kind) {
    return *std::ranges::find(Rows, kind, &KindRow::Name);
}

/// The game modes scale their enemies themselves, so nothing applies these yet: a survivor's tenth minute would hit
/// twice as hard, and so would the twentieth wave.
template <class Modifier>
Game::AttackModifierPtr Scaling(float lastKey, float coef) {
    // One object per Modifier type, with the numbers of the first call; a second call for the same
    // type with other numbers would get the first object back. Each coef is 1 / lastKey, so 1 +
    // coef * lastKey equals the curve's last value, 2: 1 + 0.1 * 10 and 1 + 0.05 * 20.
    static const auto modifier = [lastKey, coef] {
        auto made = std::make_shared<Modifier>();
        made->MultiplayCurve = Curve::Linear({{0, 1}, {lastKey, 2}});
        made->InfiniteCoef = coef;
        made->InfiniteOffset = 1;
        return made;
    }();
    return modifier;
}

Game::AttackModifierPtr SurvivalModifier() {
    return Scaling<Game::SurvivalAttackModifier>(10, 0.1f);
}

Game::AttackModifierPtr WaveModifier() {
    return Scaling<Game::WaveAttackModifier>(20, 0.05f);
}

/// The attacks that the enemies' graphs play through their placeholder clip, one asset each.
AnimatedAttackDataPtr AttackData(const AttackRow& row) {
    static std::map<std::string, AnimatedAttackDataPtr> made;
    // Adds an empty entry when the name is new, which is then filled in through this reference.
    AnimatedAttackDataPtr& data = made[row.Name];
    if (data) return data;
    data = std::make_shared<AnimatedAttackData>();
    data->Name = row.Name;
    data->m_AttackClip = row.Clip();
    data->m_AttackDelay = row.Delay;
    data->m_MinDamage = row.MinDamage;
    data->m_MaxDamage = row.MaxDamage;
    data->m_OverrideName = EnemyMoves::AttackPlaceholder;
    data->m_EnterConditions = {AnimatorControllerParameter::Trigger("OnAttack"),
                               AnimatorControllerParameter::Bool(EnemyMoves::Attacking, true)};
    // A repeat does not start the move again, so the move is kept up while it is the current one.
    data->m_StayConditions = {AnimatorControllerParameter::Bool(EnemyMoves::Attacking, true)};
    data->m_ExitConditions = {AnimatorControllerParameter::Bool(EnemyMoves::Attacking, false)};
    data->m_ModifierCollection = Game::AttackModifierCollection({{SurvivalModifier(), 100}, {WaveModifier(), 100}});
    return data;
}

// One graph for each kind, built when first needed. The returned reference stays good as more
// kinds are added, since a map does not move its entries.
const GraphPtr& AnimatorGraph(const KindRow& row) {
    static std::map<Kind, GraphPtr> graphs;
    GraphPtr& graph = graphs[row.Name];
    if (!graph) graph = EnemyMoves::Graph(row.Manner);
    return graph;
}

// A fighter gives chase on noticing the hero; a guard must also have been hurt by him.
enum class Role { Fighter, Guard };

Game::NPCBehaviourGraphPtr BehaviourGraph(const KindRow& row, Role role) {
    const std::string name = EnumName(row.Name);
    if (row.Dies == Death::Explosion) return EnemyGraphs::Bomber(name, BlastRange);
    // Behaviour graphs are cached by name, so the "Guard" prefix is needed: without it a kind's
    // guard and fighter would share whichever graph was made first.
    return role == Role::Guard ? EnemyGraphs::Guard("Guard" + name, row.Reach) : EnemyGraphs::Fighter(name, row.Reach);
}

/// Keeps the body on the ground: a ray from a little above the feet.
Game::GroundSensor& AddGroundSensor(SceneObject& root) {
    auto& sensor = root.Add<Game::GroundSensor>();
    // Starting 0.4 above the feet keeps the ray from beginning inside the floor. With a length of
    // 0.75 it reaches 0.35 below them, enough to follow a step or slope down.
    sensor.m_RayData.m_Offset = {0, 0.4f, 0};
    sensor.m_RayData.m_Direction = Axis::Down;
    sensor.m_RayData.m_Distance = 0.75f;
    sensor.m_GroundLayer = Masks::Scenery;
    return sensor;
}

Game::NavigateAgent& AddAgent(SceneObject& root, std::span<const Ref<Collider>> own) {
    SceneObject& feeler = root.AddChild("Obstacles", {0, 0.9f, 0});
    feeler.SetLayer(Layer::TargetSensor);
    // A trigger, so it notices overlaps without pushing anything. It sits on a child so that it
    // can have a layer of its own, apart from the Character layer of the root.
    feeler.Add<SphereCollider>(ObstacleFeelerRadius).SetTrigger(true);
    auto& agent = root.Add<Game::NavigateAgent>();
    agent.m_stoppingDistance = 0.3f;
    agent.m_areaMask = NavAreaBit(NavArea::Walkable);
    agent.dynamicObstacleMask = LayerMask::Of(Layer::Character);
    // The enemy's own capsule is on the Character layer that the mask above looks for, so it has
    // to be left out or the enemy would count itself as an obstacle.
    agent.AddIgnoreColliders(own);
    return agent;
}

// Links the animator, agent, body and ground sensor to one mover. The row's TurnRate scales the
// whole turning curve: at 300 the Brawler turns at 75 degrees per second when 8 degrees off, 300
// at 90 and 390 at 180.
Game::NPCMovable& AddMover(SceneObject& root, const KindRow& row, Game::NavigateAgent& agent, RigidBody& body,
                           Animator& animator) {
    auto& animation = root.Add<Game::NPCAnimationController>();
    animation.m_animator = animator;
    auto& mover = root.Add<Game::NPCMovable>();
    mover.m_AnimatorController = animation;
    mover.m_GroundSensor = AddGroundSensor(root);
    mover.m_NavigateAgent = agent;
    mover.m_Rigidbody = body;
    // Turns hard when far off, and eases in so as not to sway about the heading.
    mover.RotationCurve =
        Curve::Linear({{0, 0}, {8, row.TurnRate * 0.25f}, {90, row.TurnRate}, {180, row.TurnRate * 1.3f}});
    // Backs off nothing: at or beyond a right angle it turns on the spot, and it runs only when straight on.
    mover.ForwardCurve = Curve::Linear({{-1, 0}, {0, 0}, {0.7f, 0.45f}, {0.95f, 0.85f}, {1, 1}});
    return mover;
}

Game::RagdollableHitEntity& AddRagdollHealth(SceneObject& root, const Look& look, const Humanoid& figure) {
    auto& health = root.Add<Game::RagdollableHitEntity>();
    health.m_RootModel = figure.Model;
    // Made from the same look as the living figure, so the corpse matches it.
    health.m_Ragdoll = RagdollTemplate(look);
    health.m_RagdollDestroyTime = CorpseTime;
    health.RagdollWakeUper = WakeUpTemplate();
    return health;
}

Game::EffectDyingHitEntity& AddExplodingHealth(SceneObject& root) {
    auto& health = root.Add<Game::EffectDyingHitEntity>();
    health.m_DeadEffectPrefab = Explosions::Bomber();
    health.m_Offset = {0, 0.9f, 0};
    return health;
}

void BuildEnemy(SceneObject& root, const KindRow& row, Role role) {
    const Look& look = row.Appearance();
    root.SetLayer(Layer::Character);
    root.Add<BlobShadow>().SurfaceLayers = Masks::Scenery;
    const Humanoid figure = BuildHumanoid(root.AddChild("Model"), look);
    if (row.Weapon != WeaponNameList::None) Weapons::Model(row.Weapon).AddTo(*figure.RightGrip);

    // Height and centre grow together, and the centre is half the height, so the capsule's foot
    // stays at the root at any scale: at 1.2 it is 2.1 tall and centred at 1.05.
    auto& capsule = root.Add<CapsuleCollider>(0.3f * look.Scale, 1.75f * look.Scale, Vec3{0, 0.875f * look.Scale, 0});
    auto& body = root.Add<RigidBody>(Mass * look.Scale);
    // The mover turns the body itself; a knock from a corpse or a neighbour must not leave it spinning.
    body.SetLocks(RotationLocks::All());
    auto& animator = root.Add<Animator>(AnimatorGraph(row), HumanoidAvatar());
    const std::vector<Ref<Collider>> own{capsule};
    Game::NavigateAgent& agent = AddAgent(root, own);
    Game::NPCMovable& mover = AddMover(root, row, agent, body, animator);

    auto& attacker = root.Add<Game::AnimatedAttackBehaviour>();
    attacker.m_Animator = animator;
    attacker.SetAttacks({AttackData(row.Attack)});

    // The two helpers return different classes, so one branch is cast to their common base to give
    // the conditional a single type. Only the chosen helper runs, which leaves the root with one
    // health component.
    Game::HitEntity& health = row.Dies == Death::Ragdoll
                                  ? static_cast<Game::HitEntity&>(AddRagdollHealth(root, look, figure))
                                  : AddExplodingHealth(root);
    health.Faction = row.Faction;
    health.Health.Max = health.Health.Current = row.Health;
    health.ExperienceForAKill = row.Experience;
    health.MainCollider = capsule;
    health.NpcShootVectorOffset = {0, 1.3f * look.Scale, 0};

    // Comes last because it needs the mover, attacker and health made above.
    auto& npc = root.Add<Game::NPCBehaviour>();
    npc.m_BehaviourGraph = BehaviourGraph(row, role);
    npc.m_Movable = mover;
    npc.m_Attacker = attacker;
    npc.HitEntity = health;
}

/// Standing on guard, with its weapon, but without any of its rules.
Humanoid StandEnemy(SceneObject& root, const KindRow& row) {
    const Humanoid figure = BuildHumanoid(root, row.Appearance());
    if (row.Weapon != WeaponNameList::None) Weapons::Model(row.Weapon).AddTo(*figure.RightGrip);
    // There is no animator here to pose the figure, so the guard stance is set on the bones
    // directly.
    ApplyStance(figure.Bones, EnemyMoves::GuardOf(row.Manner.Guard));
    return figure;
}

constexpr int StripFrames = 8;

const Exhibit enemies("enemies", [](Studio& studio) {
    // The rows are static, so the callbacks below may keep a reference to one after the loop has
    // ended. The clip is a local and is captured by value.
    for (const KindRow& row : Rows) {
        const std::string name = EnumName(row.Name);
        studio.Model(name, [&row](SceneObject& root) { StandEnemy(root, row); });
        const ClipPtr clip = row.Attack.Clip();
        studio.Strip(
            name + "-" + clip->Name, [&row](SceneObject& root) { StandEnemy(root, row); }, StripFrames,
            [clip](SceneObject& root, float place) {
                // Stops at 7/8 of the clip for eight frames. The product is a float before it
                // meets the integers; brackets round (StripFrames - 1) / StripFrames would make
                // that an integer division, giving 0 and freezing the strip on its first pose.
                Rig(root, HumanoidAvatar()).Apply(*clip, place * clip->Length * (StripFrames - 1) / StripFrames);
            });
    }
});

}

// The zombies are left out, though they have rows and templates and can be asked for by kind. The
// array is static, so the span outlives the call.
std::span<const Kind> Kinds() {
    static constexpr Kind all[] = {Brawler, Gunner, Heavy, Boss, Bomber};
    return all;
}

std::vector<AnimatedAttackDataPtr> Attacks(Kind kind) {
    // Hands out the shared asset itself, not a copy: changing the Brawler's modifiers changes the
    // Bomber's too, as both use "Light".
    return {AttackData(RowOf(kind).Attack)};
}

TemplateOf<NPCBehaviour> Template(Kind kind) {
    const KindRow& row = RowOf(kind);
    // Capturing by reference is sound because `row` refers to the static table, not to a local, so
    // the builder can run long after this returns.
    return Template::Shared("Arena" + EnumName(kind),
                            [&row](SceneObject& root) { BuildEnemy(root, row, Role::Fighter); });
}

TemplateOf<NPCBehaviour> GuardTemplate(Kind kind) {
    const KindRow& row = RowOf(kind);
    return Template::Shared("Guard" + EnumName(kind),
                            [&row](SceneObject& root) { BuildEnemy(root, row, Role::Guard); });
}

}
