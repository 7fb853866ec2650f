/*
 * Takes the hero down into the metro, over its map and up again, and through the city's doors,
 * rooms and building guards. A ride runs in a fixed order: the entrance offers a button, the map
 * opens with time stopped, one tap on a station chooses it, a second tap sets off, and the hero
 * comes up in front of the far entrance. The fixture's waits mark the two ends of that path, the
 * open map and the street, and tests assert on them before going on. Manager, station and police
 * values are read from the live singletons and scene objects, so the checks see what the game
 * itself uses.
 */
#include "content/city/CityPlaces.h"
#include "content/hero/Hero.h"
#include "content/vehicles/Cars.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "game/characters/factions/FactionsManager.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/characters/player/PlayerManager.h"
#include "game/characters/powers/PlayerAbilityManager.h"
#include "game/core/pool/PoolManager.h"
#include "game/npc/BaseNPC.h"
#include "game/progression/items/GameItemAbility.h"
#include "game/progression/items/ItemsManager.h"
#include "game/ui/map/MarkForMiniMap.h"
#include "game/ui/map/MiniMap.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/world/doors/ClosedRoom.h"
#include "game/world/doors/DoorAnimator.h"
#include "game/world/doors/TriggerVolumes.h"
#include "game/world/metro/MetroManager.h"
#include "support/HeroPlayTest.h"

namespace Game {
namespace {

using Content::Landmark;
namespace City = Content::City;

// Adds metro helpers to the hero fixture. TapStation only makes sense while the map is open, after
// WaitForTheMap, because it aims by the map's current rectangle and camera.
class MetroPlay : public HeroPlayTest {
protected:
    static MetroManager& Manager() { return *MetroManager::Instance(); }
    // The scene path is made from the enumerator's own spelling: Landmark::MetroSquare becomes
    // "Metro/MetroSquare". Renaming either the landmark or the scene object breaks the lookup.
    static Metro& Station(Landmark place) {
        return *Scenes::FindObject(std::string("Metro/") + std::string(EnumName(place)))->Get<Metro>();
    }
    static float Police() { return FactionsManager::Instance()->GetPlayerRelationsValue(Faction::Police); }
    // The manager takes a change, not a value, so the difference is passed: going from 1 to -3
    // sends -4.
    static void SetPolice(float value) {
        FactionsManager::Instance()->ChangePlayerRelations(Faction::Police, value - Police());
    }

