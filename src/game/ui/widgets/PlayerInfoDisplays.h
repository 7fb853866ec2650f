#pragma once

#include "game/Game.h"
#include "game/progression/counters/PlayerInfoType.h"

namespace Engine {
class Image;
class Label;
class Slider;
}

namespace Game {

/// Shows one of the player's counters, also those changes that come while it is hidden.
class PlayerInfoDisplayBase : public Component {
public:
    void OnChangeValue(int newValue);

protected:
    void OnCreated() override;

    virtual PlayerInfoType GetInfoType() const = 0;
    virtual void Display() = 0;

    int InfoValue = 0;
};

class PlayerIntInfoDisplay : public PlayerInfoDisplayBase {
public:
    PlayerInfoType InfoType = PlayerInfoType::Money;
    Ref<Label> TextLink;
    std::string BeforeText;

private:
    PlayerInfoType GetInfoType() const override { return InfoType; }
    void Display() override;
};

/// The way to the next level.
class PlayerExperienceDisplay : public PlayerInfoDisplayBase {
public:
    Ref<Slider> SliderLink;
    Ref<Label> TextLink;

private:
    PlayerInfoType GetInfoType() const override { return PlayerInfoType::Experience; }
    void Display() override;
};

/// The shop's icon of the player's VIP level, once there is one.
class PlayerVipLevelDisplay : public PlayerInfoDisplayBase {
public:
    Ref<Image> ImageLink;

private:
    PlayerInfoType GetInfoType() const override { return PlayerInfoType::VipLvL; }
    void Display() override;
};

/// Shown while the player has upgrade points to spend. Its object must begin active.
class LevelUpedButton : public PlayerInfoDisplayBase {
public:
    void Activator(int upgradePoints) { Object().SetActive(upgradePoints > 0); }

private:
    PlayerInfoType GetInfoType() const override { return PlayerInfoType::UpgradePoints; }
    void Display() override { Activator(InfoValue); }
};

}
