/*
 * Builds two demonstration enemies, a worm of seven separate segments and a zombie on the humanoid
 * figure, and puts both in the gallery. The worm's segments are plain children of its root and its
 * clips are computed from formulas; the two are matched by segment name. RestOf is the common base
 * of the children, the clip keys and the gallery figure, so a change there moves them together.
 * Fit gives either enemy its body, agent and health once the enemy component is on the root.
 */
#include "content/characters/Humanoid.h"
#include "content/clips/Baking.h"
#include "content/enemies/Enemies.h"
#include "content/enemies/EnemyLooks.h"
#include "content/enemies/EnemyMoves.h"
#include "content/gallery/Exhibit.h"
#include "content/modelling/Palette.h"
#include "content/modelling/Solids.h"
#include "content/scenes/Layers.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/animation/poses/ClipPlayer.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/sprites/GroundMarks.h"
#include "game/characters/extras/EnemyAI.h"

namespace Content::Enemies {
namespace {

constexpr int Segments = 7;
// Less than the reach of two neighbours, so the body shows no gaps: even the last two, with radii
// 0.2 and 0.172 stretched by 1.15, cover 0.43 m between them.
constexpr float SegmentSpacing = 0.3f;
constexpr int Samples = 24;  ///< Keys per clip.

constexpr Color WormSkin = Color::Hex(0xD9A59A), WormBand = Color::Hex(0xA8645E), Maw = Color::Hex(0x3A1F24),
                Tooth = Color::Hex(0xF4EEDC);

// Tapers from 0.34 at the head to 0.172 at segment 6. It would turn negative from segment 13 on,
// which limits how far Segments can grow.
float RadiusOf(int segment) {
    return 0.34f - 0.028f * static_cast<float>(segment);
}

std::string SegmentName(int segment) {
    return "Segment" + std::to_string(segment);
}

/// Where a segment rests: the head in front, the tail trailing.
Vec3 RestOf(int segment) {
    return {0, RadiusOf(segment), 0.9f - SegmentSpacing * static_cast<float>(segment)};
}

MeshPtr SegmentMesh(int segment) {
    const float r = RadiusOf(segment);
    // A darker band round the back of each segment, so the body reads as ringed.
    Shape body = Sphere(r, 10, 7).Scale({1, 0.92f, 1.15f}).PaintPoints([r](Vec3 p) {
        return p.z < -r * 0.45f ? WormBand : WormSkin;
    });
    if (segment == 0) {
        body.Add(Cylinder(r * 0.55f, 0.02f, 10).Turn({90, 0, 0}).Move({0, -0.02f, r * 1.08f}).Paint(Maw));
        body.Add(Torus(r * 0.55f, r * 0.1f, 10, 4).Turn({90, 0, 0}).Move({0, -0.02f, r * 1.06f}).Paint(WormBand));
        body.Add(Cone(0.035f, 0, 0.08f, 4)
                     .Turn({90, 0, 0})
                     .Move({0, r * 0.4f, r * 1.1f})
                     .Paint(Tooth)
                     .RepeatAround(6, Axis::Forward));
        body.Add(Sphere(0.045f, 6, 4).Move({r * 0.5f, r * 0.55f, r * 0.72f}).Paint(Palette::Black).MirrorX());
    }
    return body.Smooth().ShadeBase(0.05f).Build();
}

/// A clip that moves every segment by `offset`(segment, phase) from where it rests.
ClipPtr WormClip(std::string name, float length, bool loops, const std::function<Vec3(int, float)>& offset) {
    AnimationClip clip{.Name = std::move(name), .Length = length, .Loops = loops};
    for (int segment = 0; segment < Segments; ++segment) {
        Keyframes<Vec3> keys;
        // Both ends get a key, so 24 steps make 25 keys and the last falls exactly on the clip's
        // length.
        for (int sample = 0; sample <= Samples; ++sample) {
            const float phase = static_cast<float>(sample) / Samples;
            // Keys hold whole positions, not offsets, so a clip puts each segment in place
            // whatever pose came before it.
            keys.Keys.push_back({phase * length, RestOf(segment) + offset(segment, phase), Easing::Linear});
        }
        // The track must bear the name given to the child in BuildCaveWorm and ShapeWorm, or the
        // clip would not find its segment.
        clip.Track(SegmentName(segment)).Position = std::move(keys);
    }
    return Share(std::move(clip));
}

struct WormClips {
    ClipPtr Idle, Move, Attack, Dead;
};

const WormClips& Worm() {
    // Computed at the first call and then shared by all worms and the gallery.
    static const WormClips clips{
        WormClip("WormIdle", 2.4f, true,
                 [](int s, float t) {
                     return Vec3{0, 0.03f * Wave(t + 0.1f * s), 0};
                 }),
        WormClip("WormMove", 0.8f, true,
                 [](int s, float t) {
                     // Each segment runs 0.14 of a cycle behind the one in front, so the sway
                     // travels from head to tail. The lift below is cut off at zero, which keeps a
                     // segment from dipping under its rest height.
                     const float along = t - 0.14f * static_cast<float>(s);
                     return Vec3{0.13f * Wave(along), 0.04f * std::max(0.0f, Wave(along + 0.25f)), 0};
                 }),
        WormClip("WormAttack", 1, true,
                 [](int s, float t) {
                     // The fore segments rear up, then drive down and forward; the tail braces.
                     const float reach = std::max(0.0f, 1 - static_cast<float>(s) / 3.5f);
                     // Reach is 1 at the head, 0.43 at segment 2 and 0 from segment 4 on. At t =
                     // 0.35 the head is 0.75 up and 0.2 back; from 0.5 to 0.6 it is 0.45 forward.
                     // Both factors are 0 at t = 0 and t = 1, so the loop closes without a jump.
                     const float rear = SmoothStep(0, 0.35f, t) * (1 - SmoothStep(0.35f, 0.5f, t));
                     const float strike = SmoothStep(0.35f, 0.5f, t) * (1 - SmoothStep(0.6f, 1, t));
                     return Vec3{0, reach * (0.75f * rear - 0.05f * strike), reach * (-0.2f * rear + 0.45f * strike)};
                 }),
        WormClip("WormDead", 1.2f, false,
                 [](int s, float t) {
                     // Sinks each segment by 0.45 of its own radius, 0.153 for the head, while the
                     // body bends sideways. The clip does not loop, so it ends in this pose.
                     const float fall = SmoothStep(0, 1, t);
                     return Vec3{0.18f * Wave(0.13f * s) * fall, -RadiusOf(s) * 0.45f * fall, 0};
                 }),
    };
    return clips;
}

/// A body moved by its own rules, walking on the mesh, with the health that nothing else would give it.
void Fit(EnemyAI& enemy, Collider& collider, float health, float aimHeight) {
    SceneObject& root = enemy.Object();
    root.Add<RigidBody>(70).SetKinematic(true);
    auto& agent = root.Add<NavMeshAgent>();
    agent.AreaMask = NavAreaBit(NavArea::Walkable);
    enemy.Faction = Faction::Zombie;
    // Current is set along with Max, so the enemy starts at full health.
    enemy.Health.Max = enemy.Health.Current = health;
    enemy.MainCollider = collider;
    enemy.agent = agent;
    enemy.NpcShootVectorOffset = {0, aimHeight, 0};
}

void BuildCaveWorm(SceneObject& root) {
    root.SetLayer(Layer::Character);
    root.Add<BlobShadow>().Size = {0.9f, 2.4f};
    for (int segment = 0; segment < Segments; ++segment) {
        // Made on the first pass for the first worm; later worms reuse the same seven meshes.
        static const std::vector<MeshPtr> meshes = [] {
            std::vector<MeshPtr> made;
            for (int s = 0; s < Segments; ++s) made.push_back(SegmentMesh(s));
            return made;
        }();
        root.AddChild(SegmentName(segment), RestOf(segment)).Add<MeshRenderer>(meshes[segment]);
    }
    auto& worm = root.Add<CaveWorm>();
    Fit(worm, root.Add<CapsuleCollider>(0.34f, 2.3f, Vec3{0, 0.34f, 0}, CapsuleAxis::Z), 60, 0.4f);
    worm.AttackDistance = 2.2f;
    const WormClips& clips = Worm();
    worm.ClipIdle = clips.Idle;
    worm.ClipMove = clips.Move;
    worm.ClipAttack = clips.Attack;
    worm.ClipDead = clips.Dead;
    worm.Animation = root.Add<ClipPlayer>(clips.Idle);
}

void BuildZombie(SceneObject& root) {
    const Look& look = EnemyLooks::Zombie();
    root.SetLayer(Layer::Character);
    root.Add<BlobShadow>().SurfaceLayers = Masks::Scenery;
    BuildHumanoid(root.AddChild("Model"), look);
    auto& zombie = root.Add<Zombie>();
    Fit(zombie, root.Add<CapsuleCollider>(0.28f, 1.7f, Vec3{0, 0.85f, 0}), 80, 1.3f);
    zombie.animator = root.Add<Animator>(EnemyMoves::ZombieGraph(), HumanoidAvatar());
}

// The worm's looks alone, for the gallery: the same child names and rest places as the real one,
// so that its clips fit.
void ShapeWorm(SceneObject& root) {
    for (int segment = 0; segment < Segments; ++segment) {
        root.AddChild(SegmentName(segment), RestOf(segment)).Add<MeshRenderer>(SegmentMesh(segment));
    }
}

const Exhibit demoEnemies("demo", [](Studio& studio) {
    studio.Model("worm", ShapeWorm);
    studio.Model("zombie", [](SceneObject& root) { BuildHumanoid(root, EnemyLooks::Zombie()); });
    const WormClips& clips = Worm();
    for (const ClipPtr& clip : {clips.Idle, clips.Move, clips.Attack, clips.Dead}) {
        studio.Strip(clip->Name, ShapeWorm, 8, [clip](SceneObject& root, float place) {
            // A loop's end repeats its start, so eight frames stop at 7/8 of it: 0.7 s of the 0.8
            // s move. The death clip runs to its full length to show the final pose.
            Rig(root).Apply(*clip, place * clip->Length * (clip->Loops ? 7.0f / 8 : 1));
        });
    }
});

}

// The return type is qualified because plain Template names the function Template(Kind) in this
// namespace. Before `::` a function is not considered, so Template::Shared still finds the class.
Engine::Template CaveWormTemplate() {
    return Template::Shared("DemoCaveWorm", BuildCaveWorm);
}

Engine::Template ZombieTemplate() {
    return Template::Shared("DemoZombie", BuildZombie);
}

}
