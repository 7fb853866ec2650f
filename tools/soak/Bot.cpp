#include "Bot.h"

#include "Reach.h"
#include "content/catalogue/Catalogue.h"
#include "content/city/CityPlaces.h"
#include "engine/ui/controls/Button.h"
#include "game/characters/damage/EntityManager.h"
#include "game/characters/player/PlayerDieManager.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/missions/races/Race.h"
#include "game/missions/races/RaceManager.h"
#include "game/missions/races/RaceUtils.h"
#include "game/missions/races/UiRaceManager.h"
#include "game/npc/BaseNPC.h"
#include "game/progression/counters/PlayerInfoManager.h"
#include "game/progression/shop/ShopElement.h"
#include "game/progression/shop/ShopManager.h"
#include "game/progression/shop/dialogs/ShopDialogPanel.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/mech/DrivableMech.h"

using namespace Game;
using namespace Reach;

namespace {

constexpr int ItemsPerVisit = 4;

}

Bot::Bot(GameDriver& game, std::uint64_t seed) : game(game), random(seed) {}

std::string_view Bot::Play() {
    constexpr struct {
        std::string_view Name;
        void (Bot::*Do)();
        int Weight;
    } Pastimes[] = {
        {"roam", &Bot::Roam, 10},       {"fight", &Bot::Fight, 11},      {"drive", &Bot::Drive, 6},
        {"power", &Bot::UsePower, 8},   {"shop", &Bot::Shop, 5},         {"browse", &Bot::Browse, 3},
        {"menu", &Bot::VisitMenu, 1},   {"quest", &Bot::TakeQuest, 9},   {"ride", &Bot::Ride, 18},
        {"arena", &Bot::Arena, 7},      {"metro", &Bot::TakeMetro, 4},   {"door", &Bot::OpenDoor, 2},
        {"robot", &Bot::BeTheRobot, 2}, {"to race", &Bot::TakeRace, 14},
    };

    // The finish pauses the game under the result table, which is closed before anything else is answered.
    NoticeProgress();
    if (raceSeen && game.SceneName() == "Game" && RaceManager::Instance()->GetState() == RaceState::Finish)
        return EndRace(), "race end";
    ReturnToStreet();
    NoticeProgress();
    // Only a ride flies the helicopter. One that he is still aboard after some hitch on the way in is left, and so
    // is one that a race has seated him in: that race is given up, or he would climb back in to keep it going.
    if (game.CanTap("Climb")) {
        if (raceSeen && !raceLeft) {
            ++tally.RacesLeft;
            raceLeft = true;
        }
        return StepOut(), "step out";
    }
    if (raceSeen || RaceAhead()) return Race(), "race";
    if (game.CanTap("Gas")) return Drive(), "drive on";
    if (!game.CanTap("Move")) return "wait";
    ListenToWorld();
    // A few steps show that the player is still in control.
    RunTo([goal = PlaceNearby()] { return goal; }, 2, 0.6s);

    if (wishes < 2 * ItemsPerVisit) return Shop(), "shop";
    int lot = random.Range(0, 100);
    const auto* pastime = std::ranges::find_if(Pastimes, [&](const auto& each) { return (lot -= each.Weight) < 0; });
    (this->*pastime->Do)();
    return pastime->Name;
}

void Bot::ListenToWorld() {
    if (listenedTo) return;
    listenedTo = PlayerDieManager::Instance();
    PlayerDieManager::Instance()->PlayerDiedEvent.Subscribe([this](float) { ++tally.Deaths; });
    EntityManager::Instance()->PlayerKillEvent.Subscribe(listenedTo.Get(), [this](HitEntity&) { ++tally.Kills; });
    // The player's place, or the last place that wins given to another while he has none, settles the race.
    ResultTableInfoPanel::OnRacerFinished().Subscribe(listenedTo.Get(), [this](int place, int playerPlace) {
        const Ref<Game::Race> race = RaceManager::Instance()->GetCurrentRace();
        if (playerPlace > 0)
            raceOutcome = Outcome::Won;
        else if (race && place == race->minPlaceForWin && raceOutcome == Outcome::None)
            raceOutcome = Outcome::Lost;
    });
}

