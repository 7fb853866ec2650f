/*
 * Plays the game's rewards through its own buttons: the daily calendar, the ads offered as help,
 * and the interstitials and banners of the menu. An offer goes to HelpfullAdsManager, which may
 * ask through the shared yes/no panel; Answer taps a button there, and an ad that has opened runs
 * until CloseAd is tapped. The outcome of an offer made by Offer comes back through a callback
 * into `answers`, while the tests read money, health or stamina to see what was really paid.
 * RewardsPlay builds on the shop's fixture, whereas tests on MenuAdsPlay call StartInMenu
 * themselves.
 */
#include "ShopPlay.h"
#include "content/city/CityPlaces.h"
#include "engine/platform/LocalAdService.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/combat/ammo/JointAmmoContainer.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/core/profile/BaseProfile.h"
#include "game/progression/ads/AdsController.h"
#include "game/progression/ads/AdsManager.h"
#include "game/progression/ads/HelpfullAdsManager.h"
#include "game/progression/daily/DailyBonusesManager.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/ui/UniversalYesNoPanel.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleStatus.h"

using namespace Game;
using testing::ElementsAre;

namespace {

class RewardsPlay : public ShopPlay {
protected:
    static LocalAdService& Service() { return *Scenes::Find<LocalAdService>(); }
    static bool IsAsked() { return UniversalYesNoPanel::Instance()->Content->IsActive(); }

    // The button is taken from the panel and tapped by its object's name, so the answer takes the
    // same way as a player's touch.
    void Answer(bool yes) {
        const UniversalYesNoPanel& dialog = *UniversalYesNoPanel::Instance();
        game.Tap((yes ? dialog.YesButton : dialog.NoButton)->Object().Name);
    }

    // The callback writes the type's name and the outcome, such as "Stamina refused". It captures
    // `this`, so it relies on the fixture still being there when the answer comes.
    void Offer(HelpfullAdsType type) {
        HelpfullAdsManager::Instance()->OfferAssistance(
            type, [this, type](bool helped) { answers.push_back(EnumName(type) + (helped ? " given" : " refused")); });
    }

    // Outcomes in the order in which the callbacks ran.
    std::vector<std::string> answers;
};

using MenuAdsPlay = PlayTest;

}

TEST_F(RewardsPlay, TheCalendarPaysOnceADay) {
    BaseProfile::StoreValue(std::int64_t{0}, "BonusReceiving");
    game.RestartInWorld();
    EXPECT_TRUE(game.Shows("Money: 1500") && game.Shows("Gems: 15"));
    game.Tap("Claim");
    DailyBonusesManager& calendar = *DailyBonusesManager::Instance();
    calendar.ShowBonusesPanel();
    EXPECT_EQ(Scenes::FindAll<DailyBonusUIButton>().size(), 7u);
    // A second claim on the same day must leave the counters at the first day's 1500 and 15.
    game.Tap("Claim");
    EXPECT_EQ(std::pair(Counters::Money(), Counters::Gems()), std::pair(1500, 15));

    // The steps add up: the same day, then a day before the claim, then the day of the claim
    // again. Turning the clock back and forth must not bring the bonus back.
    for (const int days : {0, -1, 1}) {
        game.WallTime += days * WallClock::TicksPerDay;
        game.RestartInWorld();
        EXPECT_FALSE(game.IsShown("Claim")) << days;
    }
    // One day past the claim at last. The first day now shows as received, and the second claim
    // raises the money from 1500 to 2300 and adds a health kit.
    game.WallTime += WallClock::TicksPerDay;
    game.RestartInWorld();
    EXPECT_EQ(Scenes::Find<DailyBonusUIButton>()->Image->Sprite,
              DailyBonusesManager::Instance()->Bonuses[0].ReceivedIcon);
    game.Tap("Claim");
    EXPECT_EQ(Counters::Money(), 2300);
    EXPECT_EQ(game.TextOf("Hud/HealthKit"), "1");
}

TEST_F(RewardsPlay, AnAdSuspendsTheWorldPaysOnceAndStartsTheCooldown) {
    game.Wait(1s);
    game.Tap("FreeMoney");
    Answer(true);
    // Game time is noted once the ad has been accepted; half a minute of waiting must not move it,
    // nor pay anything before the ad is closed.
    const float adBegan = Time::Now();
    game.Wait(30s);
    EXPECT_EQ(Time::Now(), adBegan);
    EXPECT_EQ(Counters::Money(), 0);

    game.Tap("CloseAd");
    game.Wait(2s);
    EXPECT_EQ(Counters::Money(), 300);
    EXPECT_FALSE(game.IsShown("FreeMoney"));
    // During the cooldown an offer is refused at once, without a question, yet its callback still
    // runs.
    Offer(HelpfullAdsType::Stamina);
    EXPECT_FALSE(IsAsked());
    EXPECT_THAT(answers, ElementsAre("Stamina refused"));
}

