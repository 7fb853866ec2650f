/*
 * Forwards ad requests to the controller, if there is one, and sizes the scene's strip for the
 * banner. The wish for a banner is a shared static flag, worked out from the scene's setting and
 * the stored switch; the controller reads it to decide whether to load a banner or keep it
 * visible. Switching the banner resizes the panels first and then tells the controller.
 */
#include "game/progression/ads/AdsManager.h"

#include "engine/platform/Device.h"
#include "engine/ui/Widget.h"
#include "game/core/ScreenUtils.h"
#include "game/core/profile/BaseProfile.h"
#include "game/progression/ads/AdsController.h"
#include "game/progression/ads/OfflineAds.h"

namespace Game {

namespace {

constexpr std::string_view AdsEnabledKey = "AdsEnabled";
constexpr float BannerMargin = 60;

/// Both in density-independent points.
float BannerHeightFor(float screenHeight) {
    struct Size {
        float ScreenAbove, Banner;
    };
    constexpr Size Tall{720, 90}, Middling{400, 50}, Short{0, 33};
    // The comparisons are strict: a height of 720 gets 50 and 721 gets 90, while 400 or less gets
    // 33.
    if (screenHeight > Tall.ScreenAbove) return Tall.Banner;
    return screenHeight > Middling.ScreenAbove ? Middling.Banner : Short.Banner;
}

Ref<AdsController> Controller() {
    return AdsController::Instance();
}

}

bool AdsProfiler::AdsEnabled() {
    return BaseProfile::ResolveValue(AdsEnabledKey, true);
}
void AdsProfiler::SetAdsEnabled(bool enabled) {
    BaseProfile::StoreValue(enabled, AdsEnabledKey);
}

bool AdsManager::IsFullscreenReady() {
    return Controller() && Controller()->IsFullscreenReady();
}
bool AdsManager::IsRewardReady() {
    return Controller() && Controller()->IsRewardReady();
}

void AdsManager::ShowFullscreenAd(AdsCallback callback) {
    if (Controller()) Controller()->ShowFullscreenAd(std::move(callback));
}

void AdsManager::ShowRewardAd(AdsCallback callback) {
    if (Controller()) Controller()->ShowRewardAd(std::move(callback));
}

void AdsManager::DropFullscreenCountdown() {
    if (Controller()) Controller()->DropFullscreenCountdown();
}

void AdsManager::PauseByAds(bool pause) {
    if (Controller()) Controller()->PauseByAds(pause);
}

void AdsManager::UpdateBanner() {
    if (Controller()) Controller()->ToggleBanner(*BannerEnabled);
}

void AdsManager::OnCreated() {
    CurrentInstance = this;
    RequestBanner();
}

void AdsManager::RequestBanner() {
    // The flag must be set before the call, as InitBanner loads nothing while it is false.
    BannerEnabled = AdsProfiler::AdsEnabled() && ActiveOnAwake;
    if (Controller()) Controller()->InitBanner();
}

void AdsManager::EnableBannerInGame() {
    RequestBanner();
    ToggleBanner(*BannerEnabled);
}

void AdsManager::ToggleBanner(bool showBanner) {
    BannerEnabled = showBanner && AdsProfiler::AdsEnabled();
    if (*BannerEnabled)
        UpdateBannerSize();
    else
        SetBannerSize(0);
    UpdateBanner();
}

void AdsManager::UpdateBannerSize() {
    const float dpxRatio = ScreenUtils::DpxRatio();
    const float height = BannerHeightFor(Device::Current().ScreenSize().y / dpxRatio);
    // Points become pixels, then panel units. With a DpxRatio of 3 and a ScaleRatio of 1.5, a
    // screen 2400 pixels high has 800 points, so the banner takes 90 points, 270 pixels or 180
    // units, and the strip 240 with its margin.
    SetBannerSize(height * dpxRatio / ScreenUtils::ScaleRatio() + BannerMargin);
}

void AdsManager::SetBannerSize(float size) {
    // The main panel gives up exactly what the strip takes, and a size of 0 returns it all.
    MainPanel->SetSizeDelta({0, -size});
    BannerPanel->SetSizeDelta({0, size});
    if (const auto houseBanner = BannerPanel->Object().GetInChildren<OfflineAdsBanner>()) {
        houseBanner->SetOrientation(currentOrientation);
    }
}

void AdsManager::ChangeOrientation(ScreenOrientation orientation) {
    currentOrientation = orientation;
    UpdateBannerSize();
}

void AdsManager::OnPhysicsStep() {
    const Vec2 screen = Device::Current().ScreenSize();
    // A square screen keeps the last orientation. Without the test of the flag, turning the device
    // would open the strip when no banner is wanted.
    if (!*BannerEnabled || screen.x == screen.y) return;
    const auto orientation = screen.x > screen.y ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
    if (orientation != currentOrientation) ChangeOrientation(orientation);
}

}
