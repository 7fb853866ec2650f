#pragma once

#include <memory>
#include <string>

#include "engine/scene/Event.h"

namespace Engine {

/// A strip at the bottom of the screen. It shows once it has loaded, unless hidden, and goes with its last pointer.
class BannerAd {
public:
    Event<> Loaded;
    Event<> LoadFailed;

    virtual ~BannerAd() = default;
    virtual void SetVisible(bool visible) = 0;
};

/// An ad that covers the screen, once. The game is suspended while it shows.
class FullscreenAd {
public:
    Event<> Closed;
    Event<> ShowFailed;

    virtual ~FullscreenAd() = default;
    virtual bool CanShow() const = 0;
    virtual void Show() = 0;
};

enum class AdKind { Interstitial, Rewarded };

/// A source of ads. Every answer comes later, on the main thread.
class AdService {
public:
    /// Gets none when the load has failed.
    using LoadCompletion = Callback<std::shared_ptr<FullscreenAd>>;

    virtual ~AdService() = default;
    virtual std::shared_ptr<BannerAd> LoadBanner(const std::string& unit) = 0;
    virtual void Load(AdKind kind, const std::string& unit, LoadCompletion completion) = 0;
};

}
