/*
 * Keeps widgets in step with the player's counters. On creation a display subscribes to the
 * counter that its GetInfoType names, then passes the current value through the same handler that
 * later changes use. That handler stores the value and calls the type's own Display, which reads
 * it from InfoValue.
 */
#include "game/ui/widgets/PlayerInfoDisplays.h"

#include "engine/base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Label.h"
#include "game/progression/counters/PlayerInfoManager.h"
#include "game/progression/items/GameItemSupplies.h"
#include "game/progression/stats/LevelManager.h"

namespace Game {

void PlayerInfoDisplayBase::OnCreated() {
    PlayerInfoManager& counters = *PlayerInfoManager::Instance();
    counters.AddOnValueChangedEvent(GetInfoType(), {this, &PlayerInfoDisplayBase::OnChangeValue});
    // Fills the display before the first change is reported.
    OnChangeValue(counters.GetInfoValue(GetInfoType()));
}

void PlayerInfoDisplayBase::OnChangeValue(int newValue) {
    InfoValue = newValue;
    Display();
}

void PlayerIntInfoDisplay::Display() {
    if (TextLink) TextLink->Text = BeforeText + std::to_string(InfoValue);
}

void PlayerExperienceDisplay::Display() {
    const int need = LevelManager::Instance()->ExpForNextLevel;
    if (TextLink) TextLink->Text = fmt::format("{}/{}", InfoValue, Format::WholeOrEmpty(need));
    if (!SliderLink) return;
    // The maximum goes first, so that the new value is not measured against the previous level's
    // range.
    SliderLink->SetMax(static_cast<float>(need));
    SliderLink->SetValue(static_cast<float>(InfoValue));
}

void PlayerVipLevelDisplay::Display() {
    // Without a VIP level the image keeps the sprite it has.
    if (InfoValue <= 0) return;
    const auto isThisLevel = [&](Ref<GameItemBonus> bonus) {
        return bonus->BonusType == BonusTypes::VIP && bonus->BonusValue == InfoValue;
    };
    const auto bonuses = Scenes::FindAll<GameItemBonus>();
    // A value of 2 picks the VIP bonus whose BonusValue is 2; if none matches, the sprite stays.
    if (const auto vip = std::ranges::find_if(bonuses, isThisLevel); vip != bonuses.end()) {
        ImageLink->Sprite = (*vip)->ShopVariables.ItemIcon;
    }
}

}