    void Picture(const std::string& name) {
        // Pictures are taken only when METRO_PICTURES names a folder; otherwise the call does
        // nothing and the tests run the same.
        if (const char* folder = std::getenv("METRO_PICTURES")) game.Screenshot(std::filesystem::path(folder) / name);
    }
    /// Where a point of the world is on the full map of the metro panel.
    Vec2 OnMetroMap(Vec3 world) const {
        const Rect view = game.Find("Metro/FullMap")->ScreenRect();
        const Camera& camera = *MiniMap::Instance()->MiniMapCamera;
        const Vec3 offset = world - camera.Object().Position();
        // The orthographic size is half of what the camera sees, so twice the size spans the whole
        // view. With a size of 100, a point 50 to the east lies a quarter of the map's width right
        // of the centre. One span serves both axes, which fits a square map.
        return view.Center() + Vec2{offset.x, offset.z} / (2 * camera.OrthographicSize) * view.Size();
    }
    /// Closes the advertisement that may come with the map.
    [[nodiscard]] bool WaitForTheMap() {
        return game.RunUntil(
            [&] {
                // The condition acts as well as asks: it runs again on each check, so an
                // advertisement that shows up late is closed too, and the map counts as open only
                // once its leave button can be tapped.
                if (game.CanTap("CloseAd")) game.Tap("CloseAd");
                return game.CanTap("Metro/Leave");
            },
            15s);
    }
    [[nodiscard]] bool WaitForTheStreet() {
        // Both parts are needed: the manager must have let go of the ride, and the street's own
        // controls must be back within reach.
        return game.RunUntil([&] { return !Manager().InMetro && game.CanTap("PauseButton"); }, 15s);
    }
    void TapStation(Landmark place) { game.TapAt(OnMetroMap(Station(place).Object().Position())); }
    /// From the street behind the entrance, where the way down is offered, up the wall at the back of its stairs.
    [[nodiscard]] bool ClimbTheBackOfTheDowntownEntrance() {
        // Climbing is an ability that comes with an item, so the item is looked up by type and its
        // ability given to the player before he tries the wall.
        for (const auto& [id, item] : ItemsManager::Instance()->Items()) {
            if (const Ref<GameItemWallClimb> climb = item.As<GameItemWallClimb>())
                PlayerAbilityManager::AddAbility(*climb, 0);
        }
        game.Wait(1.1s);
        const SceneObject& station = Station(Landmark::MetroDowntown).Object();
        game.PlacePlayerAt(station.TransformPoint({0, 0, 6.9f}));
        // Makes sure he starts inside the area where the way down is offered. Without this, a
        // later check that the button is gone could pass because it had never been there.
        if (!game.RunUntil([&] { return game.IsShown("GetInMetro"); }, 1s)) return false;
        // He stands behind the entrance on its local +Z side, so facing its -Z turns him to the
        // wall. The short run and the jump then carry him onto it.
        Hero().Object().SetRotation(LookRotation(station.TransformDirection({0, 0, -1})));
        auto stick = game.PushStick("Move", {0, 1});
        game.Wait(0.3s);
        game.Tap("Jump");
        const bool climbing = game.RunUntil([] { return Motor().IsWallClimbing(); }, 2s);
        // The stick is let go whether or not he caught the wall, so callers go on without any
        // input still held.
        stick.Lift();
        return climbing;
    }
};

TEST_F(MetroPlay, RidesByTouchBetweenNeighbouringStationsAndComesUpAtTheFarOne) {
    // Each pair of stations is ridden in both directions. Each round also places the hero anew, so
    // a ride does not depend on where the last one ended.
    const std::pair<Landmark, Landmark> rides[] = {{Landmark::MetroSquare, Landmark::MetroDowntown},
                                                   {Landmark::MetroDowntown, Landmark::MetroSquare},
                                                   {Landmark::MetroSquare, Landmark::MetroGardens},
                                                   {Landmark::MetroGardens, Landmark::MetroSquare}};
    for (const auto& [from, to] : rides) {
        SCOPED_TRACE(std::string(EnumName(from)) + " to " + std::string(EnumName(to)));
        game.PlacePlayerAt(from);
        ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("GetInMetro"); }, 3s));
        game.Tap("GetInMetro");
        EXPECT_TRUE(Manager().InMetro);
        game.Wait(1s);
        Picture(std::string(EnumName(from)) + "-down.png");
        ASSERT_TRUE(WaitForTheMap());
        // The limit is measured from the station's own height, so it holds for entrances on higher
        // or lower ground.
        EXPECT_LT(Feet().y - Station(from).Object().Position().y, Metro::MetroHight);
        EXPECT_EQ(Time::Scale(), 0);
        game.Wait(0.3s);
        Picture(std::string(EnumName(from)) + "-map.png");

        TapStation(to);
        game.Wait(0.6s);
        // The first tap only chooses: the station becomes the terminus, its mark turns green and
        // grows to more than 1.2 times the mark of the station he is at. The second tap starts the
        // ride.
        EXPECT_EQ(Manager().TerminusMetro, &Station(to));
        EXPECT_EQ(Station(to).MetroMark->Tint().G, 1);
        EXPECT_GT(Station(to).MetroMark->IconScale, Station(from).MetroMark->IconScale * 1.2f);
        TapStation(to);
        ASSERT_TRUE(WaitForTheStreet());
        Picture(std::string(EnumName(to)) + "-up.png");
        // The way up ends 3.5 in front of the entrance, on its local -Z side, whichever way the
        // entrance faces.
        EXPECT_LT(Distance(Feet(), Station(to).Object().TransformPoint({0, 0, -3.5f})), 1);
        EXPECT_EQ(Manager().CurrentMetro, &Station(to));
        // A finished ride must clear the terminus, or the next visit to the map would begin with a
        // station already chosen.
        EXPECT_FALSE(Manager().TerminusMetro);
    }
    ExpectNormalControl();
}

