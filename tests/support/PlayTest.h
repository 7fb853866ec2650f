#pragma once

#include "support/GameDriver.h"
#include "support/WorldTest.h"

/// A test of the real scenes. Any logged error that it did not expect fails it.
///
///     using StreetPlay = WorldPlayTest;
class PlayTest : public ::testing::Test {
protected:
    explicit PlayTest(std::uint64_t seed = 1) : game(seed) {}
    ~PlayTest() override {
        game.Restart();
        ExpectNoErrors(game);
    }

    GameDriver game;
};

/// Begins with the player standing in the world.
class WorldPlayTest : public PlayTest {
protected:
    using PlayTest::PlayTest;
    void SetUp() override { game.StartInWorld(); }
};
