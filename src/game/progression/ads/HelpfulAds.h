#pragma once

#include "game/progression/ads/HelpfullAdsManager.h"

// The helps that a watched ad pays for. The shares are fractions of a maximum.
namespace Game {

class HelpfulAds : public Component {
public:
    std::string Message;  ///< The offer's text.

    virtual HelpfullAdsType HelpType() const { return HelpfullAdsType::None; }
    virtual void HelpAccepted() {}
};

class HealingAds : public HelpfulAds {
public:
    float HealProcent = 0.25f;

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Heal; }
    void HelpAccepted() override;
};

class SecondBreathAds : public HelpfulAds {
public:
    float RecoveryProcent = 0.5f;

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Stamina; }
    void HelpAccepted() override;
};

class RepairAds : public HelpfulAds {
public:
    float RepairProcent = 0.5f;

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::VehicleRepair; }
    void HelpAccepted() override;
};

/// Also serves as the free money and the free gems.
class MoneyAds : public HelpfulAds {
public:
    HelpfullAdsType AdsType = HelpfullAdsType::Money;
    int AddedMoney = 300;
    bool ByGems = false;

    HelpfullAdsType HelpType() const override { return AdsType; }
    void HelpAccepted() override;
};

class AmmoAds : public HelpfulAds {
public:
    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Ammo; }
    void HelpAccepted() override;
};

/// More time for the running timed quest.
class TimeAds : public HelpfulAds {
public:
    float ProcentTime = 0.25f;

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Time; }
    void HelpAccepted() override;
};

/// The death sequence itself waives the hospital's bill.
class RessurectAds : public HelpfulAds {
public:
    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Ressurect; }
};

}