TEST_F(MetroPlay, OnTheMetroMapNoMarkLiesOverTheStationWhereTheHeroIs) {
    for (const Landmark place : {Landmark::MetroSquare, Landmark::MetroDowntown, Landmark::MetroGardens}) {
        SCOPED_TRACE(EnumName(place));
        game.PlacePlayerAt(place);
        ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("GetInMetro"); }, 3s));
        game.Tap("GetInMetro");
        ASSERT_TRUE(WaitForTheMap());
        game.Wait(0.3s);

        // The icons lie flat on the map, which its camera sees from above: a higher one covers a lower one.
        const MetroMarkForMiniMap& here = *Station(place).MetroMark;
        std::vector<Ref<SpriteRenderer>> icons;
        for (SceneObject* child : MiniMap::Instance()->WorldSpace->Object().Children()) {
            // Disabled icons are not drawn and cannot cover anything, so they are left out.
            if (const Ref<SpriteRenderer> icon = child->Get<SpriteRenderer>(); icon && icon->IsEnabled()) {
                icons.push_back(icon);
            }
        }
        const auto flatDistance = [&](const Ref<SpriteRenderer>& icon) {
            return Distance(Flat(icon->Object().Position()), Flat(here.Object().Position()));
        };
        // An icon has no link back to its station here, so the one nearest to the station's mark
        // is taken, with height left out. The matching tint then confirms that it is the right
        // one.
        const auto station = std::ranges::min_element(icons, {}, flatDistance);
        ASSERT_NE(station, icons.end());
        ASSERT_EQ((*station)->Tint, here.Tint());
        const Bounds badge = (*station)->WorldBounds();
        for (const Ref<SpriteRenderer>& icon : icons) {
            const Bounds other = icon->WorldBounds();
            // Two badges overlap only if their ranges cross on both x and z. The comparisons are
            // strict, so icons that merely touch are let through: with a badge from 0 to 4, one
            // that starts at 4 does not overlap.
            const bool overlaps = other.Min.x < badge.Max.x && badge.Min.x < other.Max.x && other.Min.z < badge.Max.z &&
                                  badge.Min.z < other.Max.z;
            if (icon == *station || !overlaps) continue;
            EXPECT_LT(icon->Object().Position().y, (*station)->Object().Position().y)
                << (icon->Sprite ? icon->Sprite->Name : icon->Object().Path()) << " lies over the station's badge";
        }
        Picture(std::string(EnumName(place)) + "-here.png");

        // Goes back to the street before the next station, since placing him at another entrance
        // needs him out of the metro.
        game.Tap("Metro/Leave");
        ASSERT_TRUE(WaitForTheStreet());
    }
}

TEST_F(MetroPlay, TheRobotAndTheGiantWalkDownUnderTheCanopyAndComeUpAgain) {
    const std::pair<const char*, Template> bodies[] = {{"robot", Content::RobotTemplate()},
                                                       {"giant", Content::BruteTemplate()}};
    for (const auto& [name, body] : bodies) {
        SCOPED_TRACE(name);
        game.PlacePlayerAt(Landmark::MetroSquare);
        // The second round changes straight from the robot to the giant, without the default hero
        // in between. Both bodies are larger tests of the same limits the hero has to meet.
        PlayerManager::Instance()->SwitchPlayer(body);
        ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("GetInMetro"); }, 3s));
        game.Tap("GetInMetro");
        ASSERT_TRUE(WaitForTheMap());
        EXPECT_LT(Feet().y - Station(Landmark::MetroSquare).Object().Position().y, Metro::MetroHight);

        game.Tap("Metro/Leave");
        ASSERT_TRUE(WaitForTheStreet());
        EXPECT_LT(Distance(Feet(), Station(Landmark::MetroSquare).Object().TransformPoint({0, 0, -3.5f})), 1);
    }
}