TEST_F(RewardsPlay, EveryOfferIsAnsweredWhateverBecomesOfItsAd) {
    HelpfullAdsManager::Instance()->HelpTimerLength = 0;
    Offer(HelpfullAdsType::Ressurect);
    Offer(HelpfullAdsType::FreeMoney);
    Offer(HelpfullAdsType::FreeMoney);
    // Set after the question is up and before the yes, so the ad fails once the player has agreed.
    // FreeMoney was offered twice, but one refusal is expected for it.
    Service().FailsToShow = true;
    Answer(true);
    game.Wait(0.2s);
    EXPECT_THAT(answers, ElementsAre("Ressurect refused", "FreeMoney refused"));

    game.FramesPerSecond = 10;
    ASSERT_TRUE(game.RunUntil([] { return HelpfullAdsManager::Instance()->IsReady(); }, 31s));
    Offer(HelpfullAdsType::FreeGems);
    // Another reward ad, with no callback, is started while the question is open. The yes that
    // follows must be answered as a refusal straight away, with no frame run in between, and
    // neither ad may pay.
    AdsManager::ShowRewardAd(nullptr);
    Answer(true);
    EXPECT_EQ(answers.back(), "FreeGems refused");
    EXPECT_EQ(Counters::Money() + Counters::Gems(), 0);
}

