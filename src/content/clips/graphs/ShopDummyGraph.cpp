/*
 * Builds the graph of the figure that previews goods in the shop: one state for each pose, picked
 * by the integer AnimationType. A clip's place in the list is the number that selects it, and the
 * same number read as a PreviewAnimType decides what happens to the left hand. The list and the
 * enum therefore have to change together. The graph is built once and shared.
 */
#include "content/clips/Blows.h"
#include "content/clips/Graphs.h"
#include "content/clips/Gunplay.h"
#include "content/clips/Movement.h"
#include "content/clips/Powers.h"
#include "content/clips/Stances.h"
#include "engine/animation/graphs/GraphBuilder.h"
#include "game/progression/shop/preview/PreviewDummy.h"

namespace Content::Graphs {
namespace {

using namespace Clips;
using namespace Stances;
using enum Side;

constexpr float PoseFade = 0.25f;  // Seconds.

/// In the order of "AnimationType".
std::vector<ClipPtr> Poses() {
    const Stance handsOnHips = Proud().Look({-6, 12, 0}).BothHands({0.22f, 1.06f, 0.03f}, 55);
    const Stance flexing = Proud().Look({0, 25, 0}).BothArms(10, 115, 88, -80);
    const Stance bestFootForward =
        Proud().Look({20, 0, 0}).Plant(Left, {-0.14f, 0, 0.3f}, -20, -18).BothArms(-5, 20, 22);
    // Counted from zero: "Idle" is 0, "Rifle" 1, "AXE" 14 and the kick 19. A clip put in the
    // middle shifts all that follow.
    return {
        Breathing("Idle", Proud()),
        Breathing("Rifle", Aiming(GunHold::Rifle)),
        Breathing("Pistol", Aiming(GunHold::Pistol)),
        Breathing("Melee", Guard(MeleeWeaponType::Hand)),
        Breathing("Shotgun", Carrying(GunHold::Rifle)),
        Breathing("Minigun", Aiming(GunHold::Hip)),
        Breathing("RPG", Aiming(GunHold::Shoulder)),
        Breathing("Braslet", Proud().Look({22, 0, 0}).BothArms(30, 100, 14, 35)),
        Breathing("Body", handsOnHips),
        Breathing("Hands", Proud().Look({16, 0, 0}).BothArms(25, 105, 14, 0)),
        Breathing("Legs", bestFootForward),
        Breathing("Knife", Guard(MeleeWeaponType::Knife)),
        Breathing("BaseBoll", Proud().Wield({0.22f, 1.33f, 0.26f}, {0.1f, 0.62f, -0.8f})),
        Breathing("ShowPose", flexing),
        Breathing("AXE", Guard(MeleeWeaponType::BattleAxe)),
        Hover("IronFly", {}),
        Looped("ShootRope", {{0, Ready()},
                             {0.5f, Ready()},
                             {0.7f, Ready().Arm(Right, 100, 4).Arm(Left, -25, 80), Easing::Out},
                             {2, Ready().Arm(Right, 98, 6).Arm(Left, -25, 80)},
                             {2.6f, Ready()}}),
        Breathing("SuperLanding", ThreePointLanding().Look({})),
        Climbing("ClimbWalls", {}),
        SuperKick(),
    };
}

/// Only rifles have a foregrip to reach for; the other poses place the left hand themselves.
ClipPtr WithHandCue(AnimationClip clip, PreviewAnimType type) {
    // The clip comes in by value, so the cue goes into a copy. The foregrip waits until the pose
    // has faded in, while letting go happens at once. The "Shotgun" pose has number 4, so it takes
    // the second branch although it carries a rifle hold.
    if (type == PreviewAnimType::Rifle) {
        clip.Call(PoseFade, &PreviewIKHandler::TurnIkOn);
    } else {
        clip.Call(0, &PreviewIKHandler::TurnIkOff);
    }
    return Share(std::move(clip));
}

GraphPtr Build() {
    GraphBuilder graph("ShopDummy");
    const NodeBuilder base = graph.Layer();
    int type = 0;
    for (const ClipPtr& clip : Poses()) {
        const NodeBuilder pose = base.State(WithHandCue(*clip, static_cast<PreviewAnimType>(type)));
        // The number may go up only here, after the line above has used it: the second clip is
        // cued as 1, selected by 1, and then the count becomes 2.
        base.To(pose).When(graph.Int("AnimationType").Is(type++)).Fade(PoseFade);
        // A clip that does not loop would stay on its last frame, so the pose goes back into
        // itself and plays again.
        if (!clip->Loops) pose.To(pose).After(2).Restart();
    }
    return graph.Build();
}

}

GraphPtr ShopDummy() {
    static const GraphPtr graph = Build();
    return graph;
}

}