TEST_F(MetroPlay, WalkingDownTheStairsCoolsOffOneStarAndTheLeaveButtonGoesBackUp) {
    const Content::Spot front = City::At(Landmark::MetroGardens);
    // The landmark faces away from the stairs, so half a turn points him at them. Nobody taps the
    // button here: walking down has to be enough to open the map.
    game.PlacePlayerAt(front.Position, front.Yaw + 180);
    SetPolice(-3);
    game.HoldStick("Move", {0, 1}, 4s);
    ASSERT_TRUE(WaitForTheMap());
    // Entering raised the value by 4, from -3 to 1, and so the stars are gone from the screen.
    EXPECT_FLOAT_EQ(Police(), 1);
    EXPECT_FALSE(game.IsShown("Stars/Star"));

    game.Tap("Metro/Leave");
    ASSERT_TRUE(WaitForTheStreet());
    EXPECT_EQ(Manager().CurrentMetro, &Station(Landmark::MetroGardens));
    // Coming up again leaves the value alone; the relief is given on the way in only.
    EXPECT_FLOAT_EQ(Police(), 1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(MetroPlay, ACarParkedInTheWayIsClearedAsTheHeroComesUp) {
    Metro& square = Station(Landmark::MetroSquare);
    game.PlacePlayerAt(Landmark::MetroSquare);
    game.Tap("GetInMetro");
    ASSERT_TRUE(WaitForTheMap());
    // The car is added only once the map is open, so it cannot hinder the way down. It stands 5 in
    // front of the entrance, just beyond the point at 3.5 where the hero comes up.
    DrivableVehicle& car = PoolManager::Instance()->GetFromPool(Content::Cars::Of(VehicleList::Burgess),
                                                                square.Object().TransformPoint({0, 0, -5}));
    game.Tap("Metro/Leave");
    ASSERT_TRUE(WaitForTheStreet());
    EXPECT_FALSE(car.Object().IsActive());
    EXPECT_LT(Distance(Feet(), square.Object().TransformPoint({0, 0, -3.5f})), 1);
}

TEST_F(MetroPlay, TheStreetsEmptyWhileTheHeroRidesAndFillAgainWhenHeIsUp) {
    // Asks the pool for the people in use, with room for 512, and cuts the list to the number it
    // returned. Only active ones are counted, as an object in use may still be switched off.
    const auto streetPeople = [] {
        std::vector<Ref<BaseNPC>> people(512);
        people.resize(PoolManager::Instance()->GetItemInUse<BaseNPC>(people));
        return std::ranges::count_if(people, [](const Ref<BaseNPC>& npc) { return npc->Object().IsActive(); });
    };
    game.PlacePlayerAt(Landmark::MetroSquare);
    // People must be there first, or finding none during the ride would prove nothing.
    ASSERT_TRUE(game.RunUntil([&] { return streetPeople() >= 3; }, 20s));

    // Walkers go, and those of traffic that come meanwhile go too, before the map opens.
    game.Tap("GetInMetro");
    ASSERT_TRUE(WaitForTheMap());
    EXPECT_EQ(streetPeople(), 0);
    TapStation(Landmark::MetroDowntown);
    game.Wait(0.6s);
    TapStation(Landmark::MetroDowntown);
    ASSERT_TRUE(WaitForTheStreet());
    // Traffic has to start again by itself at the far station, where the hero now is.
    EXPECT_TRUE(game.RunUntil([&] { return streetPeople() >= 3; }, 20s));
}

TEST_F(MetroPlay, OnlyLightAttentionIsCooledAndNeverPastZero) {
    // Shows where the relief applies: -3, -2 and -5.9 each gain 4, while -7 is too serious and
    // stays as it was. Values at or above zero are not touched, so entering the metro cannot be
    // used to win favour.
    for (const auto& [before, after] :
         {std::pair{-3.f, 1.f}, {-2.f, 2.f}, {-5.9f, -1.9f}, {-7.f, -7.f}, {0.f, 0.f}, {2.f, 2.f}, {4.f, 4.f}}) {
        SetPolice(before);
        Manager().ChangePoliceRelationOnEnter();
        // The value is set through a difference and then raised, so small rounding errors are
        // allowed for.
        EXPECT_NEAR(Police(), after, 1e-4f) << before;
    }
}

TEST_F(MetroPlay, TheButtonGoesWhenThePlayerWalksAway) {
    game.PlacePlayerAt(Landmark::MetroDowntown);
    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("GetInMetro"); }, 3s));
    // Moves him 9 away along the entrance's axis without any ride. The offer has to be withdrawn
    // by distance alone, and within 2.2 s.
    game.PlacePlayerAt(Landmark::MetroDowntown, {0, 0, 9});
    EXPECT_TRUE(game.RunUntil([&] { return !game.IsShown("GetInMetro"); }, 2.2s));
    EXPECT_FALSE(Manager().InMetro);
}

