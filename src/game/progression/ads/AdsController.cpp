/*
 * Loads interstitials, rewarded ads and a banner, and passes each outcome to whoever asked. Two
 * slots pair a loaded ad with its waiting callback: showing stores the callback, and the ad's
 * closing or failure takes it out and schedules a reload. Beside this a periodic check retries
 * loads and rests a kind that keeps failing. The house-ad pause shares the frame update, but works
 * on the global time scale and the sound settings.
 */
#include "game/progression/ads/AdsController.h"

#include "engine/ui/Widget.h"
#include "game/core/MainThreadExecuter.h"
#include "game/core/Singletons.h"
#include "game/core/sound/SoundManager.h"
#include "game/progression/ads/AdsManager.h"
#include "game/progression/ads/OfflineAds.h"

namespace Game {

namespace {

constexpr float FirstCheckDelay = 2.5f;
constexpr float CheckPeriod = 10;
constexpr float ReloadDelay = 3;  // Game time, so a reload waits while the game is paused.
constexpr int FailsToGiveUp = 2;

bool BannerIsWanted() {
    return *AdsManager::BannerEnabled && AdsProfiler::AdsEnabled();
}

}

void AdsController::OnCreated() {
    // A controller from an earlier scene already serves. Its house banner belonged to that scene,
    // so the reference is dropped and looked up again when next needed.
    if (!RegisterAcrossScenes(instance, *this)) {
        instance->offlineAdsBanner = nullptr;
        return;
    }
    // Minus infinity makes the spacing test pass for the first request, however early it comes.
    fullscreen.LastRequestTime = rewarded.LastRequestTime = -Infinity;
    AdsManager::BannerEnabled = InitialyEnableBanner && AdsProfiler::AdsEnabled();
    InitBanner();
    InitFullscreenAds();
    InitRewardedAds();
    NextAssureTime = Time::UnscaledNow() + FirstCheckDelay;
}

void AdsController::OnFrame() {
    KeepPause();
    if (!bannerIsOk) KeepHouseBanner();
    if (Time::UnscaledNow() <= NextAssureTime) return;
    NextAssureTime = Time::UnscaledNow() + CheckPeriod;
    AdsLoadedAssurer();
}

bool AdsController::IsFullscreenReady() const {
    if (!AdsProfiler::AdsEnabled() || !fullscreen.IsSpaced()) return false;
    return onlineAdsAreBlocked || (fullscreen.IsOk && fullscreen.CanShow());
}

bool AdsController::IsRewardReady() const {
    return rewarded.IsSpaced() && rewarded.IsOk && rewarded.CanShow();
}

void AdsController::ShowFullscreenAd(AdsCallback callback) {
    if (!IsFullscreenReady()) return;
    // Restarted ahead of the blocked test, so a request made while the service is out of reach
    // uses up the 60 seconds too.
    DropFullscreenCountdown();
    if (onlineAdsAreBlocked) return;
    fullscreen.Waiting = std::move(callback);
    fullscreen.Ad->Show();
}

void AdsController::ShowRewardAd(AdsCallback callback) {
    if (!IsRewardReady()) return;
    rewarded.LastRequestTime = Time::UnscaledNow();
    rewarded.Waiting = std::move(callback);
    rewarded.Ad->Show();
}

void AdsController::InitFullscreenAds() {
    if (AdsProfiler::AdsEnabled()) Load(fullscreen, fullscreenUnitIdAndroid);
}

void AdsController::LoadFullscreenAd() {
    if (!fullscreen.CanShow()) InitFullscreenAds();
}

void AdsController::LoadRewardedAd() {
    if (!rewarded.CanShow()) InitRewardedAds();
}

void AdsController::Load(Slot& slot, const std::string& unit) {
    // The slot stays empty until the service answers, so CanShow is false in the meantime.
    slot.Ad = nullptr;
    Service->Load(slot.Kind, unit, {this, [this, &slot](std::shared_ptr<FullscreenAd> ad) { OnLoaded(slot, ad); }});
}

void AdsController::OnLoaded(Slot& slot, std::shared_ptr<FullscreenAd> ad) {
    slot.Ad = std::move(ad);
    if (!slot.Ad) {
        ++slot.LoadFails;
        return slot.Answer(AdsResult::Failed);
    }
    slot.LoadFails = 0;
    slot.IsOk = true;
    onlineAdsAreBlocked = false;
    slot.Ad->Closed.Subscribe(this, [this, &slot] { OnEnded(slot, slot.ResultOfClosing); });
    slot.Ad->ShowFailed.Subscribe(this, [this, &slot] { OnEnded(slot, AdsResult::Failed); });
}

void AdsController::OnEnded(Slot& slot, AdsResult result) {
    // The two kinds reload differently. The interstitial's slot is replaced outright after the
    // delay; the rewarded one goes through the main thread and loads only if nothing showable is
    // there by then.
    if (slot.Kind == AdKind::Interstitial) After(ReloadDelay, &AdsController::InitFullscreenAds);
    slot.Answer(result);
    if (slot.Kind == AdKind::Rewarded) MainThreadExecuter::Instance()->Run({this, &AdsController::OnAdsClosedResolver});
}

void AdsController::OnAdsClosedResolver() {
    // OnEnded has already taken the callback out, so this Skipped does not overrule the result it
    // reported.
    rewarded.Answer(AdsResult::Skipped);
    After(ReloadDelay, &AdsController::LoadRewardedAd);
}

void AdsController::AdsLoadedAssurer() {
    if (gamePausedByAds) return;
    // The count rises only in a pass that finds a kind given up. From 0, the first such pass makes
    // it 1 and changes nothing; the second makes it 2 and puts both kinds back in use. Their fail
    // counts restart at 1, not 0, so a single failed load gives a kind up again.
    if ((!fullscreen.IsOk || !rewarded.IsOk) && ++backupLoadFails >= FailsToGiveUp) {
        if (!fullscreen.IsOk && !rewarded.IsOk) onlineAdsAreBlocked = true;
        fullscreen.LoadFails = rewarded.LoadFails = 1;
        fullscreen.IsOk = rewarded.IsOk = true;
    }
    // Comes after the reset above, so a kind just put back has a count of 1 and can be loaded
    // below.
    for (Slot* slot : {&fullscreen, &rewarded}) {
        if (slot->LoadFails >= FailsToGiveUp) slot->IsOk = false;
    }

    if (!AdsProfiler::AdsEnabled()) return;
    if (fullscreen.IsOk) LoadFullscreenAd();
    if (rewarded.IsOk) LoadRewardedAd();
    if (!bannerIsOk) InitBanner();
}

void AdsController::InitBanner() {
    if (!BannerIsWanted()) return;
    bannerView = Service->LoadBanner(bannerUnitIdAndroid);
    bannerView->Loaded.Subscribe(this, &AdsController::OnBannerLoaded);
    bannerView->LoadFailed.Subscribe(this, [this] { bannerIsOk = false; });
}

void AdsController::OnBannerLoaded() {
    // The wish may have changed while the banner was loading, for instance because ads were
    // switched off.
    if (!BannerIsWanted()) ToggleBanner(false);
    bannerIsOk = true;
    if (offlineAdsBanner) offlineAdsBanner->Object().SetActive(false);
}

void AdsController::ToggleBanner(bool show) {
    if (bannerView) bannerView->SetVisible(show);
}

void AdsController::KeepHouseBanner() {
    // Asked anew on each frame while the service's banner is failing, so the house banner follows
    // the wish both ways.
    const bool isWanted = BannerIsWanted();
    if (!offlineAdsBanner && isWanted) FindOfflineAdsBanner();
    if (offlineAdsBanner) offlineAdsBanner->Object().SetActive(isWanted);
}

void AdsController::FindOfflineAdsBanner() {
    const Ref<AdsManager> facade = Scenes::FindCached(AdsManager::CurrentInstance);
    if (!facade || !facade->BannerPanel) return;
    // The search includes inactive objects because the house banner is switched off whenever the
    // service's banner loads.
    offlineAdsBanner = facade->BannerPanel->Object().GetInChildren<OfflineAdsBanner>(Inactive::Include);
}

void AdsController::ShowOfflineFullscreen(AdsCallback callback) {
    const SceneObject& panel = AdsManager::CurrentInstance->MainPanel->Object();
    const auto houseAds = panel.GetAllInChildren<OfflineAdsFullscreen>(Inactive::Include);
    if (!houseAds.empty()) Random::Pick(houseAds)->ShowAd(std::move(callback));
}

void AdsController::PauseByAds(bool pause) {
    // Closing only starts a countdown; KeepPause ends the pause when it runs out.
    if (!pause && gamePausedByAds) unPauseInTime = UnPauseDelay;
    // A repeated pause stops here. Saving again would record the zero scale and the muted sound as
    // the state to return to.
    if (!pause || std::exchange(gamePausedByAds, true)) return;

    externalySetTimeScale = Time::Scale();
    Time::SetScale(0);
    SoundManager& sounds = *SoundManager::Instance();
    musicWasMuted = sounds.MusicMuted();
    soundWasMuted = sounds.GameSoundMuted();
    sounds.SetMusicMuted(true);
    sounds.SetGameSoundMuted(true);
}

void AdsController::KeepPause() {
    if (unPauseInTime > 0 && (unPauseInTime -= Time::UnscaledDelta()) <= 0) {
        gamePausedByAds = false;
        Time::SetScale(externalySetTimeScale);
        if (!musicWasMuted) SoundManager::Instance()->SetMusicMuted(false);
        if (!soundWasMuted) SoundManager::Instance()->SetGameSoundMuted(false);
    }
    // Other code may set the scale during the pause. Its value is kept for the end and the game is
    // stopped again: a 0.5 set meanwhile is what play resumes with.
    if (gamePausedByAds && Time::Scale() > 0) {
        externalySetTimeScale = Time::Scale();
        Time::SetScale(0);
    }
}

}
