#pragma once

#include "content/arena/ArenaModes.h"
#include "support/HeroPlayTest.h"

/// The hero at the arena's door in the city, and the arena's games.
class ModePlay : public HeroPlayTest {
protected:
    static Content::Arena::ModeAssets& Assets() { return Content::Arena::Assets(); }

    /// Walks him through the door into the hall, where the choice of modes opens.
    void WalkIntoTheHall();
    /// Chooses a mode on the open panel and starts it; returns once he stands in the loaded arena.
    void Fight(std::string_view mode);
    /// Enemies that the arena's generators have out and alive.
    static int EnemiesAlive();
    /// A blow of the hero's that fells `entity`.
    static void Fell(Game::HitEntity& entity);
    /// Kills the hero as an enemy would.
    static void KillTheHero();
    /// Waits for the enemies of a wave to come out, and fells them all.
    void ClearTheWave(TestWorld::Duration limit = 30s);
    /// Back in the city after the way out: alive, with the HUD, the camera and the controls of a walk.
    void ExpectBackInTheCity();
    bool InTheArena() const;
    /// Into the folder that MODE_PICTURES names, when it is set.
    void Picture(const std::string& name);
    /// Active objects of any scene in or about the arena: its own, enemies, corpses.
    static int ObjectsAtTheArena();
};
