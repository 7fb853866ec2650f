#pragma once

#include <vector>

#include "engine/platform/AdService.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Ads without a network: it switches on pictures that came with the game.
class LocalAdService : public Component, public AdService {
public:
    // Inactive until shown. The screens need a button that calls `Close`.
    Ref<SceneObject> BannerPicture;
    std::vector<Ref<SceneObject>> InterstitialScreens;  ///< In turn: each interstitial loaded takes the next.
    Ref<SceneObject> RewardedScreen;

    bool FailsToLoad = false;
    bool FailsToShow = false;

    std::shared_ptr<BannerAd> LoadBanner(const std::string& unit) override;
    void Load(AdKind kind, const std::string& unit, LoadCompletion completion) override;

    bool IsShowing() const { return showing != nullptr; }
    /// Ends the ad on screen and lets the game go on.
    void Close();

protected:
    void OnFrame() override;

private:
    class Banner;
    class Screen;

    void Present(std::shared_ptr<Screen> ad);

    std::vector<std::function<void()>> answers;
    std::shared_ptr<Screen> showing;
    std::size_t interstitialsLoaded = 0;
};

}
