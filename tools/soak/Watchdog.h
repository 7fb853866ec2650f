#pragma once

#include "game/Game.h"
#include "support/GameDriver.h"

/// Looks over the world after every frame for what must never happen, and keeps the first such thing.
class Watchdog : public Engine::System {
public:
    const GameDriver* Game = nullptr;
    std::optional<std::string> Fault;

    void Run(Engine::Phase phase) override;
    /// Keeps the fault unless an earlier one was kept.
    void Report(std::string fault);

private:
    /// Notices a count whose lowest point rises from one stretch of play to the next.
    class Trend {
    public:
        bool KeepsGrowing(int count);

    private:
        int samples = 0;
        int lowest = std::numeric_limits<int>::max();
        int lastLowest = std::numeric_limits<int>::max();
        int rises = 0;
    };

    void CheckLog();
    void CheckWorld();
    int CheckObjects(const Engine::SceneObject& object);
    void CheckPools();
    void CheckTakenObjects();
    void CheckPlayer();

    /// A taken object that is switched off or gone, since when (game time) in this take.
    struct Unused {
        int Take = 0;
        float Since = 0;
    };

    Trend objects;
    Trend pooled;
    std::unordered_map<Engine::Ref<Engine::SceneObject>, Unused> unused;
    std::size_t warningsRead = 0;
    Engine::Vec3 lastPlace{};
    float lastActed = 0;
    float lastIndoors = -std::numeric_limits<float>::infinity();
};
