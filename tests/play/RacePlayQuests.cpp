#include "QuestPlay.h"

#include "engine/navigation/Navigation.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Widget.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/missions/cutscenes/CutsceneManager.h"
#include "game/missions/races/Race.h"
#include "game/missions/races/Racer.h"
#include "game/missions/races/RaceManager.h"
#include "game/missions/races/UiRaceManager.h"
#include "game/missions/search/SearchProcessing.h"
#include "game/ui/marks/UIMarkManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleController.h"
#include "game/world/traffic/TrafficManager.h"

using namespace Game;

namespace {

constexpr int OldTownSprint = 0, DowntownLaps = 1;

RaceManager& Races() {
    return *RaceManager::Instance();
}

PlayerInteractionsManager& Interactions() {
    return *PlayerInteractionsManager::Instance();
}

/// Drives the race car by touch as a steady player would: a finger on the pedals and one turning the wheel towards a
/// point a little way along the road to the next checkpoint, lifting off and braking before the corners.
class TouchDriver {
public:
    TouchDriver(GameDriver& game, float topSpeed) : game(game), topSpeed(topSpeed) {}

    /// Until the race is no longer running, or `limit` seconds of game time have gone. False for the latter.
    bool Drive(float limit) {
        constexpr float Tick = 0.05f;  ///< Seconds between looks at the road.
        std::optional<GameDriver::Finger> pedal;
        bool onGas = false;
        GameDriver::Finger wheel = game.Press("Car/Wheel");
        const Vec2 hub = wheel.Position();
        // The wheel counts its turn from where the finger first meets the rim: there, the wheel is straight.
        wheel.MoveTo(hub + Vec2{RimReach, 0});
        float stuck = 0, reversing = 0;
        for (float driven = 0; driven < limit; driven += Tick) {
            if (Races().GetState() != RaceState::Race || !Races().GetPlayerVehicle()) break;
            const SceneObject& car = Races().GetPlayerVehicle()->Object();
            const float speed = Length(Races().GetPlayerVehicle()->MainRigidbody()->Velocity());
            const std::vector<Vec3> way = WayAhead(car.Position());

            // Steering: the wheel's angle grows anticlockwise, so a right turn is a clockwise one.
            const Overtaking pass = Overtake(car);
            const Vec3 aim = OnRoad(Along(way, SteerLook + speed * SteerLookTime) + car.Right() * pass.Aside);
            const float error = TurnTo(car, aim);
            float steer = Clamp(error / FullLockAt, -1, 1);
            stuck = speed < StuckSpeed && reversing <= 0 ? stuck + Tick : 0;
            if (stuck > StuckTime) reversing = ReverseTime;
            const bool reverse = reversing > 0;
            if (reverse) {
                reversing -= Tick;
                steer = -steer;
            }
            const float degrees = -steer * WheelTurn;
            wheel.MoveTo(hub + Vec2{std::cos(degrees * DegToRad), std::sin(degrees * DegToRad)} * RimReach);

            // Pedals: as fast as the road ahead allows.
            const float bend = std::abs(TurnTo(car, Along(way, BrakeLook + speed * BrakeLookTime)));
            float wanted = bend > CornerAngle ? CornerSpeed : topSpeed;
            if (pass.Blocked) wanted = std::min(wanted, pass.TheirSpeed);
            // Facing well away from the way, slowly: else the car would circle round its own aim.
            if (std::abs(error) > FullLockAt) wanted = std::min(wanted, TurningSpeed);
            // By its speed along the car's heading: rolling backwards, the brake pedal is the reverse gear, and only the
            // gas stops the car.
            const float forward = Dot(Races().GetPlayerVehicle()->MainRigidbody()->Velocity(), car.Forward());
            const bool gas = reverse ? false : forward < wanted;
            const bool brake = reverse || forward > wanted + BrakeMargin;
            if (!gas && !brake) {
                if (pedal) pedal->Lift(), pedal.reset();
            } else if (!pedal || onGas != gas) {
                if (pedal) pedal->Lift();
                pedal.emplace(game.Press(gas ? "Gas" : "Brake"));
                onGas = gas;
            }
            game.Wait(std::chrono::duration<float>(Tick));
        }
        if (pedal) pedal->Lift();
        wheel.Lift();
        return Races().GetState() != RaceState::Race;
    }

private:
    static constexpr float SteerLook = 9, SteerLookTime = 0.4f;  ///< Metres, and seconds of the present speed.
    static constexpr float BrakeLook = 12, BrakeLookTime = 1.3f;
    static constexpr float FullLockAt = 40;  ///< Degrees off the heading for which the wheel is turned as far as it goes.
    static constexpr float WheelTurn = 84;   ///< Degrees: as far as one hand turns it without letting go.
    static constexpr float CornerAngle = 30, CornerSpeed = 10, BrakeMargin = 2;  ///< Degrees, m/s.
    static constexpr float TurningSpeed = 5;  ///< m/s.
    static constexpr float RimReach = 100;    ///< Canvas units from the wheel's middle.
    static constexpr float StuckSpeed = 0.8f, StuckTime = 1.5f, ReverseTime = 1.2f;
    static constexpr float RoadReach = 12;  ///< Metres within which a car off the road looks for it.
    // Another car this near ahead, and this near the line, is passed on its other side.
    static constexpr float PassAhead = 25, PassAcross = 3.2f, PassBy = 4.5f, TooClose = 9;