TEST_F(RewardsPlay, AHouseAdHoldsTheGameUntilASecondAfterItIsClosed) {
    // Empty until the callback runs, so a callback that did not come would fail the comparison
    // below.
    std::optional<AdsResult> result;
    AdsController::Instance()->ShowOfflineFullscreen([&](AdsResult outcome) { result = outcome; });
    // Changed after the ad was requested: the ad must still hold time at 0 and afterwards give
    // back 0.5, not 1.
    Time::SetScale(0.5f);
    // The close button is absent at 4.8 s and can be tapped at 5.2 s.
    game.Wait(4.8s);
    EXPECT_FALSE(game.IsShown("CloseAd"));
    game.Wait(0.4s);
    game.Tap("CloseAd");
    EXPECT_EQ(result, AdsResult::Skipped);
    EXPECT_EQ(Time::Scale(), 0);
    game.Wait(1.1s);
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(MenuAdsPlay, InterstitialsAreAMinuteApartAndTheBannerStaysInTheMenu) {
    game.FramesPerSecond = 10;
    game.StartInMenu();
    AdsManager::ShowFullscreenAd();
    game.Tap("CloseAd");
    // Together the two waits put the end of the pause between 59 and 60.5 s after closing.
    game.Wait(59s);
    EXPECT_FALSE(AdsManager::IsFullscreenReady());
    game.Wait(1.5s);
    EXPECT_TRUE(AdsManager::IsFullscreenReady());

    EXPECT_TRUE(game.IsShown("Banner"));
    game.Tap("Main/Play");
    ASSERT_TRUE(game.WaitForScene("Game"));
    EXPECT_FALSE(game.IsShown("Banner"));
}

TEST_F(MenuAdsPlay, TheHouseBannerStandsInWhileTheServiceIsDown) {
    game.FramesPerSecond = 10;
    game.StartInMenu();
    LocalAdService& service = *Scenes::Find<LocalAdService>();
    service.FailsToLoad = true;
    AdsController::Instance()->InitBanner();
    // Uses up the reward ad that was already loaded; with loading failing, no other can take its
    // place.
    AdsManager::ShowRewardAd(nullptr);
    game.Tap("CloseAd");
    game.Wait(60s);
    EXPECT_TRUE(game.IsShown("HouseBanner") && !game.IsShown("Banner"));
    EXPECT_FALSE(AdsManager::IsRewardReady());

    service.FailsToLoad = false;
    // The test asks for nothing again: the banner and the reward ad must both return by themselves
    // within 21 s.
    game.Wait(21s);
    EXPECT_TRUE(!game.IsShown("HouseBanner") && game.IsShown("Banner"));
    EXPECT_TRUE(AdsManager::IsRewardReady());
}

TEST_F(RewardsPlay, AnExhaustedHeroIsOfferedHalfHisStamina) {
    Stamina() = 1;
    // No offer is made by the test; the low stamina alone must bring up the question.
    ASSERT_TRUE(game.RunUntil(IsAsked, 1s));
    Answer(true);
    game.Tap("CloseAd");
    game.RunFrames(3);
    EXPECT_NEAR(Stamina(), Hero().stats.stamina.Max / 2, 3);
}

TEST_F(RewardsPlay, AnEmptyGunIsOfferedAStackOfAmmunition) {
    Counters::SetMoney(400);
    Buy(Content::ItemId::Of(WeaponNameList::Glock));
    game.Tap("WeaponSlots/Slot2");
    LeaveShop();
    game.Tap("Hud/Weapon");
    game.Tap("WeaponPanel/Slot2");
    RangedWeapon& gun = *Hero().CurrentWeapon().As<RangedWeapon>();
    // With no reserve and one round in the gun, the first shot leaves it empty and nothing to
    // reload from.
    gun.AmmoContainer->SetAmmoCount(0);
    gun.SetAmmoInCartridgeCount(1);
    Hands::Finger trigger = game.Press("Fire");
    ASSERT_TRUE(game.RunUntil(IsAsked, 3s));
    trigger.Lift();
    Answer(true);
    game.Tap("CloseAd");
    game.RunFrames(3);
    EXPECT_EQ(gun.AmmoCount(), Item(Content::ItemId::Of(AmmoTypes::mm9)).ShopVariables.PerStackAmount);
}

TEST_F(RewardsPlay, AWatchedAdHealsAQuarterAndRepairsTheLastCarByHalf) {
    HelpfullAdsManager::Instance()->HelpTimerLength = 0;
    const auto adReady = [] { return HelpfullAdsManager::Instance()->IsReady(); };
    ASSERT_TRUE(game.RunUntil(adReady, 2s));
    CharacterStat& health = Hero().Health;
    // 30% and the ad's quarter make 55%: with a maximum of 100, 30 becomes 55. The car below goes
    // from 20% to 70% in the same way.
    health.Current = health.Max * 0.3f;
    Offer(HelpfullAdsType::Heal);
    Answer(true);
    game.Tap("CloseAd");
    game.RunFrames(3);
    EXPECT_NEAR(health.Current, health.Max * 0.55f, 1);
    EXPECT_TRUE(game.Shows("25%"));

    PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
    game.PlacePlayerAt(Content::Landmark::StartCar, {2.1f, 0.2f, 0});
    game.Tap("GetInButton");
    ASSERT_TRUE(game.RunUntil([&] { return interactions.inVehicle; }, 4s));
    CharacterStat& body = interactions.LastDrivableVehicle->GetVehicleStatus()->Health;
    body.Current = body.Max * 0.2f;
    game.FramesPerSecond = 10;
    // The second offer has to wait until the manager is ready again, or it would be refused.
    ASSERT_TRUE(game.RunUntil(adReady, 31s));
    Offer(HelpfullAdsType::VehicleRepair);
    Answer(true);
    game.Tap("CloseAd");
    game.RunFrames(3);
    EXPECT_NEAR(body.Current, body.Max * 0.7f, 1);
    EXPECT_THAT(answers, ElementsAre("Heal given", "VehicleRepair given"));
}

TEST_F(RewardsPlay, RefusingTheHospitalsOfferCostsAThousandAndWatchingNothing) {
    game.FramesPerSecond = 20;
    HelpfullAdsManager::Instance()->HelpTimerLength = 0;
    Counters::SetMoney(2500);
    // Refusing comes first and takes 2500 down to 1500; watching then leaves 1500 as it is. That
    // is why both rounds expect the same sum.
    for (const bool watches : {false, true}) {
        Hero().Die();
        ASSERT_TRUE(game.RunUntil(IsAsked, 30s));
        Answer(watches);
        if (watches) game.Tap("CloseAd");
        ASSERT_TRUE(game.RunUntil([] { return !Hero().IsDead() && IsStanding(); }));
        game.Wait(1s);
        EXPECT_EQ(Counters::Money(), 1500) << watches;
    }
}

TEST_F(MenuAdsPlay, FollowingTheMakersPaysOnce) {
    game.StartInMenu();
    Scenes::Active().Find("UI/Canvas/Main/FollowUs")->SetActive(true);  // As in a release that has the addresses.
    game.Wait(0.1s);
    game.Tap("Community");
    game.Tap("News");
    // Two links are tapped, but the reward is paid for one, and the label no longer promises it.
    EXPECT_EQ(PlayerInfoManager::Money(), 2000);
    EXPECT_EQ(game.TextOf("FollowUs/Offer"), "follow us");
}
