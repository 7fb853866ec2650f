#pragma once

#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"
#include "support/PlayTest.h"

/// How the first hour feels: the core verbs tried in the real city, by touch, as a new player would.
/// Each file of the suite keeps its own helpers; this fixture only starts the player in the world.
class FeelPlay : public WorldPlayTest {
protected:
    using WorldPlayTest::WorldPlayTest;
};

/// The body the player is playing.
inline Game::Player& Hero() {
    return *Game::PlayerManager::Instance()->Player;
}
