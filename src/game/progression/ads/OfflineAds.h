#pragma once

#include "engine/render/Assets.h"
#include "game/progression/ads/AdsManager.h"
#include "game/progression/products/IAPController.h"

namespace Engine {
class Label;
}

// The game's own ads, for when the service has none.
namespace Game {

/// Sets the picture of the image beside it.
class OfflineAdsBanner : public Component {
public:
    SpritePtr Land;
    SpritePtr Port;

    void SetOrientation(ScreenOrientation orientation);

protected:
    void OnActivated() override;
};

/// Covers the paused game, and can be closed after a few seconds.
class OfflineAdsFullscreen : public Component {
public:
    Ref<SceneObject> CloseButton;

    void ShowAd(AdsCallback onClosed);
    void CloseButtonClick();
    virtual void Click() {}

protected:
    void OnFrame() override;

private:
    static inline PerRun<AdsCallback> callback;

    float timeToEnableCoseButton = 0;
};

class ExternalLinkFullscreen : public OfflineAdsFullscreen {
public:
    std::string ExternalLink;

    void Click() override;
};

class InAppFullscreen : public OfflineAdsFullscreen {
public:
    IAPController::Item IAPItem = IAPController::Item::NoAds;
    Ref<Label> PriceOutput;

    void Click() override { IAPController::Buy(IAPItem); }

protected:
    void OnStarted() override;
};

}