    struct Overtaking {
        float Aside = 0;  ///< Metres to the right of the way.
        bool Blocked = false;
        float TheirSpeed = 0;
    };

    /// Where to go round the nearest car ahead, if one is in the way.
    static Overtaking Overtake(const SceneObject& car) {
        Overtaking pass;
        float nearest = PassAhead;
        for (const Ref<Racer>& other : RacePositionController::Instance()->GetRaceTable()) {
            const SceneObject& them = other->drivableVehicle->Object();
            if (&them == &car) continue;
            const Vec3 offset = them.Position() - car.Position();
            const float ahead = Dot(offset, car.Forward()), across = Dot(offset, car.Right());
            if (ahead <= 0 || ahead >= nearest || std::abs(across) >= PassAcross) continue;
            nearest = ahead;
            // On whichever side the road leaves more room.
            const Vec3 left = them.Position() - car.Right() * PassBy, right = them.Position() + car.Right() * PassBy;
            const bool goLeft = Distance(OnRoad(left), left) <= Distance(OnRoad(right), right);
            pass.Aside = goLeft ? across - PassBy : across + PassBy;
            pass.TheirSpeed = Length(other->drivableVehicle->MainRigidbody()->Velocity());
            pass.Blocked = ahead < TooClose;
        }
        return pass;
    }

    /// The nearest point of the cars' navigation mesh, which keeps clear of the kerbs.
    static Vec3 OnRoad(Vec3 point) {
        return Navigation::NearestPosition(point, RoadReach, {NavAgentType::Car}).value_or(point);
    }

    /// The car's way to its next checkpoint, as a driver who knows the streets would take it.
    static std::vector<Vec3> WayAhead(Vec3 from) {
        const std::vector<Ref<SceneObject>> checkpoints = Races().GetCurrentRace()->GetCheckPoints();
        const Vec3 goal = checkpoints[Races().GetCheckpointIndex()]->Position();
        NavPath path;
        if (!Navigation::CalculatePath(OnRoad(from), goal, {NavAgentType::Car}, path) || path.Corners.empty())
            return {from, goal};
        path.Corners.front() = from;
        return path.Corners;
    }
    static Vec3 Along(const std::vector<Vec3>& way, float distance) {
        for (size_t i = 1; i < way.size(); ++i) {
            const float leg = Distance(way[i - 1], way[i]);
            if (distance <= leg) return way[i - 1] + (way[i] - way[i - 1]) * (distance / leg);
            distance -= leg;
        }
        return way.back();
    }
    /// Degrees to the right.
    static float TurnTo(const SceneObject& car, Vec3 point) {
        const Vec3 ahead = Flat(car.Forward()), toward = Flat(point - car.Position());
        return std::atan2(Cross(ahead, toward).y, Dot(ahead, toward)) * RadToDeg;
    }

    GameDriver& game;
    float topSpeed;  ///< m/s.
};

}

/// A race quest from its ring on the pavement, with the player's hands only.
class RacePlayQuests : public QuestPlay, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        QuestPlay::SetUp();
        game.FramesPerSecond = static_cast<float>(GetParam());
        AfterFinishing({"FirstSteps"});
    }

    /// Walks into the race's ring, reads the greeting and says yes.
    void Accept(int race) {
        const std::string name = Races().races[race]->Object().Name;
        Begin(name);
        ASSERT_EQ(TaskOf(name), "Win the race");
        ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("Yes"); }, 2s));
        game.Tap("Yes");
    }
    /// From the offer to the green light.
    void WaitForTheStart() {
        ASSERT_TRUE(game.RunUntil([] { return Races().GetState() == RaceState::Race; }, 30s));
    }
    std::vector<std::string> ResultLines() const {
        std::vector<std::string> lines;
        for (const auto& line : game.Find("RaceResults/Lines")->Object().GetAllInChildren<RaceItemView>())
            lines.push_back(line->position->Text + " " + line->racerName->Text);
        return lines;
    }
};

INSTANTIATE_TEST_SUITE_P(Rates, RacePlayQuests, testing::Values(30, 60));

