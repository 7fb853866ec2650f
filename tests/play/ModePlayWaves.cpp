#include "content/arena/Arena.h"
#include "engine/render/Camera.h"
#include "game/characters/damage/HitEntity.h"
#include "game/modes/ArenaScores.h"
#include "game/modes/GameModeManager.h"
#include "game/ui/map/MiniMap.h"
#include "play/ModePlay.h"

namespace Game {
namespace {

TEST_F(ModePlay, AWaveIsClearedAndTheNextBeginsThenDeathShowsTheResultAndARestartBeginsAnEmptyArena) {
    WalkIntoTheHall();
    Picture("choose.png");
    Fight("Waves");
    EXPECT_EQ(game.TextOf("ArenaReadout/Info"), "1 Wave");
    EXPECT_FALSE(MiniMap::Instance()->HasSignal());

    // One enemy a second, out of the gates.
    EXPECT_EQ(EnemiesAlive(), 0);
    ASSERT_TRUE(game.RunUntil([] { return EnemiesAlive() == 1; }, 2s));
    game.Wait(1.05s);
    EXPECT_EQ(EnemiesAlive(), 2);
    Picture("fight.png");
    for (const Ref<HitEntity>& enemy : Assets().WaveEnemies->Entities) {
        EXPECT_LT(Distance(enemy->Object().Position(), Content::Arena::Site), Content::Arena::Radius);
    }

    ClearTheWave();
    EXPECT_EQ(game.TextOf("ArenaReadout/Info"), "2 Wave");
    ASSERT_TRUE(game.RunUntil([] { return EnemiesAlive() > 0; }, 3s));

    KillTheHero();
    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("Result/Card/Again"); }, 3s));
    EXPECT_EQ(game.TextOf("Result/Card/Title"), "New Record!");
    EXPECT_EQ(game.TextOf("Result/Card/Result"), "1");
    Picture("result.png");
    EXPECT_TRUE(game.Shows("Iron Mara"));
    // No hospital and no bill: the arena's own end holds him where he fell.
    game.Wait(2s);
    EXPECT_TRUE(Hero().IsDead());
    EXPECT_TRUE(InTheArena());

    game.Tap("Result/Card/Again");
    game.Wait(0.2s);
    EXPECT_FALSE(Hero().IsDead());
    EXPECT_EQ(EnemiesAlive(), 0);
    EXPECT_EQ(game.TextOf("ArenaReadout/Info"), "1 Wave");
    ASSERT_TRUE(game.RunUntil([] { return EnemiesAlive() == 1; }, 2s));

    KillTheHero();
    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("Result/Card/Leave"); }, 3s));
    EXPECT_EQ(game.TextOf("Result/Card/Title"), "Your result is");
    EXPECT_EQ(game.TextOf("Result/Card/Result"), "0");
    game.Tap("Result/Card/Leave");
    ExpectBackInTheCity();
    EXPECT_EQ(ArenaWave::Number(), -1);
}

TEST_F(ModePlay, TheFirstWavesComeAtTheHeroFromAheadAndHeClearsTheFirstByStrikingWhereHeStands) {
    // A loaded machine: the cover after the arena's load lasts its fifty frames, five seconds of the wave.
    game.FramesPerSecond = 10;
    const Content::Arena::ModeAssets& assets = Assets();
    const SpatialPoint entry = Content::Arena::EntryPoint();
    const Vec3 ahead = entry.rotation * Vec3{0, 0, 1};
    std::vector<Vec3> comings;
    assets.WaveEnemies->OnEntityGenerate.Subscribe(
        &Hero(), [&](Ref<HitEntity> enemy) { comings.push_back(enemy->Object().Position()); });
    WalkIntoTheHall();
    Fight("Waves");

    // The view has kept the heading it had at the hall's door, and looks over the sand to the far gates.
    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("Fire"); }, 10s));
    const Vec3 looking = Flat(Camera::Main()->Object().Forward());
    EXPECT_LT(Angle(looking, Flat(Content::Arena::Site - Feet())), 30);

    // He only strikes: no step, no turn of the view.
    const float start = Time::Now();
    while (ArenaWave::Number() == 0 && !Hero().IsDead() && Time::Now() - start < 90) game.Hold("Fire", 0.5s);
    ASSERT_FALSE(Hero().IsDead());
    EXPECT_EQ(ArenaWave::Number(), 1);
    EXPECT_GT(game.PlayerHealth(), 50);

    ClearTheWave();
    ClearTheWave();
    ASSERT_GE(comings.size(), 3u + 6u + 7u);
    for (const Vec3& coming : comings) {
        const Vec3 offset = Flat(coming - entry.position);
        EXPECT_GT(Length(offset), 15);
        EXPECT_LT(Angle(ahead, offset), 70) << coming.x << " " << coming.z;
    }
}

// The ring wall is 0.6 m thick. Backed against it, the hero stands on the sand and the camera, which keeps its least
// distance behind him, may reach into the wall's thickness, where it sees only the backs of its faces, but never
// through it, where the whole picture would be the wall.
TEST_F(ModePlay, WithHisBackToTheArenasWallTheHeroStandsOnTheSandAndTheCameraStaysInside) {
    constexpr float WallFace = Content::Arena::Radius, WallBack = WallFace + 0.6f;
    WalkIntoTheHall();
    Fight("Waves");
    const Vec3 site = Content::Arena::Site;
    const auto fromMiddle = [&](Vec3 point) { return Length(Flat(point - site)); };
    const SceneObject& view = View().RenderCamera->Object();
    // Between two gates.
    game.PlacePlayerAt(site + Vec3{0, 0.2f, WallFace - 1.5f}, 0);
    game.HoldStick("Move", {0, 1}, 1.5s);
    const Vec3 against = Feet();
    EXPECT_LT(fromMiddle(against), WallFace - 0.25f);

    game.PlacePlayerAt(against + Vec3{0, 0.1f, 0}, 180);
    game.Wait(1.5s);
    EXPECT_GT(fromMiddle(view.Position()), fromMiddle(Feet()));
    EXPECT_LT(fromMiddle(view.Position()), WallFace + (WallBack - WallFace) / 2);
}

}
}
