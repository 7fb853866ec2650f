#pragma once

#include "content/city/CityPlaces.h"
#include "game/camera/CameraManager.h"
#include "game/characters/motor/AnimationController.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"
#include "support/PlayTest.h"

/// A play test that watches the player's body.
class HeroPlayTest : public WorldPlayTest {
protected:
    /// No help is offered unless a test shortens its timer again.
    void SetUp() override;

    static Game::Player& Hero() { return *Game::PlayerManager::Instance()->Player; }
    static Game::AnimationController& Motor() { return *Game::PlayerManager::Instance()->AnimationController; }
    static Game::CameraManager& View() { return *Game::CameraManager::Instance(); }
    static Engine::Vec3 Feet() { return Hero().Object().Position(); }
    static float Speed() { return Engine::Length(Hero().MainRigidbody()->Velocity()); }
    static float& Stamina() { return Hero().stats.stamina.Current; }
    static bool IsDown() { return static_cast<bool>(Hero().CurrentRagdoll()); }
    static bool IsStanding() { return Hero().IsLive() && Motor().AnimOnGround; }

    /// Drags the view until it looks this many degrees above the horizon.
    void TiltViewTo(float elevation);
    /// Drags the view until the crosshair covers the point.
    void AimAt(Engine::Vec3 point);
    /// Checks that nothing is left over from whatever came before: he stands, and runs and jumps as usual.
    void ExpectNormalControl();
};

/// Drags the view until the crosshair covers the point, to within that many degrees or for at most 200 small drags.
/// Gives the degrees left.
float DragCrosshairOnto(GameDriver& game, Engine::Vec3 point, float within = 0.3f);
