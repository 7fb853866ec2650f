/*
 * Places pooled enemies on the lawn facing the hero, and plays the hero's side of a fight in
 * quarter-second steps, each spent waiting, walking or punching as his state and the distance
 * allow.
 */
#include "play/ArenaEnemyPlay.h"

#include "game/characters/damage/HitEntity.h"

using namespace Content;

NPCBehaviour& ArenaEnemyPlay::Spawn(Kind kind, float ahead, float right) {
    const Vec3 place = OnLawn({right, 0, ahead});
    // Dropping the height difference keeps the enemy upright on uneven ground.
    return Pool().GetFromPool(Enemies::Template(kind), place, LookRotation(WithY(Feet() - place, 0)));
}

std::string ArenaEnemyPlay::StateOf(const NPCBehaviour& npc) {
    const auto* state = npc.BehaviourController() ? npc.BehaviourController()->CurrentState() : nullptr;
    return state ? state->Name() : "none";
}

bool ArenaEnemyPlay::FightToTheEnd(NPCBehaviour& npc, TestWorld::Duration limit) {
    const Ref<HitEntity> enemy = npc.HitEntity;
    const auto over = [&] { return enemy->Dead || Hero().Dead; };
    const TestWorld::Duration step = 0.25s;
    for (TestWorld::Duration spent{}; spent < limit; spent += step) {
        if (over()) return true;
        // Time spent down or without the stick still counts against the limit.
        if (IsDown() || !game.CanTap("Move")) {
            game.Wait(step);
        } else if (Distance(npc.Object().Position(), Feet()) > 2.2f) {
            game.HoldStick("Move", {0, 1}, step);
        } else {
            game.Hold("Fire", step);
        }
    }
    // Catches a death in the very last step.
    return over();
}
