#pragma once

#include "support/Hands.h"

namespace Content {
enum class Landmark;
}

/// Plays the real game as only a player can (see Hands for touching and reading the screen).
class GameDriver : public Hands {
public:
    using Hands::Hands;

    /// As the program starts, on the profile as it is: a fresh one meets the benchmark and the consent panel.
    void Launch();
    /// On a profile that is past the first run, and has the hints switched off.
    void StartInMenu();
    /// The same straight into the world, where nothing pops up. Returns once the player stands.
    void StartInWorld();
    /// Quits, and starts there again on the same profile.
    void RestartInWorld();

    /// Marks the benchmark and the consent as done. Settings that a test has stored stay.
    void SkipFirstRun();
    std::string SceneName() const { return Engine::Scenes::Active().Name(); }
    /// False when the time ran out first.
    [[nodiscard]] bool WaitForScene(std::string_view name, Duration limit = 30s);

    /// `offset` is (right, up, ahead) of the landmark, whose way the player then faces.
    void PlacePlayerAt(Content::Landmark landmark, Engine::Vec3 offset = {});
    void PlacePlayerAt(Engine::Vec3 position, float yaw = 0);
    /// The vehicle's while driving.
    Engine::Vec3 PlayerPosition() const;
    float PlayerHealth() const;

private:
    void Open(const std::string& scene);
};