// Looks through the audio sources in the scene for a playing clip whose name begins with the given
// text, so numbered or otherwise extended names match as well. Sources without a clip are passed
// over.
static bool SoundPlays(std::string_view name) {
    return std::ranges::any_of(Scenes::FindAll<AudioSource>(), [&](const Ref<AudioSource>& source) {
        return source->IsPlaying() && source->Clip() && source->Clip()->Name().starts_with(name);
    });
}

TEST_F(MetroPlay, ADoorSlidesOpenWithItsSoundClosesBehindTheHeroAndStaysShutForACar) {
    DoorOpenerOnlyPlayer& door = *Scenes::Find<DoorOpenerOnlyPlayer>();
    // The search could also find a door that leads into a room, which would carry the hero off
    // instead of simply opening. This test needs the plain kind.
    ASSERT_FALSE(Ref(door).As<RoomAnimatableDoor>());
    const Vec3 front = door.Object().TransformPoint({0, 0, -5});
    game.PlacePlayerAt(front, Yaw(door.Object().Position() - front));
    EXPECT_EQ(door.State(), DoorAnimator::DoorState::FullClose);
    // The stick steers by the view, which the last walk may have turned.
    const auto walk = [&](Vec3 toward, TestWorld::Duration time) {
        const SceneObject& view = View().RenderCamera->Object();
        const Vec3 way = Flat(toward - Feet());
        game.HoldStick("Move", Normalized(Vec2{Dot(way, Flat(view.Right())), Dot(way, Flat(view.Forward()))}), time);
    };
    const auto walkIn = [&](TestWorld::Duration time = 1.5s) { walk(door.Object().Position(), time); };
    // The target mirrors the door across the starting point, 10 out from it. He is therefore still
    // sent outwards when he stands near the starting point itself.
    const auto walkOut = [&] { walk(front + (front - door.Object().Position()), 1.5s); };

    walkIn(0.8s);
    EXPECT_TRUE(game.RunUntil([&] { return SoundPlays("OpenDoorSound"); }, 1s));
    EXPECT_TRUE(game.RunUntil([&] { return door.State() == DoorAnimator::DoorState::FullOpen; }, 2s));
    walkOut();
    EXPECT_TRUE(game.RunUntil([&] { return door.State() == DoorAnimator::DoorState::FullClose; }, 2s));

    // A car in the doorway keeps it shut; one that leaves unseen, as a wreck or to its pool, no longer does.
    SceneObject& car = SceneObject::Create("ParkedCar");
    // The layer is what marks this bare object as a vehicle for the door. The body is kinematic,
    // so it stays where it is put instead of falling or being pushed aside.
    car.SetLayer(LayerNamed("BigDynamic"));
    car.SetPosition(door.Object().TransformPoint({1.8f, 0, -2}));
    car.Add<RigidBody>().SetKinematic(true);
    car.Add<BoxCollider>(Vec3{1.8f, 1.4f, 4}, Vec3{0, 0.7f, 0});
    game.Wait(0.2s);
    walkIn();
    game.Wait(1s);
    // The hero stands at the door just as before, so only the car can be what keeps it shut.
    EXPECT_EQ(door.State(), DoorAnimator::DoorState::FullClose);
    walkOut();
    // Switching the car off takes it away without its ever moving out of the doorway, the case
    // where a count kept by entering and leaving would stay wrong.
    car.SetActive(false);
    walkIn();

    EXPECT_TRUE(game.RunUntil([&] { return door.State() == DoorAnimator::DoorState::FullOpen; }, 2s));
}