void Bot::ReturnToStreet() {
    game.Wait(Reaction);
    if (game.CanTap("Move") || game.CanTap("Gas")) return;
    // Walked into the arena's hall on the way elsewhere.
    if (HallIsOpen()) return InTheHall();
    const char* answer = random.Chance(0.5f) ? "Yes" : "No";
    // A story's lines pause the game until they are read on.
    for (const char* way : {"Continue", "CloseAd", answer, "Claim", "Collect", "Play"}) {
        if (Try(way)) return;
    }
    if (Time::Scale() == 0) game.PressBack();
    // A hint switches the back key off, also while the shop hides it.
    for (const char* way : {"Skip", "Close", "Resume", "ShopScreen/Exit"}) {
        if (Time::Scale() == 0) Try(way);
    }
}

bool Bot::Try(std::string_view widget) {
    if (!game.CanTap(widget)) return false;
    game.Tap(widget);
    game.Wait(Reaction);
    return true;
}

bool Bot::WaitFor(std::string_view widget, Duration limit) {
    return game.RunUntil([&] { return game.CanTap(widget); }, limit);
}

void Bot::Roam() {
    SetKey("Left Shift", random.Chance(0.4f));
    RunTo([goal = PlaceNearby()] { return goal; }, 2, 12s);
    SetKey("Left Shift", false);
}

Vec3 Bot::PlaceNearby() {
    using Content::SpotKind;
    const SpotKind kind = random.Pick(std::array{SpotKind::Sidewalk, SpotKind::Open, SpotKind::Alley, SpotKind::Vault});
    const Vec3 around = game.PlayerPosition() + Flat(random.InUnitSphere()) * 90.f;
    // Now and then straight on, into whatever is there: a wall, the sea.
    return random.Chance(0.2f) ? around : Content::City::Nearest(kind, around, 1).front().Position;
}

bool Bot::RunTo(const Goal& goal, float within, Duration limit) {
    constexpr float StickReach = 130;
    if (!game.CanTap("Move")) return false;
    Hands::Finger thumb = game.Press("Move");
    const Vec2 centre = thumb.Position();
    constexpr int DetourSteps = 5;
    constexpr float DetourTurn = 90;  ///< Degrees.
    // A mech strides on the spot against a post or a wall, and turns too slowly for a detour of a second; one that
    // has not made a metre in two seconds backs away, short of the pull that spins a biped round, and then walks off
    // to one side for a while.
    constexpr int MechWindow = 10;
    constexpr float MechProgress = 1;
    constexpr int BackSteps = 8;
    constexpr int MechDetourSteps = 20;
    constexpr Vec2 BackingStick{0, -0.6f};
    bool arrived = false;
    int detourLeft = 0;
    float detour = 0;
    int backLeft = 0;
    int sinceMark = 0;
    Vec3 mark = game.PlayerPosition();
    for (; limit > 0s && game.CanTap("Move") && goal(); limit -= Reaction) {
        const Vec3 here = game.PlayerPosition();
        if ((arrived = Length(Flat(*goal() - here)) < within)) break;
        const float turn = detourLeft-- > 0 ? detour : 0;
        const Vec3 toward = Normalized(Flat(NextCorner(here, *goal()) - here));
        const Ref<DrivableMech> mech = Mech();
        const Vec2 push = mech && backLeft-- > 0 ? BackingStick
                          : mech                 ? MechStick(*mech, Euler(0, turn, 0) * toward)
                                                 : ViewStick(Euler(0, turn, 0) * toward);
        thumb.MoveTo(centre + push * StickReach);
        game.Wait(Reaction);
        if (mech) {
            if (++sinceMark < MechWindow) continue;
            if (Distance(game.PlayerPosition(), mark) < MechProgress && backLeft <= 0 && detourLeft <= 0) {
                backLeft = BackSteps;
                detour = random.Chance(0.5f) ? DetourTurn : -DetourTurn;
                detourLeft = BackSteps + MechDetourSteps;
            }
            mark = game.PlayerPosition();
            sinceMark = 0;
            continue;
        }
        const bool blocked = Distance(game.PlayerPosition(), here) < 0.2f;
        // The stick's curve bends a slanting push, so that the way to the goal can lead into a corner. A flier,
        // who has no jump, sidesteps as a player would.
        if (random.Chance(blocked ? 0.5f : 0.01f) && !Try("Jump") && blocked) {
            detour = random.Chance(0.5f) ? DetourTurn : -DetourTurn;
            detourLeft = DetourSteps;
        }
    }
    thumb.Lift();
    return arrived;
}

Ref<DrivableMech> Bot::Mech() {
    const PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
    return interactions.inVehicle ? interactions.LastDrivableVehicle.As<DrivableMech>() : nullptr;
}

