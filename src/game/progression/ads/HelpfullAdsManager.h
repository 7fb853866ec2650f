#pragma once

#include "game/Game.h"
#include "game/progression/ads/AdsResult.h"

namespace Game {

class HelpfulAds;

enum class HelpfullAdsType {
    None,
    Heal,
    Time,
    Stamina,
    VehicleRepair,
    Money,
    Ammo,
    FreeMoney,
    FreeGems,
    Ressurect = 15
};

/// Offers the player a help in return for watching an ad. The helps are its children.
class HelpfullAdsManager : public Component {
public:
    float HelpTimerLength = 120;  ///< Seconds of game time between an answer and the next offer.

    /// None, with a line in the log, in a scene without offers.
    static Ref<HelpfullAdsManager> Instance();
    static bool HasInstance() { return static_cast<bool>(instance); }

    bool IsReady() const;
    Ref<HelpfulAds> GetAdsByType(HelpfullAdsType type) const;
    /// The callback gets true once the help has been applied, and otherwise false. Only an offer that is replaced by
    /// a repeat of its own kind goes unanswered.
    void OfferAssistance(HelpfullAdsType helpType, Engine::Callback<bool> helpCallback = {});
    void SelectionChoosed(bool accepted);

protected:
    void OnCreated() override;

private:
    void Callback(AdsResult result);
    void CallbackResolver(AdsResult result);
    void Answer(bool helped) { std::exchange(lastCallback, {})(helped); }

    static inline Ref<HelpfullAdsManager> instance;

    std::vector<Ref<HelpfulAds>> helps;
    float lastHelpTime = 0;
    Engine::Callback<bool> lastCallback;
    Ref<HelpfulAds> lastHelpfulAds;
};

}
