#pragma once

#include "game/Game.h"
#include "game/progression/ads/AdsResult.h"

namespace Engine {
class Widget;
}

namespace Game {

enum class ScreenOrientation { Unknown, Portrait, Landscape };

/// Whether the player still sees banners and interstitials. Rewarded ads are always on offer.
namespace AdsProfiler {
bool AdsEnabled();
void SetAdsEnabled(bool enabled);
}

/// The game's way to ads: its static operations do nothing without a controller. As a component it keeps a strip of
/// its scene's screen free for the banner.
class AdsManager : public Component {
public:
    static inline PerRun<bool> BannerEnabled;
    static inline Ref<AdsManager> CurrentInstance;

    Ref<Widget> BannerPanel;     ///< Along the bottom edge.
    Ref<Widget> MainPanel;       ///< The rest, with its pivot at the top.
    bool ActiveOnAwake = false;  ///< Whether this scene wants the banner.

    // An ad that is not ready is not shown, and its callback is not called.
    static bool IsFullscreenReady();
    static void ShowFullscreenAd(AdsCallback callback = {});
    static bool IsRewardReady();
    static void ShowRewardAd(AdsCallback callback);

    static void DropFullscreenCountdown();
    static void PauseByAds(bool pause);
    static void UpdateBanner();

    void ToggleBanner(bool showBanner);
    void EnableBannerInGame();
    void UpdateBannerSize();
    void SetBannerSize(float size);
    void ChangeOrientation(ScreenOrientation orientation);
    ScreenOrientation Orientation() const { return currentOrientation; }

protected:
    void OnCreated() override;
    void OnStarted() override { ToggleBanner(*BannerEnabled); }
    void OnPhysicsStep() override;

private:
    void RequestBanner();

    ScreenOrientation currentOrientation = ScreenOrientation::Unknown;
};

}
