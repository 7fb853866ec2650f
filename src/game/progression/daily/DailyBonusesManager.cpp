/*
 * Opens the reward calendar when the last claim was on another day, and pays the entry whose turn
 * it is. Looking and claiming are separate: tapping a button moves the highlight and the reward
 * lines, while ProceedCurrentBonus pays the entry at currentBonusIndex whatever is selected. That
 * index and the day of the last claim come from the profile, so Init has to run before anything
 * else here. A missed day does not move the index.
 */
#include "game/progression/daily/DailyBonusesManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/text/Label.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/pool/PoolManager.h"
#include "game/core/profile/BaseProfile.h"
#include "game/progression/TimeManager.h"
#include "game/progression/counters/PlayerInfoManager.h"
#include "game/progression/shop/ShopManager.h"

namespace Game {

namespace {
constexpr Vec3 SelectedScale{1.3f, 1.3f, 1};
}

void DailyBonusUIButton::OnClick() {
    DailyBonusesManager::Instance()->SelectBonusUIButton(*this);
}

void DailyBonusesManager::Init() {
    // The exchange sets the flag and returns its old value, so a second call leaves the loaded
    // state alone.
    if (std::exchange(inited, true)) return;
    const int stored = BaseProfile::ResolveValue(currentBonusIndexKey, 0);
    // An index that no longer fits the list starts the round again: with 7 entries, a stored 7
    // becomes 0.
    currentBonusIndex = stored >= 0 && stored < std::ssize(Bonuses) ? stored : 0;
    bonusReceivingTime = BaseProfile::ResolveValue<std::int64_t>(bonusReceivingTimeKey, 0);
}

void DailyBonusesManager::OnStarted() {
    if (SomeBonusAvailable()) ShowBonusesPanel();
}

bool DailyBonusesManager::SomeBonusAvailable() const {
    return TimeManager::AnotherDay(bonusReceivingTime);
}

void DailyBonusesManager::ShowBonusesPanel() {
    m_Panel->SetActive(true);
    GenerateBonusList();
}

void DailyBonusesManager::GenerateBonusList() {
    SceneObject& list = BonusListRect->Content->Object();
    ExtensionMethods::DestroyChildrens(list);
    // The selected button went with the old list, and SelectBonusUIButton would otherwise try to
    // shrink it.
    currentSelected = nullptr;
    for (int day = 0; day < std::ssize(Bonuses); ++day) {
        DailyBonusUIButton& button = *EmptyBonus.Instantiate(list).Get<DailyBonusUIButton>();
        button.BonusID = day;
        button.Caption->Text = fmt::format("Day {}", day + 1);
        // With currentBonusIndex at 2, days 1 and 2 show as received; once the index wraps to 0,
        // none do.
        button.Image->Sprite = day < currentBonusIndex ? Bonuses[day].ReceivedIcon : Bonuses[day].Icon;
    }
    SelectBonusUIButton(BonusButtonByIndex(currentBonusIndex));
}

DailyBonusUIButton& DailyBonusesManager::BonusButtonByIndex(int index) const {
    // Works because GenerateBonusList empties the list and then adds the buttons in day order,
    // making the child index the day index.
    return *BonusListRect->Content->Object().Child(index).Get<DailyBonusUIButton>();
}

void DailyBonusesManager::SelectBonusUIButton(DailyBonusUIButton& button) {
    // Shrinking the old button before enlarging the new one lets the same button be tapped twice
    // and stay enlarged.
    if (currentSelected) currentSelected->Object().SetLocalScale(Vec3(1));
    currentSelected = button;
    button.Object().SetLocalScale(SelectedScale);
    ShowBonusInfo(button.BonusID);
}

void DailyBonusesManager::ShowBonusInfo(int bonusID) {
    const DailyBonus& bonus = Bonuses.at(bonusID);
    const ShopIcons& icons = ShopManager::Instance()->ShopIcons;
    // The text is the key, so two rewards with the same text would share a line. Zero amounts get
    // none: 5 gems and no money show just "Gems: 5".
    OrderedMap<std::string, SpritePtr> lines;
    if (bonus.Gems != 0) lines["Gems: " + std::to_string(bonus.Gems)] = icons.Gems;
    if (bonus.Money != 0) lines["Money: " + std::to_string(bonus.Money)] = icons.Money;
    if (bonus.Item) lines[bonus.Item->ShopVariables.Name] = bonus.Item->ShopVariables.ItemIcon;
    ShowBonusReward(lines);
}

void DailyBonusesManager::ShowBonusReward(const OrderedMap<std::string, SpritePtr>& lines) {
    ClearRewardContainer();
    for (const auto& [text, picture] : lines) {
        BonusInfoPrimitive& line = PoolManager::Instance()->GetFromPool(InfoPrimitivePrefab);
        line.Object().SetParent(ContentContainer, Keep::Local);
        line.Object().SetLocalScale(Vec3(1));
        line.InfoText->Text = text;
        line.IconImage->Sprite = picture;
    }
}

void DailyBonusesManager::ClearRewardContainer() {
    // Looping over a copy keeps the loop valid if returning a line changes the container's
    // children.
    for (const Ref<SceneObject>& line : ContentContainer->CopyChildren()) PoolManager::Instance()->ReturnToPool(line);
}

void DailyBonusesManager::ProceedCurrentBonus() {
    // Tested again at the claim itself, so a second press on the same day pays nothing and merely
    // hides the panel.
    if (SomeBonusAvailable()) {
        // The reward and the record of its claim reach the store together.
        const Settings::Batch batch;
        ProceedBonus(GetTodayBonus());
        // Advances after the payment, since GetTodayBonus reads the index. On the last of 7 days,
        // (6 + 1) % 7 gives 0.
        currentBonusIndex = (currentBonusIndex + 1) % static_cast<int>(Bonuses.size());
        bonusReceivingTime = TimeManager::Today();
        BaseProfile::StoreValue(currentBonusIndex, currentBonusIndexKey);
        BaseProfile::StoreValue(bonusReceivingTime, bonusReceivingTimeKey);
        // Money is stored by itself only after growing by 1000, so a reward of 200 could be
        // missing from the profile while its claim was recorded.
        PlayerInfoManager::Instance()->SaveAllInfoValues();
    }
    HideBonusesPanel();
}

// Neither checks nor records the claim; that is left to the caller.
void DailyBonusesManager::ProceedBonus(const DailyBonus& bonus) {
    PlayerInfoManager::AddMoney(bonus.Money);
    PlayerInfoManager::AddGems(bonus.Gems);
    if (bonus.Item) ShopManager::Instance()->Give(*bonus.Item, false);
}

}
