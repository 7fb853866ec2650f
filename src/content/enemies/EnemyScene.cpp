#include "content/city/CityPlaces.h"
#include "content/enemies/Enemies.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "game/npc/ai/behaviours/NPCBehaviour.h"

namespace Content::Enemies {
namespace {

struct Post {
    Kind Guard;
    Vec3 Offset;  ///< (right, up, ahead) of the arena's gate, which faces the street.
    float Turn;   ///< Degrees from the gate's heading.
};

constexpr Post Guards[] = {
    {Kind::Brawler, {-5, 0, -3}, 150},
    {Kind::Gunner, {5, 0, -3}, 210},
};

struct Lair {
    bool IsWorm;
    Vec3 Offset;  ///< Of the depot's yard, whose ahead points out of the gate.
    float Turn;
};

// Behind the hangar at the back of the yard, well away from the mechs in its front half: a hero who comes in for a
// mech is aboard long before they have found their way round the hangar, and one who wants the fight goes round to
// them.
constexpr Lair Yard[] = {
    {false, {-8, 0, -40}, 0}, {false, {0, 0, -42}, 340}, {false, {8, 0, -40}, 20},
    {true, {-4, 0, -44}, 30}, {true, {4, 0, -44}, 330},
};

// They chase the hero wherever he is while the yard is awake, and it wakes with the streets round the depot and the
// arena's gate. A band across the yard just behind the hangar is closed to their way, so that they come no nearer
// than its edge; a hero who goes round the hangar to fight them is within their reach again.
constexpr Vec3 LairEdge{0, 2, -36.5f}, LairEdgeSize{56, 4, 1.5f};

}

void AddEnemies(Scene& scene) {
    const Spot gate = City::At(Landmark::Arena);
    for (const Post& post : Guards) {
        SceneObject& spawner = scene.Add("Spawner" + EnumName(post.Guard), gate.Offset(post.Offset),
                                         gate.Rotation() * Euler(0, post.Turn, 0));
        spawner.Add<Game::NPCSpawner>().m_NPCPrefab = GuardTemplate(post.Guard);
    }

    const Spot depot = City::At(Landmark::Depot);
    SceneObject& yard = scene.Add(DemoYardName, depot.Position, depot.Rotation());
    NavMeshObstacle& edge = yard.AddChild("LairEdge", LairEdge).Add<NavMeshObstacle>();
    edge.Size = LairEdgeSize;
    for (const Lair& lair : Yard) {
        const Engine::Template& kind = lair.IsWorm ? CaveWormTemplate() : ZombieTemplate();
        SceneObject& enemy = kind.AddTo(yard);
        enemy.SetPositionAndRotation(depot.Offset(lair.Offset), depot.Rotation() * Euler(0, lair.Turn, 0));
    }
}

}