TEST_P(RacePlayQuests, ARaceWonByTouchPaysItsPlaceThroughAPausedResultTable) {
    const int money = Counters::Money();
    Accept(OldTownSprint);
    const Ref<CutsceneManager> fade = Races().enterCutsceneManager;
    ASSERT_TRUE(game.RunUntil([&] { return fade->Inited(); }, 2s));
    // The traffic is gone: the opponents' cars are all that it counts.
    EXPECT_EQ(TrafficManager::Instance()->VehicleCount(), 3);

    // Seated on the grid and held there for 6 s, and through the countdown.
    ASSERT_TRUE(game.RunUntil([] { return Interactions().inVehicle && Races().GetPlayerVehicle(); }, 10s));
    const float seated = Time::Now();
    ASSERT_TRUE(game.RunUntil([] { return Races().GetState() == RaceState::Start; }, 10s));
    EXPECT_NEAR(Time::Now() - seated, 6, 2.1f);
    EXPECT_FALSE(Races().GetPlayerVehicle()->controller->IsInitialized);
    ASSERT_TRUE(game.RunUntil([&] { return game.TextOf("Countdown/Text") == "2"; }, 3s));
    EXPECT_FALSE(Races().GetPlayerVehicle()->controller->IsInitialized);
    WaitForTheStart();
    EXPECT_TRUE(Races().GetPlayerVehicle()->controller->IsInitialized);
    game.Wait(0.1s);
    EXPECT_EQ(game.TextOf("Race/Position"), "1/4");

    ASSERT_TRUE(TouchDriver(game, 100 / 3.6f).Drive(150));
    ASSERT_EQ(Races().GetState(), RaceState::Finish);
    EXPECT_EQ(Time::Scale(), 0);
    const std::vector<std::string> lines = ResultLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "1 Player");
    for (const Race::Opponent& rival : Races().GetCurrentRace()->racers)
        EXPECT_EQ(std::ranges::count_if(lines, [&](const std::string& line) { return line.ends_with(" " + rival.driverName); }), 1);

    // The table first, then what the quest paid: the first place's prize, once.
    ReadDialogs();
    const int prize = Races().GetCurrentRace()->rewards[0].MoneyReward;
    EXPECT_EQ(Counters::Money(), money + prize);
    game.Tap("RaceResults/Close");
    EXPECT_EQ(Races().GetState(), RaceState::BeforeStart);
    EXPECT_FALSE(game.IsShown("RaceResults/Lines"));
    Collect();
    EXPECT_EQ(Time::Scale(), 1);
    game.Wait(1s);
    EXPECT_EQ(Counters::Money(), money + prize);
    EXPECT_FALSE(IsRunning("OldTownSprint"));
}

TEST_P(RacePlayQuests, ARaceLostByTouchFailsTheQuestAndPaysNothing) {
    const int money = Counters::Money();
    Accept(OldTownSprint);
    WaitForTheStart();
    // A timid driver, at a third of the pace.
    EXPECT_TRUE(TouchDriver(game, 35 / 3.6f).Drive(150));
    EXPECT_EQ(Races().GetState(), RaceState::BeforeStart);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(IsRunning("OldTownSprint"));
    EXPECT_TRUE(IsOffered("OldTownSprint"));
    EXPECT_EQ(Counters::Money(), money);
    EXPECT_EQ(Races().GetPlayerVehicle()->Object().Tag, "Untagged");
}

TEST_P(RacePlayQuests, DecliningTheOfferTakesTheRaceOffTheMapForTenSeconds) {
    const std::string name = Races().races[DowntownLaps]->Object().Name;
    Begin(name);
    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("No"); }, 2s));
    game.Tap("No");
    EXPECT_FALSE(IsRunning(name));
    EXPECT_TRUE(Logged("Street Race: Downtown Laps canceled"));
    game.Wait(9s);
    EXPECT_FALSE(IsOffered(name));
    EXPECT_TRUE(game.RunUntil([&] { return IsOffered(name); }, 2.5s));
    EXPECT_EQ(Races().GetState(), RaceState::BeforeStart);
}

