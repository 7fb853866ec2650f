#pragma once

#include "content/city/CityPlaces.h"
#include "content/people/People.h"
#include "game/core/pool/PoolManager.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/combat/SmartHumanoidController.h"
#include "game/npc/health/HumanoidStatusNPC.h"
#include "play/CombatPlay.h"

/// The hero on the open lawn, with no traffic and no offers of help.
class PeoplePlay : public CombatPlay {
protected:
    using Mood = Game::BaseNPC::NPCControllerType;
    using Vec3 = Engine::Vec3;

    void SetUp() override;

    static Game::PoolManager& Pool() { return *Game::PoolManager::Instance(); }
    /// (right, up, ahead) of where the hero began.
    static Vec3 OnLawn(Vec3 offset) { return Content::City::At(Content::Landmark::Lawn).Offset(offset); }
    /// Standing calmly, and facing the way the hero came from.
    static Game::BaseNPC& Spawn(std::string_view look, Vec3 offset);
    static Game::HumanoidStatusNPC& StatusOf(const Game::BaseNPC& npc) {
        return *npc.StatusNpc.As<Game::HumanoidStatusNPC>();
    }
    static void Hurt(const Game::BaseNPC& npc, float damage, Engine::Ref<Game::HitEntity> by = Hero());
    static int InUse(const Engine::Template& prefab);
    /// The pooled objects with such a component that are out within that distance.
    template <class T>
    static std::vector<Engine::Ref<T>> Around(Vec3 place, float distance) {
        std::vector<Engine::Ref<T>> found(256);
        found.resize(Pool().GetItemInUse<T>(found));
        std::erase_if(found, [&](auto each) { return Engine::Distance(each->Object().Position(), place) > distance; });
        return found;
    }
    /// Over the ground, measured over `time`.
    float PaceOf(const Game::BaseNPC& npc, TestWorld::Duration time = 0.5s);
};