TEST_F(MetroPlay, TheArenaDoorWalksTheHeroIntoARoomWithItsOwnSoundAndBringsHimBackOut) {
    RoomAnimatableDoor& door = *Scenes::Find<RoomAnimatableDoor>();
    const Vec3 front = door.Object().TransformPoint({0, 0, -5});
    game.PlacePlayerAt(front, Yaw(door.Object().Position() - front));
    // The stick is held only briefly. The door has to take over and bring him in by itself, which
    // is why the next wait allows ten seconds.
    game.HoldStick("Move", {0, 1}, 0.6s);
    ASSERT_TRUE(game.RunUntil([&] { return ClosedRoom::Current() == door.m_closedRoom; }, 10s));
    Picture("arena-door.png");
    // Being in the room does not move him far away: he stands within 1 of the door on the ground
    // plan.
    EXPECT_LT(Distance(Flat(Feet()), Flat(door.Object().Position())), 1);
    EXPECT_TRUE(game.RunUntil([] { return SoundPlays("ArenaHall"); }, 1s));
    // The hall offers the arena's games, and its own way out.
    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("Choose/Card/Leave"); }, 3s));

    game.Tap("Choose/Card/Leave");
    // Leaving counts as done when no room is current. The checks after it see to the rest: the
    // hall's sound has stopped, its button is hidden and he stands 4 in front of the door.
    ASSERT_TRUE(game.RunUntil([&] { return !ClosedRoom::Current(); }, 6s));
    EXPECT_FALSE(SoundPlays("ArenaHall"));
    EXPECT_FALSE(game.IsShown("LeaveRoom"));
    EXPECT_LT(Distance(Flat(Feet()), Flat(door.Object().TransformPoint({0, 0, -4}))), 0.5f);
    ExpectNormalControl();
}

TEST_F(MetroPlay, OneRoomIsCurrentAtATimeAndARoomThatGoesTakesThatWithIt) {
    ClosedRoom& first = SceneObject::Create("First").Add<ClosedRoom>();
    ClosedRoom& second = SceneObject::Create("Second").Add<ClosedRoom>();
    std::vector<std::string> heard;
    // Makes a listener that keeps its own copy of the text but writes to the shared list, so the
    // list shows the order across all the events.
    const auto note = [&](std::string what) { return [&heard, what] { heard.push_back(what); }; };
    first.m_OnExitEvent.Subscribe(&first, note("first left"));
    second.m_OnEnterEvent.Subscribe(&second, note("second entered"));
    ClosedRoom::OnChangeCurrent().Subscribe(
        &first, [&](Ref<ClosedRoom> room) { heard.push_back(room ? room->Object().Name : "none"); });

    first.Enter();
    second.Enter();
    // Entering a second room first leaves the one before it. The change to no room is announced
    // ahead of that room's exit event, and the new room is announced ahead of its enter event.
    EXPECT_EQ(heard, (std::vector<std::string>{"First", "none", "first left", "Second", "second entered"}));
    // The first room is no longer current, so leaving it again must not throw the hero out of the
    // second.
    first.Exit();
    EXPECT_EQ(ClosedRoom::Current(), &second);

    second.Object().Destroy();
    game.Wait(0.1s);
    EXPECT_FALSE(ClosedRoom::Current());
    heard.clear();
    first.Enter();
    // Nothing but the new room is announced. A "none" here would mean that the destroyed room was
    // still being left.
    EXPECT_EQ(heard, (std::vector<std::string>{"First"}));
}

