/*
 * Starts the progression managers in order and carries out purchases. A purchase runs from Buy
 * through Charge to Give, which writes the ledger, equips the item where that applies, tells the
 * HUD and refreshes the screen. A gift enters at Give and skips the payment. When money is short,
 * OpenExchangePanel works out a gem exchange and keeps it in two fields until Exchange buys it as
 * an item.
 */
#include "game/progression/shop/ShopManager.h"

#include "engine/platform/Settings.h"
#include "engine/ui/text/Label.h"
#include "game/characters/powers/PlayerAbilityManager.h"
#include "game/missions/events/GameEventManager.h"
#include "game/progression/counters/PlayerInfoManager.h"
#include "game/progression/daily/DailyBonusesManager.h"
#include "game/progression/equipment/StuffManager.h"
#include "game/progression/items/GameItemSupplies.h"
#include "game/progression/items/ItemsManager.h"
#include "game/progression/shop/PlayerEquipmentItemDisplay.h"
#include "game/progression/shop/SalesManager.h"
#include "game/progression/shop/dialogs/ShopDialogPanel.h"
#include "game/progression/shop/info/ShopInfoPanelManager.h"

namespace Game {

void ShopManager::Init() {
    if (inited) return;
    // Set before the other managers start, because some, such as SalesManager, reach the shop
    // through Instance() during their own Init.
    instance = this;
    const bool hasScreen = static_cast<bool>(Links.Categories);
    // Init does not wait for the room, which loads over several frames; until then SelectItem has
    // to cope without a PreviewManager.
    if (hasScreen) Start(LoadPreviewRoom());
    ItemsManager::Instance()->Init();
    StuffManager::Instance()->Init();
    PlayerAbilityManager::LoadAbilities();
    PlayerAbilityManager::EnableEbilities();
    if (hasScreen) Links.InfoPanelManager->Init();
    LoadBI();
    if (const Ref<SalesManager> sales = SalesManager::Instance()) sales->Init();
    if (const Ref<DailyBonusesManager> calendar = DailyBonusesManager::Instance()) calendar->Init();
    // Until this is set, OpenBook reloads the ledger from the store at each question, so managers
    // started earlier also get stored amounts.
    inited = true;

    if (!hasScreen) return;
    // Categories already present in the scene are kept.
    if (Links.Categories->ChildCount() == 0) GenerateUI();
    FillShopStuffDictionary();
}

Routine ShopManager::LoadPreviewRoom() {
    const std::shared_ptr<SceneOperation> loading = Scenes::LoadAsync("ShopRoom", LoadMode::Additive);
    while (!loading->IsDone) co_await NextFrame();
}

int ShopManager::PriceOf(const GameItem& item) {
    const auto price = static_cast<float>(item.ShopVariables.price);
    // A price of 250 on a 30 percent sale gives 250 + 30 / -100 * 250 = 175.
    return RoundToInt(price + SalesManager::GetSale(item.ID) / -100 * price);
}

bool ShopManager::ItemAvailableForBuy(const GameItem& item) {
    const ShopVariables& terms = item.ShopVariables;
    if (!BoughtAlredy(item)) {
        // Levels are tested only for an item not yet owned. For an owned one the cap decides:
        // MaxAmount 0 means no cap, and 1 rules out another purchase.
        if (PlayerInfoManager::Level() < terms.playerLvl || PlayerInfoManager::VipLevel() < terms.VipLvl) return false;
    } else if (terms.MaxAmount != 0) {
        if (terms.MaxAmount < 2 || OwnedAmount(item) >= terms.MaxAmount - terms.PerStackAmount) return false;
    }
    return item.CanBeBought();
}

bool ShopManager::EnoughMoneyToBuyItem(const GameItem& item) const {
    return (item.ShopVariables.gemPrice ? PlayerInfoManager::Gems() : PlayerInfoManager::Money()) >= PriceOf(item);
}

bool ShopManager::ItemAvailableForEquip(const GameItem& item) {
    return BoughtAlredy(item) && !item.ShopVariables.InstantEquip && item.CanBeEquiped();
}

void ShopManager::Buy() {
    Buy(*SelectedItem());
}

void ShopManager::Buy(GameItem& item) {
    if (ShowDebug) Log::Info("try buy item {0}", item.Object().Name);
    // The payment and the goods reach the store together.
    const Settings::Batch batch;
    GameEventManager::GameEvent& events = GameEventManager::Instance()->Event;
    Charge(item);
    events.GetShopEvent();
    Give(item, true);
    events.BuyItemEvent(item);
    PlayerInfoManager::Instance()->SaveAllInfoValues();
}

void ShopManager::Charge(const GameItem& item) {
    const int charge = PriceOf(item);
    if (item.ShopVariables.gemPrice) return PlayerInfoManager::AddGems(-charge);
    // Only payments in money are reported to AddSpendMoney; the gem branch has returned by now.
    PlayerInfoManager::AddMoney(-charge);
    PlayerInfoManager::Instance()->AddSpendMoney(-charge);
}

void ShopManager::Give(GameItem& item, bool onBuy) {
    const ShopVariables& terms = item.ShopVariables;
    // A single-copy item that is already owned changes nothing, not even the screen.
    if (terms.MaxAmount == 1 && BoughtAlredy(item)) return;

    const Settings::Batch batch;
    // Added as double, so the sum cannot overflow int. The ledger is written before Equip and
    // OnBuy, so both find the item owned.
    SetBIValue(item.ID, ToInt(static_cast<double>(OwnedAmount(item)) + terms.PerStackAmount), terms.gemPrice);
    if (terms.InstantEquip || StuffManager::Instance()->CanEquipInstantly(item, onBuy)) Equip(item, true);
    item.OnBuy();
    // The amount is read again here, so a change made by OnBuy would be counted.
    PlayerEquipmentItemDisplay::CallEvent(item, OwnedAmount(item));
    SavePlayerInfo();
    UpdateInfo();
}

void ShopManager::Equip() {
    Equip(*SelectedItem(), false);
}

void ShopManager::Equip(GameItem& item, bool equipOnly) {
    StuffManager::Instance()->EquipItem(item, equipOnly);
    UpdateInfo();
}

void ShopManager::OpenExchangePanel() {
    const GameItem& item = *SelectedItem();
    if (item.ShopVariables.gemPrice) return OpenGemsPanel();

    const int missing = PriceOf(item) - PlayerInfoManager::Money();
    // Rounded up to whole gems: 250 missing takes 3 gems and brings 300 money, which leaves the
    // player 50 after the purchase.
    gems = CeilToInt(static_cast<float>(missing) / MoneyPerGem);
    money = gems * MoneyPerGem;
    if (PlayerInfoManager::Gems() < gems) return OpenGemsPanel();

    NeedMoneyText->Text = fmt::format("To buy this product you need {} money more", missing);
    MoneyText->Text = std::to_string(money);
    GemText->Text = std::to_string(gems);
    Links.ExchangePanel->SetActive(true);
}

void ShopManager::Exchange() {
    // Tested again because the balance may have changed since the panel opened, and Buy does not
    // test it.
    if (PlayerInfoManager::Gems() < gems) return OpenGemsPanel();
    ExchangeItem->ShopVariables.price = gems;
    ExchangeItem->BonusValue = money;
    Buy(*ExchangeItem);
}

void ShopManager::CloseExchangePanel() {
    Links.ExchangePanel->SetActive(false);
}
void ShopManager::OpenGemsPanel() {
    ShowDialog(*BuyGemsPanel->Get<ShopDialogPanel>(), SelectedItem());
}

}
