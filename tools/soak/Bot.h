#pragma once

#include "game/Game.h"
#include "support/GameDriver.h"

/// Plays by touch, picking one pastime after another at random.
class Bot {
public:
    struct Tally {
        int Kills = 0;
        int CarsTaken = 0;
        int Deaths = 0;
        int Purchases = 0;
        int PowersUsed = 0;
        int MenuVisits = 0;
    };

    Bot(GameDriver& game, std::uint64_t seed);

    /// A few seconds of one pastime. Returns its name.
    std::string_view Play();
    const Tally& Done() const { return tally; }

private:
    using Duration = GameDriver::Duration;
    /// Where to head for; none when it is gone.
    using Goal = std::function<std::optional<Engine::Vec3>()>;

    void Roam();
    void Fight();
    void Drive();
    void UsePower();
    void Shop();
    void Browse();
    void VisitMenu();

    void ListenToWorld();
    /// Deals with whatever stands between the player and the controls.
    void ReturnToStreet();
    bool Try(std::string_view widget);
    bool WaitFor(std::string_view widget, Duration limit);
    void TapAnyButton();
    /// The powers and some guns first, then anything.
    int NextWish();
    void LookAt(Engine::Vec3 point);
    bool RunTo(const Goal& goal, float within, Duration limit);
    void SteerTo(Engine::Vec3 goal, Duration limit);
    void SetKey(const Engine::Key& key, bool down);
    Engine::Vec3 PlaceNearby();

    GameDriver& game;
    Engine::RandomSource random;
    Tally tally;
    std::size_t wishes = 0;
    std::size_t nextSlot = 0;
    Engine::Ref<Engine::Component> listenedTo;
};
