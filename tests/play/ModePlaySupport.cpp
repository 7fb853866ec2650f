/*
 * Supplies the shared steps of the arena tests: bringing the hero from the city into the hall,
 * starting a mode, felling either side, and checking what a finished round leaves behind. Fight
 * needs WalkIntoTheHall first, because it taps cards that the hall brings up. A timeout in an
 * ASSERT_TRUE wait returns from the helper only, so the calling test carries on.
 */
#include "play/ModePlay.h"

#include "content/arena/Arena.h"
#include "game/characters/damage/HitEntity.h"
#include "game/core/pool/PoolManager.h"
#include "game/modes/GameModeManager.h"
#include "game/ui/UIGame.h"
#include "game/ui/map/MiniMap.h"
#include "game/world/doors/ClosedRoom.h"
#include "game/world/doors/DoorAnimator.h"

using namespace Game;

void ModePlay::WalkIntoTheHall() {
    RoomAnimatableDoor& door = *Scenes::Find<RoomAnimatableDoor>();
    const Vec3 front = door.Object().TransformPoint({0, 0, -5});
    game.PlacePlayerAt(front, Yaw(door.Object().Position() - front));
    game.HoldStick("Move", {0, 1}, 0.6s);
    ASSERT_TRUE(game.RunUntil([&] { return ClosedRoom::Current() == door.m_closedRoom; }, 10s));
    // Either button will do: while the training is pending, Fight cannot be tapped but Training
    // can.
    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("Choose/Card/Fight") || game.CanTap("Modes/Training"); }, 3s));
}

void ModePlay::Fight(std::string_view mode) {
    game.Tap(std::string("Modes/") + std::string(mode));
    game.Tap("Choose/Card/Fight");
    ASSERT_TRUE(game.RunUntil([&] { return InTheArena() && game.IsShown("ArenaReadout/Info"); }, 10s));
}

void ModePlay::Picture(const std::string& name) {
    if (const char* folder = std::getenv("MODE_PICTURES")) game.Screenshot(std::filesystem::path(folder) / name);
}

bool ModePlay::InTheArena() const {
    // A loaded scene is not enough; the hero must also have been carried within the radius.
    return Scenes::IsLoaded(Content::Arena::SceneName) &&
           Distance(Feet(), Content::Arena::Site) < Content::Arena::Radius;
}

int ModePlay::EnemiesAlive() {
    const Content::Arena::ModeAssets& assets = Assets();
    return assets.WaveEnemies->EntityCount() + assets.SurvivalEnemies->EntityCount() +
           assets.TutorialEnemies->EntityCount();
}

void ModePlay::Fell(HitEntity& entity) {
    // The hero is named as the striker, which the survival tests need for a blow to lower the
    // poison.
    entity.OnHit(DamageType::MeleeHit, &Hero(), 100000, entity.Object().Position(), {0, 0, 1});
}

void ModePlay::KillTheHero() {
    Hero().OnHit(DamageType::MeleeHit, nullptr, 100000, Feet(), {0, 0, 1});
}

void ModePlay::ClearTheWave(TestWorld::Duration limit) {
    const int wave = ArenaWave::Number();
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // Walks a copy, so a death may change Entities. Repeating this on each check also
            // fells enemies that appear later in the wave.
            for (const Ref<HitEntity>& enemy : std::vector(Assets().WaveEnemies->Entities)) {
                if (enemy && !enemy->IsDead()) Fell(*enemy);
            }
            return ArenaWave::Number() > wave;
        },
        limit));
}

int ModePlay::ObjectsAtTheArena() {
    int count = 0;
    for (const auto& scene : Scenes::All()) {
        for (SceneObject* root : scene->Roots()) {
            if (root->IsActive() && Distance(root->Position(), Content::Arena::Site) < 80) ++count;
        }
    }
    return count;
}

void ModePlay::ExpectBackInTheCity() {
    ASSERT_TRUE(game.RunUntil([] { return !ClosedRoom::Current(); }, 8s));
    ASSERT_TRUE(game.RunUntil([] { return !Scenes::IsLoaded(Content::Arena::SceneName); }, 3s));
    EXPECT_FALSE(Hero().IsDead());
    EXPECT_FALSE(Manager::IsActivated());
    const RoomAnimatableDoor& door = *Scenes::Find<RoomAnimatableDoor>();
    // Heights are ignored; he must stand within 0.5 of a point 4 before the door.
    EXPECT_LT(Distance(Flat(Feet()), Flat(door.Object().TransformPoint({0, 0, -4}))), 0.5f);
    EXPECT_TRUE(game.IsShown("Move"));
    EXPECT_TRUE(MiniMap::Instance()->HasSignal());
    EXPECT_EQ(EnemiesAlive(), 0);
    EXPECT_EQ(ObjectsAtTheArena(), 0);
    ExpectNormalControl();
}
