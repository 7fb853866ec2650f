#pragma once

#include "engine/platform/AdService.h"
#include "game/Game.h"
#include "game/progression/ads/AdsResult.h"

namespace Game {

class OfflineAdsBanner;

/// The one caller of the ad service, for the whole run. It loads ads, spaces them in real time, retries what fails,
/// and lets the house banner stand in for the service's.
class AdsController : public Component {
public:
    static constexpr float UnPauseDelay = 1;  ///< Real seconds from closing a house ad to play.

    Ref<AdService> Service;
    bool InitialyEnableBanner = true;
    std::string bannerUnitIdAndroid;
    std::string fullscreenUnitIdAndroid;
    std::string rewardedUnitIdAndroid;

    static Ref<AdsController> Instance() { return instance; }

    /// Also true while the service is out of reach; a request then shows nothing.
    bool IsFullscreenReady() const;
    bool IsRewardReady() const;
    /// Reports Skipped when the ad is closed.
    void ShowFullscreenAd(AdsCallback callback);
    /// Reports Finished when the ad is closed, however early.
    void ShowRewardAd(AdsCallback callback);
    void DropFullscreenCountdown() { fullscreen.LastRequestTime = Time::UnscaledNow(); }

    /// Replaces the banner, when one is wanted.
    void InitBanner();
    void ToggleBanner(bool show);

    /// One of the scene's own full-screen pictures, at random.
    void ShowOfflineFullscreen(AdsCallback callback);
    /// Stops and silences the game for a house ad.
    void PauseByAds(bool pause);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    /// The state of one kind of full-screen ad.
    struct Slot {
        AdKind Kind;
        float Spacing;  ///< Real seconds between two requests.
        AdsResult ResultOfClosing;
        float LastRequestTime = 0;
        std::shared_ptr<FullscreenAd> Ad;
        AdsCallback Waiting;
        int LoadFails = 1;  ///< Since the last success. At 2 the kind is given up for a while.
        bool IsOk = true;

        bool IsSpaced() const { return Time::UnscaledNow() - LastRequestTime >= Spacing; }
        bool CanShow() const { return Ad && Ad->CanShow(); }
        void Answer(AdsResult result) { std::exchange(Waiting, {})(result); }
    };

    void InitFullscreenAds();
    void InitRewardedAds() { Load(rewarded, rewardedUnitIdAndroid); }
    void LoadFullscreenAd();
    void LoadRewardedAd();
    void Load(Slot& slot, const std::string& unit);
    void OnLoaded(Slot& slot, std::shared_ptr<FullscreenAd> ad);
    void OnEnded(Slot& slot, AdsResult result);
    void OnAdsClosedResolver();
    void AdsLoadedAssurer();

    void OnBannerLoaded();
    void KeepHouseBanner();
    void FindOfflineAdsBanner();
    void KeepPause();

    static inline Ref<AdsController> instance;

    Slot fullscreen{AdKind::Interstitial, 60, AdsResult::Skipped};
    Slot rewarded{AdKind::Rewarded, 30, AdsResult::Finished};
    int backupLoadFails = 0;
    bool onlineAdsAreBlocked = false;
    float NextAssureTime = 0;

    std::shared_ptr<BannerAd> bannerView;
    bool bannerIsOk = true;
    Ref<OfflineAdsBanner> offlineAdsBanner;

    bool gamePausedByAds = false;
    float externalySetTimeScale = 1;
    float unPauseInTime = 0;
    bool soundWasMuted = false;
    bool musicWasMuted = false;
};

}
