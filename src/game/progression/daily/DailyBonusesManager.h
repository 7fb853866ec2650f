#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/render/Assets.h"
#include "game/Game.h"

namespace Engine {
class Image;
class Label;
class ScrollView;
}

namespace Game {

class GameItem;

/// One day of the calendar.
struct DailyBonus {
    SpritePtr Icon;
    SpritePtr ReceivedIcon;
    int Money = 0;
    int Gems = 0;
    Ref<GameItem> Item;
};

class DailyBonusUIButton : public Component {
public:
    int BonusID = 0;
    Ref<Engine::Image> Image;
    Ref<Label> Caption;

    void OnClick();
};

/// One line of what a day gives.
class BonusInfoPrimitive : public Component {
public:
    Ref<Image> IconImage;
    Ref<Label> InfoText;
};

/// The calendar of rewards: one claim per calendar day, round and round the list.
class DailyBonusesManager : public Component {
public:
    static constexpr std::string_view currentBonusIndexKey = "BonusIndex";
    static constexpr std::string_view bonusReceivingTimeKey = "BonusReceiving";

    std::vector<DailyBonus> Bonuses;
    Ref<SceneObject> m_Panel;
    Ref<ScrollView> BonusListRect;
    TemplateOf<DailyBonusUIButton> EmptyBonus;
    TemplateOf<BonusInfoPrimitive> InfoPrimitivePrefab;
    Ref<SceneObject> ContentContainer;  ///< Of the reward lines.

    static Ref<DailyBonusesManager> Instance() { return Scenes::FindCached(instance); }

    void Init();
    bool SomeBonusAvailable() const;
    const DailyBonus& GetTodayBonus() const { return Bonuses.at(currentBonusIndex); }

    void ShowBonusesPanel();
    void HideBonusesPanel() { m_Panel->SetActive(false); }
    void SelectBonusUIButton(DailyBonusUIButton& button);
    /// Pays today's bonus unless it has been claimed, and hides the panel.
    void ProceedCurrentBonus();
    static void ProceedBonus(const DailyBonus& bonus);

protected:
    void OnCreated() override { Init(); }
    void OnStarted() override;

private:
    void GenerateBonusList();
    DailyBonusUIButton& BonusButtonByIndex(int index) const;
    void ShowBonusInfo(int bonusID);
    void ShowBonusReward(const OrderedMap<std::string, SpritePtr>& lines);
    void ClearRewardContainer();

    static inline Ref<DailyBonusesManager> instance;

    int currentBonusIndex = 0;            ///< The next to be claimed.
    std::int64_t bonusReceivingTime = 0;  ///< The midnight before the last claim.
    Ref<DailyBonusUIButton> currentSelected;
    bool inited = false;
};

}
