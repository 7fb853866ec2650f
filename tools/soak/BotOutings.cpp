// The bot's outings: quests, the arena, the metro and the doors.

#include "Bot.h"
#include "Reach.h"
#include "Watchdog.h"
#include "content/arena/Arena.h"
#include "content/arena/ArenaModes.h"
#include "engine/render/Camera.h"
#include "game/characters/damage/HitEntity.h"
#include "game/modes/rules/NPCGeneratorInterpreter.h"
#include "game/missions/events/GameEventManager.h"
#include "game/missions/quests/Qwest.h"
#include "game/missions/quests/QwestProfile.h"
#include "game/ui/map/MiniMap.h"
#include "game/ui/marks/UIMarkManager.h"
#include "game/world/doors/ClosedRoom.h"
#include "game/world/doors/DoorAnimator.h"
#include "game/world/metro/Metro.h"
#include "game/world/metro/MetroManager.h"

using namespace Game;
using namespace Reach;

namespace {

constexpr auto LongWalk = 120s;

bool InTheArena(Vec3 feet) {
    return Scenes::IsLoaded(Content::Arena::SceneName) && Distance(feet, Content::Arena::Site) < Content::Arena::Radius;
}

/// The nearest living enemy that the arena's rules have sent.
Ref<HitEntity> ArenaEnemy(Vec3 near) {
    const Content::Arena::ModeAssets& assets = Content::Arena::Assets();
    Ref<HitEntity> nearest;
    const NPCGeneratorInterpreter* spawners[] = {assets.WaveEnemies.get(), assets.SurvivalEnemies.get(),
                                                 assets.TutorialEnemies.get()};
    for (const NPCGeneratorInterpreter* spawner : spawners) {
        if (!spawner) continue;
        for (const Ref<HitEntity>& enemy : spawner->Entities) {
            if (!enemy || enemy->IsDead()) continue;
            if (!nearest || Distance(enemy->Object().Position(), near) < Distance(nearest->Object().Position(), near))
                nearest = enemy;
        }
    }
    return nearest;
}

}

void Bot::Expect(bool holds, std::string_view what) {
    if (!holds) World::Service<Watchdog>().Report(std::string(what));
}

void Bot::Dismiss() {
    // Lines of a dialog, an achievement, an advertisement and an offer of help may each come up at any time.
    const char* answer = random.Chance(0.5f) ? "Yes" : "No";
    for (const char* panel : {"Continue", "Collect", "CloseAd", answer}) {
        if (game.CanTap(panel)) game.Tap(panel);
    }
}

void Bot::NoticeProgress() {
    if (game.SceneName() != "Game") return;
    std::set<std::string> running;
    for (const Ref<Qwest>& quest : GameEventManager::Instance()->ActiveQwests) {
        if (quest) running.insert(quest->Name);
    }
    for (const std::string& name : running) tally.QuestsTaken += !questsRunning.contains(name);
    questsRunning = std::move(running);
    const std::size_t finished = QwestProfile::QwestStatus().size();
    if (questsFinished && finished > *questsFinished) tally.QuestsFinished += static_cast<int>(finished - *questsFinished);
    questsFinished = finished;

    NoticeRace();
}

void Bot::TakeQuest() {
    GameEventManager& hub = *GameEventManager::Instance();
    if (!hub.ActiveQwests.empty()) {
        if (random.Chance(0.3f)) return GiveUpAQuest();
        return FollowQuest();
    }
    std::vector<Ref<Qwest>> offers = hub.availableQwests;
    std::erase_if(offers, [](const Ref<Qwest>& quest) { return !quest; });
    if (offers.empty()) return Roam();
    const Ref<Qwest> quest = random.Pick(offers);
    Travel(Towards(quest->StartPosition), 1, LongWalk);
    // The ring starts the quest's dialog, which is read on as the next pastime begins.
    game.Wait(1s);
}

void Bot::FollowQuest() {
    // As a player follows the arrow of the marked quest.
    const Ref<SceneObject> mark = UIMarkManager::Instance()->TargetStaticMark();
    if (mark && mark->IsActive()) Travel(Towards(mark->Position()), 3, LongWalk);
}

