/*
 * Plays the part of an ad network with pictures from the scene. Load requests put their answers in
 * a queue, which OnFrame empties, so no load is answered inside the call that asked for it.
 * Showing a screen suspends the world until Close, and one screen at most shows at a time.
 */
#include "engine/platform/LocalAdService.h"

#include "engine/scene/World.h"

namespace Engine {

class LocalAdService::Banner final : public BannerAd {
public:
    explicit Banner(Ref<SceneObject> picture) : picture(picture) {}
    ~Banner() override { SetVisible(false); }

    void SetVisible(bool visible) override {
        isWanted = visible;
        if (isLoaded && picture) picture->SetActive(visible);
    }

    void Arrive() {
        isLoaded = true;
        SetVisible(isWanted);
        Loaded();
    }

private:
    Ref<SceneObject> picture;
    bool isLoaded = false;
    bool isWanted = true;
};

class LocalAdService::Screen final : public FullscreenAd, public std::enable_shared_from_this<Screen> {
public:
    Screen(LocalAdService& service, Ref<SceneObject> picture) : Picture(picture), service(service) {}

    const Ref<SceneObject> Picture;

    bool CanShow() const override { return !isUsed && service; }
    void Show() override {
        if (!CanShow()) return;
        // Spent even if Present then refuses it, so an ad whose show failed cannot be tried again.
        isUsed = true;
        service->Present(shared_from_this());
    }

private:
    Ref<LocalAdService> service;
    bool isUsed = false;
};

std::shared_ptr<BannerAd> LocalAdService::LoadBanner(const std::string&) {
    const auto banner = std::make_shared<Banner>(BannerPicture);
    answers.push_back([this, pending = std::weak_ptr(banner)] {
        if (const auto kept = pending.lock()) FailsToLoad ? kept->LoadFailed() : kept->Arrive();
    });
    return banner;
}

void LocalAdService::Load(AdKind kind, const std::string&, LoadCompletion completion) {
    Ref<SceneObject> picture = RewardedScreen;
    // With three pictures the fourth interstitial takes the first again. With none, it falls back
    // to the rewarded screen.
    if (kind == AdKind::Interstitial && !InterstitialScreens.empty())
        picture = InterstitialScreens[interstitialsLoaded++ % InterstitialScreens.size()];
    answers.push_back([=, this] { completion(FailsToLoad ? nullptr : std::make_shared<Screen>(*this, picture)); });
}

void LocalAdService::OnFrame() {
    // The queue is emptied first, so answers that a callback adds wait for the next frame and do
    // not disturb the loop.
    for (const auto& answer : std::exchange(answers, {})) Guarded(answer);
}

void LocalAdService::Present(std::shared_ptr<Screen> ad) {
    if (FailsToShow || showing) return answers.push_back([ad] { ad->ShowFailed(); });
    showing = std::move(ad);
    showing->Picture->SetActive(true);
    World::Current().SetSuspended(true);
}

void LocalAdService::Close() {
    // Cleared, and the world resumed, before Closed is raised, so a handler may show the next ad
    // and its suspension holds. The local pointer keeps this ad alive until then.
    const std::shared_ptr<Screen> ad = std::exchange(showing, nullptr);
    if (!ad) return;
    ad->Picture->SetActive(false);
    World::Current().SetSuspended(false);
    ad->Closed();
}

}