Vec2 Bot::ViewStick(Vec3 way) {
    const Vec3 turned = Euler(0, -Yaw(View().Forward()), 0) * way;
    return {turned.x, turned.z};
}

Vec2 Bot::MechStick(const DrivableMech& mech, Vec3 way) {
    // Its stick turns it and walks it on, whatever the view; pulled back, it would spin round on the spot. The
    // spider turns only as it walks, so both walk on at a slower pace while they turn toward the way.
    constexpr float FullTurn = 45;   ///< Degrees off the way at which the stick is pushed fully aside.
    constexpr float StrideOff = 60;  ///< Degrees off the way within which it strides on at full stick.
    constexpr float TurningPace = 0.4f;
    // A mech's front is its −z.
    const float off = SignedAngle(Flat(-mech.Object().Forward()), way, Axis::Up);
    return {std::clamp(off / FullTurn, -1.f, 1.f), std::abs(off) < StrideOff ? 1.f : TurningPace};
}

bool Bot::Travel(const Goal& goal, float within, Duration limit) {
    const float end = Time::UnscaledNow() + limit.count();
    // Sprinting the whole way would tire him into an offer of help; he runs every other stretch.
    for (int stretch = 0; Time::UnscaledNow() < end; ++stretch) {
        SetKey("Left Shift", stretch % 2 == 0);
        const bool arrived = RunTo(goal, within, std::min(Duration(end - Time::UnscaledNow()), Duration(20s)));
        SetKey("Left Shift", false);
        if (arrived) return true;
        if (!goal()) return false;
        // Whatever came up on the way is answered, and the walk goes on.
        ReturnToStreet();
        if (!game.CanTap("Move")) return false;
    }
    return false;
}

void Bot::LookAt(Vec3 point) {
    constexpr Vec2 UnitsPerDegree{8.4f, 13.4f};
    if (!game.CanTap("Look")) return;
    const Vec3 wanted = EulerAngles(LookRotation(point - View().Position()));
    const Vec3 now = View().EulerAngles();
    game.Drag("Look", Vec2{DeltaAngle(now.y, wanted.y), DeltaAngle(wanted.x, now.x)} * UnitsPerDegree, 0.1s);
}

void Bot::Fight() {
    if (random.Chance(0.4f) && Try("Hud/Weapon")) {
        Try(fmt::format("Slot{}", random.Range(0, 6)));
        ReturnToStreet();
    }
    const Goal victim = Following(NearestTo<BaseNPC>(game.PlayerPosition()));
    if (!RunTo(victim, random.Chance(0.5f) ? 1.5f : 10, 12s)) return;
    for (int burst = 0; burst < 6 && victim(); ++burst) {
        LookAt(*victim() + Axis::Up * 1.2f);
        if (!Try("SuperKick") && game.CanTap("Fire")) game.Hold("Fire", 0.7s);
    }
}

void Bot::Drive() {
    if (!game.CanTap("Gas")) {
        RunTo(Following(NearestTo<DrivableVehicle>(game.PlayerPosition())), 3, 20s);
        // A stick that has not come to rest would call off the walk to the door.
        game.Wait(Reaction);
        if (!WaitFor("GetInButton", 2s) || !Try("GetInButton")) return;
        if (!game.RunUntil([&] { return game.CanTap("Gas") || game.CanTap("Climb"); }, 12s)) return;
        // The helicopter has no pedals and is not flown here: the pilot boards and steps out again.
        if (game.CanTap("Climb")) {
            if (WaitFor("GetOutButton", 12s)) Try("GetOutButton");
            game.Wait(4s);
            return;
        }
        ++tally.CarsTaken;
    }
    for (int leg = random.Range(1, 4); leg > 0; --leg) SteerTo(PlaceNearby(), 7s);
    Try("RadioNext");
    if (random.Chance(0.7f)) game.Wait(2s);
    // A race is left from the race itself; the robot's car has no door, it unfolds.
    const Ref<DrivableVehicle> car = PlayerInteractionsManager::Instance()->LastDrivableVehicle;
    if (car && car->Object().Tag == RaceUtils::PlayerRacer) return;
    if (!Try("GetOutButton")) Try("Transformation");
    game.Wait(1s);
}