void Bot::GiveUpAQuest() {
    const int running = static_cast<int>(GameEventManager::Instance()->ActiveQwests.size());
    if (!Try("PauseButton") || !Try("OpenQuests")) return;
    const std::string giveUp = fmt::format("Quest{}/GiveUp", random.Range(0, running));
    if (Try(giveUp)) ++tally.QuestsAbandoned;
    Try("Close");
}

void Bot::Arena() {
    const Ref<RoomAnimatableDoor> door = Scenes::Find<RoomAnimatableDoor>();
    if (!door) return;
    const Vec3 front = door->Object().TransformPoint({0, 0, -5});
    const bool there = Travel(Towards(front), 1.5f, LongWalk);
    if (!there) return;
    RunTo(Towards(door->Object().Position()), 0.5f, 4s);
    if (!game.RunUntil([&] { return HallIsOpen(); }, 12s)) return;
    ++tally.DoorsOpened;
    InTheHall();
}

bool Bot::HallIsOpen() const {
    return game.CanTap("Choose/Card/Leave") || game.CanTap("Modes/Training");
}

void Bot::InTheHall() {
    ++tally.ArenaVisits;
    // The visit that a quest sends him on is the training, and nothing else may be chosen then.
    const bool trainingOnly = !game.CanTap("Choose/Card/Leave");
    std::string_view wayOut =
        trainingOnly ? "win" : random.Pick(std::array{"hall", "door", "menu", "win", "death", "death", "win"});
    std::string taken;
    if (wayOut == "hall") {
        if (!Try("Choose/Card/Leave")) return CountWayOut("hall", false);
        taken = "hall";
    } else {
        // Only the training can be won; the other games go on until he falls.
        const bool training = wayOut == "win" && game.CanTap("Modes/Training");
        Try(training ? "Modes/Training" : random.Pick(std::array{"Modes/Waves", "Modes/Survival"}));
        Try("Choose/Card/Fight");
        if (!game.RunUntil([&] { return InTheArena(game.PlayerPosition()); }, 12s)) {
            Expect(!game.CanTap("Choose/Card/Fight"), "the arena did not open its fight");
            Try("Choose/Card/Leave");
            return;
        }
        ++tally.ArenaFights;
        taken = FightInArena(wayOut);
    }
    if (game.SceneName() != "Game") return CountWayOut(taken, true);
    // An advertisement may come up on the way out, and waits to be closed.
    const bool out = game.RunUntil(
        [&] {
            Dismiss();
            return !ClosedRoom::Current() && !Scenes::IsLoaded(Content::Arena::SceneName);
        },
        15s);
    CountWayOut(taken, out);
    Expect(out, fmt::format("the hero was not brought back out of the arena by the {}", taken));
}

void Bot::CountWayOut(const std::string& way, bool worked) {
    ++(worked ? tally.ArenaWaysOut : tally.ArenaWaysFailed)[way];
}

std::string Bot::FightInArena(std::string_view wayOut) {
    constexpr float Longest = 240;      ///< Seconds.
    constexpr float BeforeLeaving = 8;  ///< Seconds of fighting first.
    constexpr float BetweenTries = 5;   ///< Seconds before a way out that did not open is tried again.
    const float start = Time::UnscaledNow();
    float nextTry = BeforeLeaving;
    while (Time::UnscaledNow() - start < Longest) {
        game.Wait(Reaction);
        if (game.CanTap("Result/Card/Leave")) {
            const bool won = game.TextOf("Result/Card/Title") == "Victory";
            Try("Result/Card/Leave");
            return won ? "win" : "death";
        }
        // The training's lesson holds the way out back and points at another round first.
        if (game.CanTap("Result/Card/Again")) {
            Try("Result/Card/Again");
            continue;
        }
        if (!Scenes::IsLoaded(Content::Arena::SceneName)) return "fight's own end";
        Dismiss();
        const float fought = Time::UnscaledNow() - start;
        if ((wayOut == "door" || wayOut == "menu") && fought > nextTry) {
            if (wayOut == "door" ? Try("LeaveRoom") : LeaveForTheMenu()) return std::string(wayOut);
            // Whatever held the way back, the fight goes on and the way is tried again a little later.
            CountWayOut(std::string(wayOut), false);
            nextTry = fought + BetweenTries;
        }
        const Ref<HitEntity> enemy = ArenaEnemy(game.PlayerPosition());
        // Without an enemy to fight, or letting them have him, he wanders about the sand.
        if (!enemy || wayOut == "death") {
            RunTo(Towards(Content::Arena::Site + Flat(random.InUnitSphere()) * 15.f), 2, 2s);
            continue;
        }
        if (RunTo(Following(enemy), 1.5f, 3s)) {
            LookAt(enemy->Object().Position() + Axis::Up * 1.2f);
            if (!Try("SuperKick") && game.CanTap("Fire")) game.Hold("Fire", 0.7s);
            // A step aside now and then, as a player keeps out of their claws.
            if (random.Chance(0.3f)) RunTo(Towards(game.PlayerPosition() + Flat(random.InUnitSphere()) * 4.f), 1, 0.8s);
        }
    }
    // The rules never ended the fight: out by the hall's door, once whatever covers it is closed, else by the menu.
    Dismiss();
    game.Wait(Reaction);
    if (Try("LeaveRoom")) return "door at the time limit";
    CountWayOut("door at the time limit", false);
    LeaveForTheMenu();
    return "menu at the time limit";
}

