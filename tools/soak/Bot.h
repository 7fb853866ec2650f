#pragma once

#include <map>
#include <set>

#include "game/Game.h"
#include "support/GameDriver.h"

namespace Game {
class DrivableMech;
}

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
        int QuestsTaken = 0;
        int QuestsAbandoned = 0;
        int QuestsFinished = 0;
        int RacesStarted = 0;
        int RacesFinished = 0;
        int RacesLeft = 0;
        int RacesWon = 0;
        int ArenaVisits = 0;
        int ArenaFights = 0;
        /// By the way out that brought him out: the hall's card, the door mid-fight, the menu, a win, a death, and
        /// the door or the menu once the fight has gone on too long.
        std::map<std::string, int> ArenaWaysOut;
        /// By the way out that was tried and did not bring him out.
        std::map<std::string, int> ArenaWaysFailed;
        /// By the kind of vehicle.
        std::map<std::string, int> Rides;
        int MetroRides = 0;
        int DoorsOpened = 0;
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
    void TakeQuest();
    /// Walks to a race's ring and answers its offer, mostly with a yes.
    void TakeRace();
    /// A stretch of the race that is running: drives it along its checkpoints, or leaves it as a player may.
    void Race();
    /// Reads the result table and what the race paid, and closes them.
    void EndRace();
    void LeaveRace();
    /// Said yes to a race that is being set up: the grid, the cutscene, the seat in the race car.
    bool RaceAhead() const;
    void Arena();
    void Ride();
    void BeTheRobot();
    void TakeMetro();
    void OpenDoor();

    /// Keeps count of quests and races as they begin and end, whoever began them.
    void NoticeProgress();
    void NoticeRace();
    void GiveUpAQuest();
    void FollowQuest();
    bool HallIsOpen() const;
    /// Chooses a game and a way out of the arena's hall.
    void InTheHall();
    /// Answers whatever panel has come up over the play.
    void Dismiss();
    /// Fights in the arena until the way out that was chosen comes, or the arena ends the fight. Returns the way
    /// that was taken.
    std::string FightInArena(std::string_view wayOut);
    /// False, and back in the play, when the pause, its exit or the question on it did not take him to the menu.
    bool LeaveForTheMenu();
    void CountWayOut(const std::string& way, bool worked);
    void FlyHelicopter();
    /// Out of the vehicle that he is in, and off it.
    void StepOut();
    void DriveAbout(int legs);
    /// Buys it if need be and equips it. False when the shop would not.
    bool Equip(int id);
    void ChooseInShop(int id);
    /// Reports a broken promise of the game as a fault.
    void Expect(bool holds, std::string_view what);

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
    /// A long way on foot, which goes on after whatever comes up on it. False when the goal is not reached.
    bool Travel(const Goal& goal, float within, Duration limit);
    void SteerTo(Engine::Vec3 goal, Duration limit);
    /// The mech that the player walks, if he is aboard one.
    static Engine::Ref<Game::DrivableMech> Mech();
    /// The stick that sends the hero this way over the ground, as the view turns it.
    static Engine::Vec2 ViewStick(Engine::Vec3 way);
    static Engine::Vec2 MechStick(const Game::DrivableMech& mech, Engine::Vec3 way);
    void SetKey(const Engine::Key& key, bool down);
    Engine::Vec3 PlaceNearby();

    GameDriver& game;
    Engine::RandomSource random;
    Tally tally;
    std::size_t wishes = 0;
    std::size_t nextSlot = 0;
    Engine::Ref<Engine::Component> listenedTo;
    std::set<std::string> questsRunning;
    std::optional<std::size_t> questsFinished;
    bool raceSeen = false;
    bool raceLeft = false;
    /// How the race that runs has ended for the player, as its places were given.
    enum class Outcome { None, Won, Lost } raceOutcome = Outcome::None;
    /// The game time at which he leaves the race that runs; none when he drives it to its end.
    std::optional<float> leaveRaceAt;
    float raceSpeed = 0;  ///< m/s: the pace that he drives the race at.
};
