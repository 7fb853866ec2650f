/*
 * Plays through what a player's profile holds: money, gems, purchases, experience, upgrades and
 * sound volumes. The tests change these through the counters, the managers or taps on the screen,
 * then restart the world, start a new game or pause, and compare what is left. Expected numbers
 * are exact, so they depend on the prices, rewards and starting values of the game.
 */
#include "ShopPlay.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/characters/damage/EntityManager.h"
#include "game/characters/factions/FactionsManager.h"
#include "game/core/profile/BaseProfile.h"
#include "game/core/sound/BaseSoundController.h"
#include "game/core/sound/SoundManager.h"
#include "game/progression/stats/LevelManager.h"
#include "game/progression/stats/StatsManager.h"
#include "game/ui/UniversalYesNoPanel.h"

using namespace Game;
namespace ItemId = Content::ItemId;

namespace {

class ProfilePlay : public ShopPlay {
protected:
    // The hero always lands the hit, while the killer is passed to Die() separately. A null killer
    // thus makes a victim that the hero wounded but did not kill.
    static void Kill(Faction faction, float experience, Ref<HitEntity> killer) {
        HitEntity& victim = SceneObject::Create("Victim").Add<HitEntity>();
        victim.Faction = faction;
        victim.ExperienceForAKill = experience;
        victim.Initialization();
        victim.OnHit(DamageType::Bullet, Hero(), 1, {}, {});
        victim.Die(killer);
    }
};

}

TEST_F(ProfilePlay, ProgressIsKeptUntilANewGameWhichKeepsTheSettings) {
    Counters::AddMoney(1180);
    Counters::AddGems(20);
    Counters::AddGems(-15);
    StatsManager::SaveStat(StatsList::Health, 2);
    SoundManager::Instance()->SetMusicValue(0.25f);
    Buy(ItemId::Flight);
    game.Tap("Equip");
    game.Tap("Active/Slot0");
    LeaveShop();
    Counters::AddMoney(7);
    game.Wait(0.3s);
    game.Tap("PauseButton");
    // Reads the stored profile and not the live counter. From nothing, 1180 less 1000 for the item
    // leaves 180, and the 7 added after the shop makes 187.
    EXPECT_EQ(BaseProfile::GetValue<int>("MoneyPlayerInfo"), 187);

    game.RestartInWorld();
    EXPECT_EQ(std::pair(Counters::Money(), Counters::Gems()), std::pair(187, 5));
    EXPECT_TRUE(IsEquipped(ItemId::Flight));

    // In the same run, so that whatever is still in memory would show.
    Scenes::Load("Menu");
    ASSERT_TRUE(game.WaitForScene("Menu"));
    game.Tap("NewGame");
    UniversalYesNoPanel::Instance()->YesButton->Click();
    ASSERT_TRUE(game.WaitForScene("Game"));
    // A new game has its own starting values: the 20 gems are not the 5 kept above.
    EXPECT_EQ(std::pair(Counters::Money(), Counters::Gems()), std::pair(0, 20));
    EXPECT_FALSE(Shop().BoughtAlredy(ItemId::Flight) || IsEquipped(ItemId::Flight));
    EXPECT_EQ(Hero().Health.Max, 100);
    EXPECT_EQ(SoundManager::Instance()->GetMusicValue(), 0.25f);
}

TEST_F(ProfilePlay, OnlyThePlayersOwnKillsOfNonFriendsPay) {
    int kills = 0;
    EntityManager::Instance()->PlayerKillEvent.Subscribe(&Hero(), [&](HitEntity&) { ++kills; });
    FactionsManager::Instance()->ChangePlayerRelations(Faction::Mafia, Relations::Friendly);
    Kill(Faction::Gang, 99.9f, Hero());
    Kill(Faction::Mafia, 500, Hero());
    Kill(Faction::Gang, 500, nullptr);
    // Only the first kill pays, and 99.9 is cut to 99, not rounded. The friendly victim still
    // counts as a kill below, so the event and the reward follow different rules.
    EXPECT_EQ(Counters::Experience(), 99);
    EXPECT_EQ(kills, 2);
}