bool Bot::LeaveForTheMenu() {
    if (Try("PauseButton") && Try("Pause/Exit") && Try("Yes") && game.WaitForScene("Menu", 5s)) {
        Expect(!Scenes::IsLoaded(Content::Arena::SceneName), "the arena stayed loaded in the menu");
        return true;
    }
    // Back to the fight from whatever part of the way was open.
    for (const char* back : {"No", "Resume"}) {
        if (Time::Scale() == 0) Try(back);
    }
    if (Time::Scale() == 0) game.PressBack();
    return false;
}

void Bot::TakeMetro() {
    MetroManager& metro = *MetroManager::Instance();
    const auto distance = [&](const Ref<Metro>& station) {
        return Distance(station->Object().Position(), game.PlayerPosition());
    };
    std::vector<Ref<Metro>> stations = metro.Metros;
    std::erase_if(stations, [](const Ref<Metro>& station) { return !station; });
    if (stations.size() < 2) return;
    const Ref<Metro> from = std::ranges::min(stations, {}, distance);
    const bool there = Travel(Towards(from->Object().TransformPoint({0, 0, -3.5f})), 1.5f, LongWalk);
    if (!there || !WaitFor("GetInMetro", 3s) || !Try("GetInMetro")) return;
    const bool map = game.RunUntil(
        [&] {
            Dismiss();
            return game.CanTap("Metro/Leave");
        },
        15s);
    if (!map) return Expect(false, "the metro's map did not open");
    if (random.Chance(0.2f)) {
        Try("Metro/Leave");
    } else {
        std::erase(stations, from);
        const Ref<Metro> to = random.Pick(stations);
        const Rect view = game.Find("Metro/FullMap")->ScreenRect();
        const Camera& camera = *MiniMap::Instance()->MiniMapCamera;
        const Vec3 offset = to->Object().Position() - camera.Object().Position();
        const Vec2 point = view.Center() + Vec2{offset.x, offset.z} / (2 * camera.OrthographicSize) * view.Size();
        // The first tap chooses the station and the second rides there.
        game.TapAt(point);
        game.Wait(0.6s);
        game.TapAt(point);
    }
    // A story may have its say on the platform he comes up to, and waits to be read on.
    const bool up = game.RunUntil(
        [&] {
            Dismiss();
            return !metro.InMetro && game.CanTap("PauseButton");
        },
        20s);
    Expect(up, "the hero did not come up from the metro");
    if (up) ++tally.MetroRides;
    Expect(Time::Scale() == 1, "the game stayed paused after the metro");
}

void Bot::OpenDoor() {
    const Ref<DoorOpenerOnlyPlayer> door = NearestTo<DoorOpenerOnlyPlayer>(
        game.PlayerPosition(), [](DoorOpenerOnlyPlayer& each) { return !dynamic_cast<RoomAnimatableDoor*>(&each); });
    if (!door) return;
    const Vec3 front = door->Object().TransformPoint({0, 0, -5});
    const bool there = Travel(Towards(front), 1.5f, LongWalk);
    if (!there) return;
    RunTo(Towards(door->Object().Position()), 0.8f, 2s);
    using State = DoorAnimator::DoorState;
    if (game.RunUntil([&] { return door->State() == State::Opening || door->State() == State::FullOpen; }, 2s))
        ++tally.DoorsOpened;
    RunTo(Towards(front), 1, 3s);
}