void Bot::SteerTo(Vec3 goal, Duration limit) {
    constexpr float Straight = 12;
    constexpr int PatienceWhenStuck = 6;
    int stuck = 0;
    for (; limit > 0s && game.CanTap("Gas"); limit -= Reaction) {
        const Vec3 here = game.PlayerPosition();
        const Ref<DrivableVehicle> car = PlayerInteractionsManager::Instance()->LastDrivableVehicle;
        if (!car || Distance(here, goal) < 8) break;
        const bool reverses = stuck > PatienceWhenStuck;
        const float turn = SignedAngle(Flat(car->Object().Forward()), Flat(NextCorner(here, goal) - here), Axis::Up);
        SetKey("W", !reverses);
        SetKey("S", reverses);
        SetKey("D", (reverses ? -turn : turn) > Straight);
        SetKey("A", (reverses ? -turn : turn) < -Straight);
        game.Wait(Reaction);
        const bool counts = reverses || Distance(game.PlayerPosition(), here) < 0.1f;
        stuck = counts ? (stuck + 1) % (2 * PatienceWhenStuck) : 0;
    }
    for (const char* key : {"W", "S", "A", "D"}) SetKey(key, false);
}

void Bot::SetKey(const Key& key, bool down) {
    if (Keyboard::IsHeld(key) != down) down ? game.KeyDown(key) : game.KeyUp(key);
}

void Bot::UsePower() {
    LookAt(PlaceNearby() + Axis::Up * random.Range(0.f, 40.f));
    const char* power = random.Chance(0.5f) ? "ShootRope" : "Fly";
    if (!Try(power)) return Roam();
    ++tally.PowersUsed;
    SetKey("W", true);
    SetKey("Left Shift", random.Chance(0.5f));
    game.Wait(Duration(random.Range(1.f, 6.f)));
    for (const char* key : {"W", "Left Shift"}) SetKey(key, false);
    if (game.IsShown("FlightControls") && random.Chance(0.8f)) Try("Fly");
}

void Bot::Shop() {
    if (!Try("Hud/Shop")) return;
    const auto wealth = [] { return std::pair(PlayerInfoManager::Money(), PlayerInfoManager::Gems()); };
    for (int round = 0; round < ItemsPerVisit && ShopManager::IsOpen(); ++round) {
        ChooseInShop(NextWish());

        const auto before = wealth();
        if (Try("BuyPanel/Buy") && wealth() != before) ++tally.Purchases;
        Try("Equip");
        std::vector<Ref<DialogSlotHelper>> slots = Scenes::FindAll<DialogSlotHelper>();
        std::erase_if(slots, [](const auto& slot) { return !slot->Button->Interactable; });
        if (!slots.empty()) game.TapAt(MiddleOf(*slots[nextSlot++ % slots.size()]));
        if (random.Chance(0.3f) || !game.CanTap("ShopScreen/Exit")) TapAnyButton();
    }
    Try("ShopScreen/Exit");
}

void Bot::ChooseInShop(int id) {
    const auto [category, entry] = ShopManager::Instance()->GetShopItem(id);
    game.TapAt(MiddleOf(*category));
    entry->ScrollIntoView();
    game.TapAt(MiddleOf(*entry));
}

int Bot::NextWish() {
    using namespace Content::ItemId;
    constexpr int Favourites[] = {
        Of(WeaponNameList::Glock), Rope, Flight, SuperKick, WallClimb, Of(WeaponNameList::M4A1),
        Of(WeaponNameList::RPG)};
    if (const std::size_t wish = wishes++; wish < std::size(Favourites)) return Favourites[wish];
    return random.Pick(Scenes::FindAll<ShopItem>(Inactive::Include))->GameItem->ID;
}

void Bot::Browse() {
    if (!Try(random.Pick(std::array{"PauseButton", "Minimap", "LevelUp"}))) return;
    for (int taps = random.Range(1, 8); taps > 0 && Time::Scale() == 0; --taps) TapAnyButton();
}

void Bot::TapAnyButton() {
    std::vector<Ref<Control>> controls = Scenes::FindAll<Control>();
    std::erase_if(controls, [](const Ref<Control>& control) {
        return !control->IsInteractable() || !Reaches(MiddleOf(*control), control->Object());
    });
    if (!controls.empty()) game.TapAt(MiddleOf(*random.Pick(controls)));
    game.Wait(Reaction);
}

void Bot::VisitMenu() {
    if (Try("PauseButton") && Try("Pause/Exit") && Try("Yes") && game.WaitForScene("Menu", 3s)) ++tally.MenuVisits;
}
