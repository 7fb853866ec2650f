#pragma once

#include "content/arena/ArenaModes.h"
#include "engine/ui/Widget.h"
#include "game/modes/roulette/RouletteController.h"
#include "game/modes/roulette/RoulettePanel.h"
#include "support/HeroPlayTest.h"

/// The hero at the arena's door in the city, the arena's games, and the chip stores with their roulette.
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

    static Game::WaveRouletteController& WaveChips() { return *Game::WaveRouletteController::Instance(); }
    static Game::SurvivalRouletteController& SurvivalChips() { return *Game::SurvivalRouletteController::Instance(); }
    static Game::RoulettePanel& Roulette() {
        return *Engine::Scenes::Find<Game::RoulettePanel>(Engine::Inactive::Include);
    }

    /// Presses the roulette's slider at its start, pulls it along by `share` of its length and lets go.
    void Pull(float share = 0.9f, float from = 0.02f) {
        const Engine::Rect rect = game.Find("Pull")->ScreenRect();
        Hands::Finger finger = game.PressAt({rect.Min.x + rect.Size().x * from, rect.Center().y});
        const float canvasWidth = game.Find("Pull")->Size().x;
        finger.Slide({canvasWidth * (share - from), 0}, 0.4s);
        finger.Lift();
        game.RunFrames();
    }

    /// Until the strip stands; false when it ran on past the limit.
    [[nodiscard]] bool WaitForLanding(GameDriver::Duration limit = 15s) {
        return game.RunUntil([] { return !Roulette().IsSpinning(); }, limit);
    }
};
