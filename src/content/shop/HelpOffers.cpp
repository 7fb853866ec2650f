/*
 * Adds one object with the manager of the help offers and gives it a child for each offer, whose
 * message is put together from a short benefit.
 */
#include "content/shop/Rewards.h"
#include "game/progression/ads/HelpfulAds.h"

namespace Content {

namespace {

// The benefit has to complete the sentence: "for more time" becomes "Watch a short ad for more
// time?".
template <class T>
T& AddHelp(SceneObject& offers, std::string name, std::string_view benefit) {
    T& help = offers.AddChild(std::move(name)).Add<T>();
    help.Message = fmt::format("Watch a short ad {}?", benefit);
    return help;
}

// The type also names the child object. Money and FreeMoney pay the same 300 and differ in type
// alone.
void AddPayment(SceneObject& offers, HelpfullAdsType type, int amount, bool inGems) {
    auto& help = AddHelp<MoneyAds>(offers, EnumName(type), fmt::format("for {} {}", amount, inGems ? "gems" : "money"));
    help.AdsType = type;
    help.AddedMoney = amount;
    help.ByGems = inGems;
}

}

void AddHelpOffers(Scene& scene) {
    SceneObject& offers = scene.Add("HelpOffers");
    offers.Add<HelpfullAdsManager>().HelpTimerLength = 120;
    AddHelp<HealingAds>(offers, "Heal", "to patch yourself up");
    AddHelp<SecondBreathAds>(offers, "Stamina", "to catch your breath");
    AddHelp<RepairAds>(offers, "VehicleRepair", "to have your vehicle repaired");
    AddHelp<AmmoAds>(offers, "Ammo", "for more ammunition");
    AddHelp<TimeAds>(offers, "Time", "for more time");
    // The last word takes the question mark from the message, which ends in "Deal?".
    AddHelp<RessurectAds>(offers, "Ressurect", "and the hospital will waive its bill. Deal");
    AddPayment(offers, HelpfullAdsType::Money, 300, false);
    AddPayment(offers, HelpfullAdsType::FreeMoney, 300, false);
    AddPayment(offers, HelpfullAdsType::FreeGems, 5, true);
}

}