TEST_F(ProfilePlay, ALevelBringsAPointThatBuysHealth) {
    Kill(Faction::Gang, 1100, Hero());
    EXPECT_TRUE(Scenes::FindObject("LevelUp/Effect"));
    game.Wait(2.5s);
    EXPECT_FALSE(Scenes::FindObject("LevelUp/Effect"));
    // The 1100 gained are used up by the level, and the next one asks for a tenth more.
    EXPECT_TRUE(game.Shows("0/1210"));

    Hero().Health.Set(30);
    game.Tap("Hud/LevelUp");
    game.Wait(0.3s);
    game.Tap("Health/Raise");
    game.Tap("Stamina/Raise");
    EXPECT_EQ(Counters::UpgradePoints(), 0);
    EXPECT_EQ(StatsManager::GetStat(StatsList::Stamina), 0);
    // Health was set to 30, so the upgrade has to refill it as well as raise the limit. The single
    // point went there, which left none for stamina.
    EXPECT_EQ(game.PlayerHealth(), 140);

    // The second point of a stat needs level 3.
    Counters::SetUpgradePoints(1);
    game.Tap("Health/Raise");
    EXPECT_EQ(StatsManager::GetStat(StatsList::Health), 1);
}

TEST_F(ProfilePlay, APauseHoldsTheStreetsAndTheSkyAndResumingLetsThemGoOn) {
    const auto snapshot = [] {
        // The sky's angle fills all three components of the first entry, so one list holds both
        // sky and positions.
        std::vector<Vec3> state{Vec3(RenderSettings::Current().Sky->GetFloat("_Rotation"))};
        for (const Ref<HitEntity>& entity : Scenes::FindAll<HitEntity>()) state.push_back(entity->Object().Position());
        return state;
    };
    game.Wait(13s);
    game.Tap("PauseButton");
    game.RunFrames();
    const std::vector<Vec3> paused = snapshot();
    game.Wait(1s);
    // Exact on purpose: the slightest movement fails, and so does an entity that appears or
    // disappears, since the lengths then differ.
    EXPECT_EQ(snapshot(), paused);
    for (const Ref<BaseSoundController>& sound : Scenes::FindAll<BaseSoundController>()) {
        EXPECT_TRUE(!sound->IsInGameSound || sound->Object().Get<AudioSource>()->Volume == 0) << sound->Object().Path();
    }

    game.PressBack();
    game.Wait(1s);
    // One second of running turns the sky by 0.35. Had the paused second counted too, it would be
    // about 0.70.
    EXPECT_NEAR(snapshot().front().x - paused.front().x, 0.35f, 0.02f);
    EXPECT_FALSE(SoundManager::Instance()->GameSoundMuted());
}

TEST_F(ProfilePlay, TheSoundSwitchSilencesTheWorldButNotTheMusicAndBothVolumesAreKept) {
    const auto volumes = [] {
        return std::pair(SoundManager::Instance()->GetSoundValue(), SoundManager::Instance()->GetMusicValue());
    };
    const auto knob = [&] { return game.Find("SoundVolume")->Object().Get<Slider>()->Value(); };
    game.Tap("PauseButton");
    game.SetSlider("MusicVolume", 0.75f);
    // A slider lands only near the value asked for, so later checks compare with what was really
    // set.
    const float music = volumes().second;
    EXPECT_NEAR(music, 0.75f, 0.05f);
    game.Tap("Sound");
    EXPECT_EQ(knob(), 0);
    // The pause mutes the world's sounds too, so the game has to run again before silence can be
    // put down to the switch.
    game.PressBack();
    game.Wait(0.5s);
    for (const auto& source : Scenes::FindAll<BaseSoundController>()) {
        EXPECT_EQ(source->Object().Get<AudioSource>()->Volume, 0) << source->Object().Path();
    }
    EXPECT_EQ(volumes(), std::pair(0.f, music));

    game.Tap("PauseButton");
    game.Tap("Sound");
    EXPECT_EQ(knob(), 0.5f);
    game.RestartInWorld();
    EXPECT_EQ(volumes().first, 0.5f);
    EXPECT_FLOAT_EQ(volumes().second, music);
}
