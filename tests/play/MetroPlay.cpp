#include "content/city/CityPlaces.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "game/characters/factions/FactionsManager.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/ui/map/MarkForMiniMap.h"
#include "game/ui/map/MiniMap.h"
#include "game/world/metro/MetroManager.h"
#include "support/HeroPlayTest.h"

namespace Game {
namespace {

using Content::Landmark;
namespace City = Content::City;

class MetroPlay : public HeroPlayTest {
protected:
    static MetroManager& Manager() { return *MetroManager::Instance(); }
    static Metro& Station(Landmark place) {
        return *Scenes::FindObject(std::string("Metro/") + std::string(EnumName(place)))->Get<Metro>();
    }
    static float Police() { return FactionsManager::Instance()->GetPlayerRelationsValue(Faction::Police); }
    static void SetPolice(float value) {
        FactionsManager::Instance()->ChangePlayerRelations(Faction::Police, value - Police());
    }

    void Picture(const std::string& name) {
        if (const char* folder = std::getenv("METRO_PICTURES")) game.Screenshot(std::filesystem::path(folder) / name);
    }
    /// Where a point of the world is on the full map of the metro panel.
    Vec2 OnMetroMap(Vec3 world) const {
        const Rect view = game.Find("Metro/FullMap")->ScreenRect();
        const Camera& camera = *MiniMap::Instance()->MiniMapCamera;
        const Vec3 offset = world - camera.Object().Position();
        return view.Center() + Vec2{offset.x, offset.z} / (2 * camera.OrthographicSize) * view.Size();
    }
    /// Closes the advertisement that may come with the map.
    [[nodiscard]] bool WaitForTheMap() {
        return game.RunUntil([&] {
            if (game.CanTap("CloseAd")) game.Tap("CloseAd");
            return game.CanTap("Metro/Leave");
        }, 15s);
    }
    [[nodiscard]] bool WaitForTheStreet() {
        return game.RunUntil([&] { return !Manager().InMetro && game.CanTap("PauseButton"); }, 15s);
    }
    void TapStation(Landmark place) { game.TapAt(OnMetroMap(Station(place).Object().Position())); }
};

TEST_F(MetroPlay, RidesByTouchBetweenNeighbouringStationsAndComesUpAtTheFarOne) {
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
        EXPECT_LT(Feet().y - Station(from).Object().Position().y, Metro::MetroHight);
        EXPECT_EQ(Time::Scale(), 0);
        Picture(std::string(EnumName(from)) + "-map.png");

        TapStation(to);
        game.Wait(0.6s);
        EXPECT_EQ(Manager().TerminusMetro, &Station(to));
        EXPECT_EQ(Station(to).MetroMark->Tint().G, 1);
        EXPECT_GT(Station(to).MetroMark->IconScale, Station(from).MetroMark->IconScale * 1.2f);
        TapStation(to);
        ASSERT_TRUE(WaitForTheStreet());
        Picture(std::string(EnumName(to)) + "-up.png");
        EXPECT_LT(Distance(Feet(), Station(to).Object().TransformPoint({0, 0, -3.5f})), 1);
        EXPECT_EQ(Manager().CurrentMetro, &Station(to));
        EXPECT_FALSE(Manager().TerminusMetro);
    }
    ExpectNormalControl();
}

TEST_F(MetroPlay, WalkingDownTheStairsCoolsOffOneStarAndTheLeaveButtonGoesBackUp) {
    const Content::Spot front = City::At(Landmark::MetroGardens);
    game.PlacePlayerAt(front.Position, front.Yaw + 180);
    SetPolice(-3);
    game.HoldStick("Move", {0, 1}, 4s);
    ASSERT_TRUE(WaitForTheMap());
    EXPECT_FLOAT_EQ(Police(), 1);
    EXPECT_FALSE(game.IsShown("Stars/Star"));

    game.Tap("Metro/Leave");
    ASSERT_TRUE(WaitForTheStreet());
    EXPECT_EQ(Manager().CurrentMetro, &Station(Landmark::MetroGardens));
    EXPECT_FLOAT_EQ(Police(), 1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(MetroPlay, OnlyLightAttentionIsCooledAndNeverPastZero) {
    for (const auto& [before, after] : {std::pair{-3.f, 1.f}, {-2.f, 2.f}, {-5.9f, -1.9f}, {-7.f, -7.f}, {0.f, 0.f},
                                       {2.f, 2.f}, {4.f, 4.f}}) {
        SetPolice(before);
        Manager().ChangePoliceRelationOnEnter();
        EXPECT_NEAR(Police(), after, 1e-4f) << before;
    }
}

TEST_F(MetroPlay, TheButtonGoesWhenThePlayerWalksAway) {
    game.PlacePlayerAt(Landmark::MetroDowntown);
    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("GetInMetro"); }, 3s));
    game.PlacePlayerAt(Landmark::MetroDowntown, {0, 0, 9});
    EXPECT_TRUE(game.RunUntil([&] { return !game.IsShown("GetInMetro"); }, 2.2s));
    EXPECT_FALSE(Manager().InMetro);
}

}
}
