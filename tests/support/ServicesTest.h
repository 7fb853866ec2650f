#pragma once

#include "content/scenes/GameScenes.h"
#include "content/scenes/Services.h"
#include "support/WorldTest.h"

/// A test in a world that has the game's services and nothing else: no city, no player, no interface.
class ServicesTest : public WorldTest {
protected:
    ServicesTest() { LoadServices(); }

    /// Quits, and starts the services again on the same profile.
    void RestartServices() {
        Restart();
        LoadServices();
    }

private:
    void LoadServices() {
        Content::SetUpComponentOrder();
        Engine::Scenes::Define("Game", Content::AddWorldServices);
        Engine::Scenes::Load("Game");
        Engine::World::Current().FinishSceneChanges();
        RunFrames();
    }
};