// Out of the race car, 30 s to get back in, with the car marked meanwhile; the mark and the countdown go with the
// race, however it ends.
TEST_P(RacePlayQuests, OutOfTheRaceCarTheCountdownRunsTheCarIsMarkedAndBothEndWithTheRace) {
    Accept(DowntownLaps);
    WaitForTheStart();
    const auto search = [] { return Scenes::FindObject("SearchProcessing_RaceTask"); };
    game.Tap("GetOutButton");
    ASSERT_TRUE(game.RunUntil([] { return !Interactions().inVehicle; }, 5s));
    // Once the door has shut behind him.
    ASSERT_TRUE(game.RunUntil([] { return Timer().Counting(); }, 5s));
    EXPECT_NEAR(Timer().TimeLeft(), 30, 3);
    ASSERT_TRUE(search());
    game.Wait(0.5s);
    EXPECT_TRUE(game.IsShown("QuestTimer"));
    // The countdown is what tells him to get back in: it stands beside the position and the lap, not over them.
    const Rect timer = game.Find("QuestTimer")->ScreenRect();
    for (const char* readout : {"Race/Position", "Race/Lap"}) {
        ASSERT_TRUE(game.IsShown(readout)) << readout;
        EXPECT_FALSE(timer.Intersects(game.Find(readout)->ScreenRect())) << readout;
    }

    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("GetInButton"); }, 5s));
    game.Tap("GetInButton");
    ASSERT_TRUE(game.RunUntil([] { return Interactions().inVehicle; }, 12s));
    EXPECT_FALSE(Timer().Counting());
    EXPECT_FALSE(search());
    // Back in, the on-screen mark points the way again, at the checkpoint he was driving to.
    game.Wait(0.1s);
    UIMarkManager& marks = *UIMarkManager::Instance();
    EXPECT_TRUE(marks.m_StaticMark.mark->Object().IsActiveSelf());
    EXPECT_EQ(marks.TargetStaticMark(), Races().GetCurrentRace()->GetCheckPoints()[Races().GetCheckpointIndex()]);

    // Out again, and two opponents finish meanwhile: the second place is the last that wins, so the race is lost.
    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("GetOutButton") && Interactions().IsPossibleGetOut(); }, 9s));
    game.Tap("GetOutButton");
    ASSERT_TRUE(game.RunUntil([] { return Timer().Counting(); }, 8s));
    const std::vector<Ref<Racer>> table = RacePositionController::Instance()->GetRaceTable();
    UiRaceManager& hud = *UiRaceManager::Instance();
    for (const Ref<Racer>& racer : table) {
        if (racer != RacePositionController::Instance()->GetPlayerRacer() && hud.resultTableInfoPanelView->GetItemPosition() < 2)
            hud.AddItemToResultTable(*racer, false);
    }
    EXPECT_FALSE(IsRunning("DowntownLaps"));
    EXPECT_EQ(Races().GetState(), RaceState::BeforeStart);
    EXPECT_FALSE(Timer().Counting());
    game.Wait(0.1s);
    EXPECT_FALSE(search());
    EXPECT_TRUE(Logged("'Street Race: Downtown Laps' failed!"));
    // Nothing is left to fail the quest again: the next attempt runs its race to the end.
    game.Wait(31s);
    Accept(DowntownLaps);
    WaitForTheStart();
    game.Wait(5s);
    EXPECT_TRUE(IsRunning("DowntownLaps"));
    EXPECT_EQ(Races().GetState(), RaceState::Race);
}

TEST_P(RacePlayQuests, ThirtySecondsOutOfTheRaceCarLoseTheRace) {
    Accept(DowntownLaps);
    WaitForTheStart();
    game.Tap("GetOutButton");
    ASSERT_TRUE(game.RunUntil([] { return Timer().Counting(); }, 8s));
    game.Wait(28s);
    EXPECT_TRUE(IsRunning("DowntownLaps"));
    game.Wait(3s);
    EXPECT_FALSE(IsRunning("DowntownLaps"));
    EXPECT_EQ(Races().GetState(), RaceState::BeforeStart);
}

// A quest run again begins afresh: a win remembered from the last run would keep a failure before the start from
// ending the race, which would then go on without its quest.
TEST_P(RacePlayQuests, ARaceWonOnceAndFailedBeforeTheStartTheNextTimeIsCalledOff) {
    Accept(OldTownSprint);
    WaitForTheStart();
    DrivableVehicle& car = *Races().GetPlayerVehicle();
    for (const Ref<SceneObject>& checkpoint : Races().GetCurrentRace()->GetCheckPoints()) {
        car.Object().SetPosition(checkpoint->Position() + Vec3{0, 0.5f, 0});
        car.MainRigidbody()->SetVelocity({});
        game.Wait(0.1s);
    }
    ASSERT_EQ(Races().GetState(), RaceState::Finish);
    ReadDialogs();
    game.Tap("RaceResults/Close");
    Collect();
    game.Tap("GetOutButton");
    game.Wait(3s);

    ASSERT_TRUE(game.RunUntil([] { return IsOffered("OldTownSprint"); }, 5s));
    Accept(OldTownSprint);
    ASSERT_TRUE(game.RunUntil([] { return Interactions().inVehicle && Races().GetPlayerVehicle(); }, 10s));
    Hero().OnHit(DamageType::Instant, {}, 1000, Feet(), Axis::Forward);
    // Quests hear of a death only once the hero stands again, some 12 s later at 30 frames a second.
    ASSERT_TRUE(game.RunUntil([] { return !IsRunning("OldTownSprint"); }, 20s));
    game.Wait(10s);
    EXPECT_EQ(Races().GetState(), RaceState::BeforeStart);
}