TEST_F(MetroPlay, AHeroInsideABuildingIsPutBackOnTheGroundButNotOneOnItsRoof) {
    const Ref<DontGoTrowBuilding> guard = Scenes::Find<DontGoTrowBuilding>();
    ASSERT_TRUE(guard);
    // The crate shares the hero's place inside the building and must stay there, which shows that
    // the guard moves the player and not whatever it touches.
    SceneObject& crate = SceneObject::Create("Crate");
    crate.SetPosition(guard->Object().Position());
    crate.Add<BoxCollider>(Vec3{1, 1, 1});
    game.PlacePlayerAt(guard->Object().Position());
    game.Wait(0.5s);
    // The ray starts half a metre above the feet so that it does not begin in the surface it looks
    // for. Triggers are ignored, because the guard's own volume or another one could otherwise be
    // taken for the ground.
    const auto ground =
        Physics::Raycast(Feet() + Vec3{0, 0.5f, 0}, Axis::Down, 3, {LayerMask::All(), Triggers::Ignore});
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->Object().Layer(), 8) << ground->Object().Name;
    EXPECT_EQ(crate.Position(), guard->Object().Position());

    // Tries twelve roofs spread over the city. Height is left out of the distance, so settling
    // onto the roof is allowed, while being carried off to the side is not.
    for (const Content::Spot& roof : City::Spread(City::Spots(Content::SpotKind::Roof), 12)) {
        game.PlacePlayerAt(roof.Position, roof.Yaw);
        game.Wait(0.5s);
        EXPECT_LT(Distance(Flat(Feet()), Flat(roof.Position)), 1) << roof.Position.x << " " << roof.Position.z;
    }
}

// Walking down the stairs starts from the street: a hero who clings to the entrance is not offered the way in, which
// would hold him on the wall for the walk's whole time and end with nothing.
TEST_F(MetroPlay, AHeroClingingToTheEntranceIsNotOfferedTheWayDownUntilHeStandsAgain) {
    ASSERT_TRUE(ClimbTheBackOfTheDowntownEntrance());
    // The button was on screen just before the climb, so it first gets half a second to go. The
    // next wait is meant to run out: the button may not come back at any time during a whole
    // second on the wall.
    EXPECT_TRUE(game.RunUntil([&] { return !game.IsShown("GetInMetro"); }, 0.5s));
    EXPECT_FALSE(game.RunUntil([&] { return game.IsShown("GetInMetro"); }, 1s)) << "while he clings to the wall";

    const Content::Spot front = City::At(Landmark::MetroDowntown);
    // Placing him on the street ends the climb, and the offer must then return without any further
    // step.
    game.PlacePlayerAt(front.Position, front.Yaw + 180);
    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("GetInMetro"); }, 3s));
    game.Tap("GetInMetro");
    EXPECT_TRUE(WaitForTheMap());
}

// A tap from a hero falling past the entrance starts the walk in the air; the wall he then catches must not hold him
// there until the walk runs out of time.
TEST_F(MetroPlay, AHeroCaughtByTheEntrancesWallAsTheWalkDownBeginsLetsGoAndWalksDownFromTheStreet) {
    ASSERT_TRUE(ClimbTheBackOfTheDowntownEntrance());

    // The walk is started directly, since the button is not offered to a hero on the wall. That
    // gives the same state as a tap made just before he caught hold.
    Manager().GetInMetro();
    // Letting go has to come first and quickly; only from the street can the walk lead down to the
    // map.
    EXPECT_TRUE(game.RunUntil([] { return !Motor().IsWallClimbing(); }, 0.5s));
    EXPECT_TRUE(WaitForTheMap());
}

}
}
