/*
 * Plays through the shop on its real screen: a test sets the purse, selects or buys an item by ID,
 * puts it into a slot and checks purse, loadout, preview room and street. Select is the way in for
 * nearly all of it, and Buy builds on it. Balances are set directly and the wall clock is moved by
 * hand, so that prices, daily sales and recharging can be checked to the unit. Restarting the
 * world separates what the profile keeps from what merely lived in the scene, and references into
 * the old world must not be used after it.
 */
#include "ShopPlay.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/characters/player/StuffHelper.h"
#include "game/characters/powers/BodyArmorManager.h"
#include "game/combat/ammo/AmmoManager.h"
#include "game/combat/ammo/JointAmmoContainer.h"
#include "game/combat/combos/ComboManager.h"
#include "game/core/profile/BaseProfile.h"
#include "game/missions/achievements/Achievement.h"
#include "game/missions/events/GameEventManager.h"
#include "game/missions/quests/Qwest.h"
#include "game/missions/quests/QwestTimerManager.h"
#include "game/progression/equipment/PlayerStoreProfile.h"
#include "game/progression/items/GameItemSkin.h"
#include "game/progression/powerups/GameItemPowerUp.h"
#include "game/progression/shop/SalesManager.h"
#include "game/progression/shop/UIHighlightsManager.h"
#include "game/progression/shop/dialogs/ShopDialogPanel.h"
#include "game/progression/shop/dialogs/SkinDialogPanel.h"
#include "game/progression/shop/preview/PreviewDummy.h"
#include "game/progression/shop/preview/PreviewManager.h"
#include "game/ui/UIGame.h"
#include "game/ui/UniversalYesNoPanel.h"
#include "game/vehicles/DrivableVehicle.h"

using namespace Game;
namespace ItemId = Content::ItemId;

namespace {

using Sales = OrderedMap<int, int>;

constexpr int Sidearm = ItemId::Of(WeaponNameList::Glock);
// Giving the dinner suit also puts on the trilby, which the clothes test relies on.
constexpr int Hoodie = 405, DinnerSuit = 408, Trilby = 503;

// An item without an entry in the shop's list, such as one marked HideInShop, cannot be selected
// there and is left out.
std::vector<Ref<GameItem>> OfferedItems() {
    std::vector<Ref<GameItem>> items;
    for (const auto& [id, item] : ItemsManager::Instance()->Items()) {
        if (ShopManager::Instance()->GetShopItem(id).Entry) items.push_back(item);
    }
    return items;
}

// As text, a whole loadout can be compared before and after a restart without holding on to
// objects of the old world.
std::string StoredLoadout() {
    return OrvanSerializier::JSONSerialize(PlayerStoreProfile::CurrentLoadout());
}
// The component's object must carry a Widget itself; its parents are not searched.
Vec2 MiddleOf(const Component& widget) {
    return widget.Object().Get<Widget>()->ScreenRect().Center();
}

}

// Stamps the sales as drawn just now, before the base class sets up its world. Otherwise a
// discount might be drawn for an item whose full price a test counts on. Tests that want new sales
// move the clock on by a day.
void ShopPlay::SetUp() {
    BaseProfile::StoreValue(game.WallTime, SalesManager::lastSalesUpdateKey);
    WorldPlayTest::SetUp();
}

// Opens the shop if need be, then takes the category and the entry. A failed assertion ends just
// this helper, so a caller goes on with whatever is selected.
void ShopPlay::Select(int id) {
    if (!ShopManager::IsOpen()) {
        game.Tap("Hud/Shop");
        game.Wait(0.3s);
    }
    const auto [category, entry] = Shop().GetShopItem(id);
    if (Shop().activeCategory != category) game.TapAt(MiddleOf(*category));
    // The entry has to be scrolled into the visible part of the list before its position is read,
    // or the tap would land somewhere else.
    entry->ScrollIntoView();
    // An entry that is already current is left alone, because a second tap on it takes a previewed
    // piece of clothing off again.
    if (Shop().currentItem != entry) game.TapAt(MiddleOf(*entry));
    ASSERT_EQ(Shop().currentItem, entry) << id;
}

// The purse must cover the price beforehand: the buy button is not shown when the money falls
// short.
void ShopPlay::Buy(int id) {
    Select(id);
    game.Tap("BuyPanel/Buy");
}

TEST_F(ShopPlay, EveryItemsFlagsSuitItsKind) {
    // The manager keeps one item for an ID. Equal counts show that no item of the scene was
    // dropped or left unregistered.
    EXPECT_EQ(ItemsManager::Instance()->Items().size(), Scenes::FindAll<GameItem>().size());
    for (const auto& [id, item] : ItemsManager::Instance()->Items()) {
        const ShopVariables& terms = item->ShopVariables;
        SCOPED_TRACE(terms.Name);
        // An ID that was taken is replaced by the object's own, which is far larger.
        EXPECT_TRUE(id > 0 && id < 1000);
        // Divisions just group other items, so apart from their ID none of the rules below apply
        // to them.
        if (terms.isDivision) continue;
        // The two flags must differ: a hidden item has no entry, and an item that is not hidden
        // has one.
        EXPECT_NE(terms.HideInShop, static_cast<bool>(Shop().GetShopItem(id).Entry));
        EXPECT_TRUE(terms.HideInShop || (terms.ItemIcon && !terms.Description.empty()));
        // What costs nothing can be had once and must not depend on a hider.
        EXPECT_TRUE(terms.price > 0 || (terms.MaxAmount == 1 && !terms.Hider));

        using enum ItemsTypes;
        // The kinds that stay with the player once bought. They are equipped by hand, everything
        // else takes effect with the purchase. A bonus other than money is not kept in this sense
        // but can still be bought just once.
        const bool isKept =
            std::ranges::count(std::array{Weapon, Clothes, Accessory, Ability, PowerUp, Vehicle}, item->Type);
        const bool isOnce = isKept || (item->Type == Bonus && !item->SameParametrWithOther({BonusTypes::Money}));
        EXPECT_EQ(terms.InstantEquip, !isKept);
        EXPECT_EQ(terms.MaxAmount, isOnce ? 1 : 0);
        EXPECT_FALSE(item->Type == PatronContainer && terms.gemPrice);
    }
}

TEST_F(ShopPlay, EverythingOnOfferCanBeBoughtAndEquippedAndIsKept) {
    Counters::SetMoney(500'000);
    Counters::SetGems(10'000);
    Counters::SetLevel(20);
    // Achievements pay on top of some purchases, which would blur what each one cost.
    GameEventManager::Instance()->activeAchievements.clear();
    std::vector<Ref<GameItem>> items = OfferedItems();
    std::erase(items, &Item(ItemId::Crown));
    // The VIP levels unlock other items, and a changed body could not take on powers.
    std::ranges::stable_partition(items, [](Ref<GameItem> item) { return item->Type == ItemsTypes::Bonus; });
    // A stable partition keeps the order inside both halves. After the two passes bonuses come
    // first, then the other goods, and power-ups last.
    std::ranges::stable_partition(items, [](Ref<GameItem> item) { return item->Type != ItemsTypes::PowerUp; });

    // Takes the first slot that answers. One that is still for sale needs three taps: the first
    // brings up the question, the second confirms it, the third puts the item in. Without a usable
    // slot nothing happens.
    const auto pickSlot = [&] {
        for (const auto& slot : Scenes::FindAll<DialogSlotHelper>()) {
            if (!slot->Button->Interactable) continue;
            if (slot->BuyFirst) {
                game.TapAt(MiddleOf(*slot));
                game.TapAt(MiddleOf(*UniversalYesNoPanel::Instance()->YesButton));
            }
            return game.TapAt(MiddleOf(*slot));
        }
    };
    std::vector<int> owned;
    for (const Ref<GameItem>& item : items) {
        const ShopVariables& terms = item->ShopVariables;
        SCOPED_TRACE(terms.Name);
        // Looks the balance up anew at each call, in the currency the item is priced in, so that
        // one comparison serves gems and money.
        const auto purse = [&] { return terms.gemPrice ? Counters::Gems() : Counters::Money(); };
        const int before = purse();
        // A free item becomes the player's by being selected; there is no purchase to make, and
        // the purse must stay as it was.
        terms.price == 0 ? Select(item->ID) : Buy(item->ID);
        EXPECT_EQ(purse(), before - terms.price);
        owned.push_back(item->ID);
        if (terms.InstantEquip) continue;

        // The purchase may already have equipped the item or opened the slot dialog. Tapping Equip
        // in those cases would hit nothing or undo it.
        if (!IsEquipped(item->ID) && !game.IsShown("DialogBackdrop")) game.Tap("Equip");
        pickSlot();
        EXPECT_TRUE(IsEquipped(item->ID));
    }
    LeaveShop();
    game.Wait(1s);

    // Taken after the shop has closed and a second has passed, so that the comparison after the
    // restart starts from a settled state.
    const std::string loadout = StoredLoadout();
    const int money = Counters::Money(), gems = Counters::Gems();
    game.RestartInWorld();
    for (const int id : owned) EXPECT_TRUE(Shop().BoughtAlredy(id)) << id;
    EXPECT_EQ(StoredLoadout(), loadout);
    EXPECT_EQ(std::pair(Counters::Money(), Counters::Gems()), std::pair(money, gems));
    EXPECT_EQ(Counters::VipLevel(), 10);
}

TEST_F(ShopPlay, LevelsVipLevelsAndHidersLockItems) {
    const auto badge = [] { return Scenes::FindObject("UI/Canvas/Game/Hud/Vip")->Get<Image>()->Sprite; };
    // Remembered before anything is bought. It differs from the icon of VIP 1, so a later match
    // with that icon proves a change.
    const SpritePtr noBadge = badge();
    Counters::SetMoney(100'000);
    Counters::SetGems(1000);
    for (const int id : {ItemId::Of(WeaponNameList::RPG), ItemId::Crown, DinnerSuit}) {
        Select(id);
        EXPECT_TRUE(game.IsShown("Locked")) << id;
        // A locked item offers neither a price nor a way to equip it, even with a purse that could
        // pay.
        EXPECT_FALSE(game.IsShown("BuyPanel") || game.IsShown("Equip")) << id;
    }
    // The dinner suit was selected last, so the button leads to the level that unlocks it. Buying
    // that level is enough to put the suit on sale.
    game.Tap("ToVip");
    const GameItem& vip = *Shop().currentItem->GameItem;
    EXPECT_EQ(vip.ShopVariables.Name, "VIP 1");
    EXPECT_NE(noBadge, vip.ShopVariables.ItemIcon);
    game.Tap("BuyPanel/Buy");
    Select(DinnerSuit);
    EXPECT_TRUE(game.CanTap("BuyPanel/Buy"));

    LeaveShop();
    EXPECT_TRUE(game.IsShown("Hud/Vip"));
    EXPECT_EQ(badge(), vip.ShopVariables.ItemIcon);
    // The item behind the reference goes with the old world. Its ID is copied out first and the
    // item looked up afresh after the restart.
    const int vipId = vip.ID;
    game.RestartInWorld();
    EXPECT_EQ(badge(), Item(vipId).ShopVariables.ItemIcon);
}

TEST_F(ShopPlay, TheLastHintOfAFirstGameLeadsIntoTheShop) {
    BaseProfile::SetSkipTraining(false);
    // With the earlier hints marked as done, the restart goes straight to the last one.
    BaseProfile::StoreArray(std::vector<std::string>{"Move", "Look", "Jump", "Fire"}, "CompletedTrainingsArray");
    game.RestartInWorld();
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("free in the shop"); }));

    game.TapAt(game.Find("Hud/Shop")->ScreenRect().Center());
    game.Wait(0.5s);
    EXPECT_TRUE(ShopManager::IsOpen());
    // The shop holds the time still. The hint that ends with the same tap must not set it running
    // again.
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(ShopPlay, GemsMakeUpForMissingMoney) {
    Counters::SetMoney(120);
    Counters::SetGems(2);
    Select(Sidearm);
    game.Tap("TopUp");
    EXPECT_TRUE(game.IsShown("GemPacks"));
    game.Tap("Packs/Slot0");
    game.Tap("GemPacks/Close");
    // Two gems are too few for the exchange, so the packs are offered instead. Tapping one and
    // closing the panel leaves the balance alone.
    EXPECT_EQ(Counters::Gems(), 2);

    Counters::SetGems(3);
    game.Tap("TopUp");
    // The weapon costs 400, so 120 leaves 280 missing. At 100 for a gem that takes 3 gems, which
    // give 300: 120 + 300 = 420, and 20 are left after the purchase.
    EXPECT_EQ(game.TextOf("Need"), "To buy this product you need 280 money more");
    EXPECT_EQ(game.TextOf("Give") + " for " + game.TextOf("Get"), "3 for 300");
    game.Tap("Confirm");
    EXPECT_EQ(std::pair(Counters::Money(), Counters::Gems()), std::pair(420, 0));
    game.Tap("BuyPanel/Buy");
    EXPECT_EQ(Counters::Money(), 20);
}

// The slot a weapon is put into in the shop is called the same in the weapon panel of the street.
TEST_F(ShopPlay, EachWeaponSlotGoesByOneNameInTheShopAndInTheWeaponPanel) {
    Counters::SetMoney(1000);
    Buy(Sidearm);
    std::vector<std::string> inShop;
    // Read while the slot dialog is open, since the captions are compared only after the shop has
    // been left. Slots count from 1, the list from 0.
    for (int slot = 1; slot <= 5; ++slot)
        inShop.push_back(game.TextOf(fmt::format("WeaponSlots/Slot{}/Caption", slot)));
    game.Tap("WeaponSlots/Slot2");
    LeaveShop();
    game.Tap("Hud/Weapon");
    for (int slot = 1; slot <= 5; ++slot) {
        EXPECT_EQ(game.TextOf(fmt::format("WeaponPanel/Slot{}/Text", slot)), inShop[slot - 1]) << slot;
    }
}

TEST_F(ShopPlay, AWeaponGoesIntoAFittingSlotAndALockedOneIsSoldForGems) {
    Counters::SetMoney(1000);
    Counters::SetGems(25);
    Buy(Sidearm);
    for (int slot = 1; slot <= 5; ++slot) {
        // Two slots fit this weapon. Slot 5 is still locked, yet it answers, because a tap on it
        // leads to the offer to buy it.
        EXPECT_EQ(game.CanTap(fmt::format("WeaponSlots/Slot{}", slot)), slot == 2 || slot == 5) << slot;
    }
    game.Tap("WeaponSlots/Slot5");
    EXPECT_TRUE(game.Shows("Buy slot?"));
    game.TapAt(MiddleOf(*UniversalYesNoPanel::Instance()->YesButton));
    // The slot costs exactly the 25 gems. Buying it does not yet fill it, which takes the second
    // tap.
    EXPECT_EQ(Counters::Gems(), 0);
    EXPECT_FALSE(IsEquipped(Sidearm));
    game.Tap("WeaponSlots/Slot5");
    EXPECT_FALSE(StuffManager::Instance()->WeaponSlotIsEmpty(5));
    EXPECT_EQ(Time::Scale(), 0);

    // Neither the first stack nor rounds picked up in the street are lost to a purchase.
    const auto reserve = [] { return AmmoManager::Instance()->GetContainer(AmmoTypes::mm9)->GetAmmoCount(); };
    // Counted in stacks: one is there from the start and one is bought, which makes 2; one is
    // picked up and one more bought, which makes 4. A purchase that overwrote the reserve would
    // fall short.
    const int stack = Item(ItemId::Of(AmmoTypes::mm9)).ShopVariables.PerStackAmount;
    game.Tap("ToAmmo");
    game.Tap("BuyPanel/Buy");
    EXPECT_EQ(reserve(), 2 * stack);
    AmmoManager::Instance()->AddAmmo(AmmoTypes::mm9);
    game.Tap("BuyPanel/Buy");
    EXPECT_EQ(reserve(), 4 * stack);

    game.RestartInWorld();
    EXPECT_FALSE(StuffManager::Instance()->WeaponSlotIsEmpty(5));
}

TEST_F(ShopPlay, ClothesShowOnBodyAndRagdollAndDisplaceOnlyWhatTheyCover) {
    // Checks the living body and the ragdoll alike, since the hero changes from one to the other
    // and must not change clothes with it. Exactly one child at the hat's place means that the
    // earlier hat was removed, not covered.
    const auto expectWearing = [](int top, int hat) {
        const PlayerManager& players = *PlayerManager::Instance();
        for (const Ref<StuffHelper>& body : {players.DefaultStuffHelper, players.DefaultRagdollStuffHelper}) {
            EXPECT_EQ(body->SlotRenderers.BodyRenderer->Mesh, dynamic_cast<GameItemClothes&>(Item(top)).SkinMesh);
            EXPECT_FALSE(body->SlotRenderers.ArmsRenderer->Object().IsActiveSelf());
            ASSERT_EQ(body->HatPlaceholder->ChildCount(), 1);
            EXPECT_THAT(body->HatPlaceholder->Child(0).Name, testing::StartsWith(Item(hat).ShopVariables.Name));
        }
    };
    Counters::SetMoney(5000);
    // Handed over without the shop, so no money is involved. The cap bought next displaces the
    // trilby and leaves the suit on.
    Shop().Give(Item(DinnerSuit));
    expectWearing(DinnerSuit, Trilby);
    Buy(ItemId::Cap);
    game.RestartInWorld();
    expectWearing(DinnerSuit, ItemId::Cap);

    Buy(ItemId::BomberJacket);
    expectWearing(ItemId::BomberJacket, ItemId::Cap);
    const SlotRenderer& parts = PlayerManager::Instance()->DefaultStuffHelper->SlotRenderers;
    // The suit covered these parts and the jacket does not, so they have to be switched on again.
    EXPECT_TRUE(parts.ForearmsRenderer->Object().IsActiveSelf() && parts.ThighsRenderer->Object().IsActiveSelf());

    // The outfit dialog only shows what is worn where.
    Shop().OpenDialogPanel(Item(ItemId::BomberJacket));
    ASSERT_TRUE(game.IsShown("Outfit"));
    const std::map<SkinSlot, int> worn{{SkinSlot::Hat, ItemId::Cap}, {SkinSlot::Body, ItemId::BomberJacket}};
    // Counts the slots that were really compared. Without it the loop would pass if the dialog
    // held no slot for the hat or the body.
    int shown = 0;
    for (const Ref<DialogSkinSlotHelper>& slot : Scenes::FindAll<DialogSkinSlotHelper>()) {
        EXPECT_FALSE(slot->Button->Interactable);
        const auto wears = worn.find(slot->SlotType);
        if (slot->SlotType == SkinSlot::Glass) {
            EXPECT_FALSE(slot->ItemIcon->Object().IsActive());
        }
        if (wears == worn.end()) continue;
        ++shown;
        EXPECT_TRUE(slot->ItemIcon->Object().IsActive());
        EXPECT_EQ(slot->ItemIcon->Sprite, Item(wears->second).ShopVariables.ItemIcon);
    }
    EXPECT_EQ(shown, 2);
}

TEST_F(ShopPlay, TheRoomReplacesTheCityAndPreviewsWithoutDressingThePlayer) {
    Select(Hoodie);
    PreviewManager& room = *PreviewManager::Instance();
    EXPECT_TRUE(room.PreviewCamera->IsLive());
    EXPECT_FALSE(View().RenderCamera->IsLive());
    // The choice goes into the room's own loadout, while the player's stays untouched until
    // something is bought and equipped.
    EXPECT_EQ(room.PreviewLoadout.SkinIn(SkinSlot::Body), Hoodie);
    EXPECT_FALSE(IsEquipped(Hoodie));
    const auto cover = [] { return Shop().Links.Background->Tint.A; };
    // The cover first has to be seen nearly opaque and then gone. Looking at the end alone would
    // not show that the change of cameras was hidden.
    EXPECT_TRUE(game.RunUntil([&] { return cover() > 0.9f; }, 1s));
    game.Wait(2s);
    EXPECT_LT(cover(), 0.01f);
    // A second tap on the chosen entry takes the piece off, and 0 stands for an empty slot.
    game.Tap("Content/Hoodie");
    EXPECT_EQ(room.PreviewLoadout.SkinIn(SkinSlot::Body), 0);
    Shop().JumpTo(Shop().GetShopItem(ItemId::BomberJacket));
    EXPECT_EQ(room.PreviewLoadout.SkinIn(SkinSlot::Body), ItemId::BomberJacket) << "the first of its category";

    // An average over ten frames. The angle between two rotations is the shorter way round, so a
    // very fast spin would read too low.
    const auto turnPerFrame = [&] {
        const Quat before = room.PreviewDummy->Rotation();
        game.RunFrames(10);
        return Angle(before, room.PreviewDummy->Rotation()) / 10;
    };
    game.Drag("Turn", {300, 0});
    EXPECT_GT(turnPerFrame(), 2);
    game.Wait(2s);
    // The swing from the drag has died down after two seconds, and the slow turn of the idle room
    // is left.
    EXPECT_NEAR(turnPerFrame(), 0.1f, 0.02f);

    LeaveShop();
    EXPECT_TRUE(View().RenderCamera->IsLive());
    ExpectNormalControl();
}

// The turntable takes a vehicle all the way round, so it must fit between the list and its card at every turn.
TEST_F(ShopPlay, EveryVehicleStandsWholeBetweenTheListAndItsCardAllRoundTheTurntable) {
    // One step is 15 degrees, so turn 6 stands for a quarter of the way round.
    constexpr int Turns = 24;
    constexpr int FirstVehicle = 701, LastVehicle = 712;  // The robot after them has a stand of its own.
    for (int id = FirstVehicle; id <= LastVehicle; ++id) {
        SCOPED_TRACE(Item(id).ShopVariables.Name);
        Select(id);
        game.Wait(2.5s);
        const PreviewManager& room = *PreviewManager::Instance();
        const SceneObject& stand = *room.ItemPositionsToTransforms.at(PreviewItemPositions::Garage);
        const Rect gap = game.Find("ShopScreen/Turn")->ScreenRect();
        // The showpiece stands on the disc, which it joined last.
        ASSERT_GT(stand.ChildCount(), 1);
        const SceneObject& showpiece = *stand.Children().back();
        // Begins inside out, so that the first point sets both corners.
        Vec2 low{Infinity, Infinity}, high{-Infinity, -Infinity};
        for (const Ref<MeshRenderer>& part : showpiece.GetAllInChildren<MeshRenderer>()) {
            for (const Vertex& vertex : part->Mesh->Vertices) {
                // Each vertex is taken into the stand's own space, turned about its upright axis
                // and brought back into the world. That gives every position of the turntable
                // without waiting for it to move.
                const Vec3 onStand = stand.InverseTransformPoint(part->Object().TransformPoint(vertex.Position));
                for (int turn = 0; turn < Turns; ++turn) {
                    const Quat round = AngleAxis(360.f * static_cast<float>(turn) / Turns, Axis::Up);
                    const Vec2 point(room.PreviewCamera->WorldToScreenPoint(stand.TransformPoint(round * onStand)));
                    low = glm::min(low, point);
                    high = glm::max(high, point);
                }
            }
        }
        // Without this check an empty stand would pass: the corners would still be infinite, and
        // each of the four comparisons below would hold.
        ASSERT_LT(low.x, high.x) << "nothing on the turntable";
        EXPECT_GE(low.x, gap.Min.x);
        EXPECT_LE(high.x, gap.Max.x);
        EXPECT_GE(low.y, gap.Min.y);
        EXPECT_LE(high.y, gap.Max.y);
    }
}

TEST_F(ShopPlay, TheDummysLeftHandReachesForRiflesOnly) {
    using enum WeaponNameList;
    for (const WeaponNameList gun : {Ak74, M4A1, Shotgun, Minigun, Magnum}) {
        Select(ItemId::Of(gun));
        game.Wait(1s);
        // The shotgun and the minigun are in the list to show that a long weapon alone does not
        // make the left hand reach.
        EXPECT_EQ(Scenes::Find<PreviewIKHandler>()->DoIKAnimation, gun == Ak74 || gun == M4A1) << EnumName(gun);
    }
}

TEST_F(ShopPlay, ARoomThatArrivesLateShowsWhatIsSelected) {
    // The room is really gone when the item is selected, so the choice has to be remembered by the
    // shop and handed over when the room appears.
    Scenes::Unload("ShopRoom");
    game.RunFrames(2);
    Select(Hoodie);
    Scenes::Load("ShopRoom", LoadMode::Additive);
    game.RunFrames(2);
    EXPECT_TRUE(PreviewManager::Instance()->PreviewCamera->IsLive());
    EXPECT_EQ(PreviewManager::Instance()->PreviewLoadout.SkinIn(SkinSlot::Body), Hoodie);
}

// Whether a new day's sales are drawn, and from how many items, must not move what the world's rules draw next.
TEST_F(ShopPlay, DrawingANewDaysSalesLeavesTheWorldsDrawsAsTheyWere) {
    // Stamps the bonus with the current time in both runs, so that after the clock has moved the
    // sales are the one thing that differs. The restart puts the random numbers back to the same
    // beginning.
    const auto nextRuleDraw = [&] {
        BaseProfile::StoreValue(game.WallTime, "BonusReceiving");
        game.RestartInWorld();
        return Random::Value();
    };
    const float sameDay = nextRuleDraw();
    const Sales before = BaseProfile::GetValue<Sales>(SalesManager::currentSalesKey);
    game.WallTime += WallClock::TicksPerDay;
    const float nextDay = nextRuleDraw();
    // If no new sales had been drawn, the equal numbers below would prove nothing.
    ASSERT_NE(BaseProfile::GetValue<Sales>(SalesManager::currentSalesKey), before);
    EXPECT_EQ(nextDay, sameDay);
}

TEST_F(ShopPlay, SalesHoldForADayAndOnePriceIsShownTestedAndCharged) {
    const auto sales = [] { return BaseProfile::GetValue<Sales>(SalesManager::currentSalesKey); };
    // A day after the stamp from SetUp the sales are due again. The restart on the same day that
    // follows must keep them.
    game.WallTime += WallClock::TicksPerDay;
    game.RestartInWorld();
    const Sales first = sales();
    ASSERT_EQ(first.size(), 2u);
    for (const auto& [id, percent] : first) EXPECT_TRUE(Shop().GetShopItem(id).Entry) << id;
    game.RestartInWorld();
    EXPECT_EQ(sales(), first);

    BaseProfile::StoreValue(Sales{{Hoodie, 10}}, SalesManager::currentSalesKey);
    BaseProfile::StoreValue(game.WallTime, "BonusReceiving");
    game.RestartInWorld();
    // The price is set after the restart, on the item now in use. Ten per cent off 55 is 49.5,
    // shown as 50: 49 is not enough, and 51 leaves 1. Cutting the fraction in just one of the
    // places would break one of these checks.
    Item(Hoodie).ShopVariables.price = 55;
    Counters::SetMoney(49);
    Select(Hoodie);
    EXPECT_TRUE(game.IsShown("Hoodie/Sale"));
    EXPECT_EQ(game.TextOf("Price"), "50");
    EXPECT_FALSE(game.IsShown("BuyPanel/Buy"));
    Counters::SetMoney(51);
    game.Tap("Content/Hoodie");
    EXPECT_EQ(game.TextOf("Hoodie/Tag"), "50");
    game.Tap("BuyPanel/Buy");
    EXPECT_EQ(Counters::Money(), 1);
    EXPECT_EQ(game.TextOf("Hoodie/Tag"), "EQUIPPED");
}

TEST_F(ShopPlay, ThePowerThatIsPutInASlotGetsItsButton) {
    Counters::SetMoney(1000);
    EXPECT_FALSE(game.IsShown("Fly"));
    Buy(ItemId::Flight);
    game.Tap("Equip");
    // Flight is an active power, so the passive slots must refuse it.
    EXPECT_FALSE(game.CanTap("Passive/Slot0"));
    game.Tap("Active/Slot1");
    LeaveShop();
    game.RestartInWorld();
    game.Tap("Fly");
    EXPECT_TRUE(game.RunUntil([] { return Hero().IsFlying(); }, 2s));
}

// Flight is let go of with the same button that starts it, and the drop from 60 m would kill a hero of the first
// level; the landing that he comes down on unhurt is to be had with flight, at no further price.
TEST_F(ShopPlay, AHeroWhoCanJustAffordFlightAlsoTakesTheLandingAndLetsGoHighUpUnhurt) {
    // The purse holds the price of flight and nothing more, so the landing can be equipped below
    // only if it is free.
    Counters::SetMoney(Item(ItemId::Flight).ShopVariables.price);
    Buy(ItemId::Flight);
    game.Tap("Equip");
    game.Tap("Active/Slot1");
    Select(ItemId::SuperLanding);
    game.Tap("Equip");
    game.Tap("Passive/Slot0");
    LeaveShop();
    game.Wait(1s);

    game.Tap("Fly");
    ASSERT_TRUE(game.RunUntil([] { return Hero().IsFlying(); }, 2s));
    Hero().Object().Translate({0, 60, 0});
    game.Wait(0.5s);
    game.Tap("Fly");
    EXPECT_TRUE(game.RunUntil([] { return !Hero().IsFlying(); }, 1s));
    ASSERT_TRUE(game.RunUntil(IsStanding, 8s));
    EXPECT_EQ(game.PlayerHealth(), Hero().Health.Max);
}

// The brute's minute is counted down where neither a combo, a quest's timer, the stars nor an achievement cover it,
// nor it them, and it keeps to the side of the controls and the middle of the screen.
TEST_F(ShopPlay, TheBrutesTimerStandsClearOfEveryOtherReadout) {
    TurnIntoTheBrute(1s);
    game.Wait(2.5s);
    ASSERT_TRUE(game.IsShown("PowerUps/Timer"));
    ComboManager::Instance()->UpdateComboMeter(3, "Fists", false);
    // The quest lives on the stack, so the countdown is ended before the test returns.
    Qwest quest;
    QwestTimerManager::Instance()->StartCountdown(60, quest);
    const auto menace =
        std::ranges::find(GameEventManager::Instance()->allAchievements, "Menace", &Achievement::achievementName);
    ASSERT_NE(menace, GameEventManager::Instance()->allAchievements.end());
    (*menace)->AchievComplite();
    game.Tap("Collect");
    game.Wait(0.1s);

    // Three shapes of screen, from 4:3 to wider than 2:1, since the readouts are laid out anew for
    // each.
    for (const auto& [width, height] : {std::pair{1280, 720}, {2340, 1080}, {1024, 768}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        game.Resize(width, height);
        const Vec2 screen{static_cast<float>(width), static_cast<float>(height)};
        const Rect timer = game.Find("PowerUps")->ScreenRect();
        EXPECT_FALSE(timer.Intersects(Rect::FromCenter(screen / 2.f, screen * 0.4f))) << "it covers the middle";
        for (const char* readout : {"Police", "ComboMeter", "QuestTimer", "Achievement"}) {
            // A readout that is not shown could not be covered, so its presence is asserted before
            // the rectangles are compared.
            ASSERT_TRUE(game.IsShown(readout)) << readout;
            EXPECT_FALSE(timer.Intersects(game.Find(readout)->ScreenRect())) << "it covers " << readout;
        }
        for (const Ref<Button>& control : UIGame::Instance()->Object().GetAllInChildren<Button>()) {
            const bool own = control->Object().IsUnder(game.Find("PowerUps")->Object());
            // Leaves out the buttons of the power-ups themselves and those that are not on the
            // screen, whose rectangles may lie anywhere.
            if (own || !control->Object().IsActive() || !game.IsShown(control->Object().Name)) continue;
            EXPECT_FALSE(timer.Intersects(control->Object().Get<Widget>()->ScreenRect()))
                << "it covers " << control->Object().Name;
        }
    }
    QwestTimerManager::Instance()->EndCountdown();
}

TEST_F(ShopPlay, TheBruteLastsAMinuteOutsideTheShopAndThenRecharges) {
    const auto isBrute = [] { return !PlayerManager::Instance()->PlayerIsDefault(); };
    game.FramesPerSecond = 20;
    TurnIntoTheBrute(5s);
    game.Wait(10.5s);
    // 60 - 10.5 leaves 49.5, shown in whole seconds as 49. After 58.5 seconds he is still the
    // brute, after 63 he no longer is.
    EXPECT_EQ(game.TextOf("PowerUps/Timer"), "49");
    game.Wait(48s);
    EXPECT_TRUE(isBrute());
    game.Wait(4.5s);
    EXPECT_FALSE(isBrute() || game.IsShown("PowerUps/Timer"));

    Select(ItemId::Brute);
    EXPECT_FALSE(game.IsShown("Equip"));
    // Recharging goes by the wall clock, not by the time played, so it is moved on by ten minutes
    // without running the game.
    game.WallTime += 600 * WallClock::TicksPerSecond;
    game.Tap("Content/Brute serum");
    game.Tap("Equip");
    LeaveShop();
    game.Wait(1s);
    EXPECT_TRUE(isBrute());
}

TEST_F(ShopPlay, ConsumablesAreSpentOnlyWhenTheyHelp) {
    Counters::SetMoney(5000);
    // With no kit in the bag the button leads into the shop, with the kit already selected.
    game.Tap("Hud/HealthKit");
    game.Wait(0.3s);
    ASSERT_EQ(Shop().currentItem->GameItem->ID, ItemId::HealthKit);
    for (const int id : {ItemId::HealthKit, ItemId::HealthKit, ItemId::BodyArmor, ItemId::BodyArmor}) Buy(id);
    LeaveShop();
    Select(ItemId::HealthKit);
    LeaveShop();
    game.Wait(0.3s);
    // One of the two armours is worn and one is left in the bag. Coming back to the shop and
    // leaving it again must not use up another.
    EXPECT_EQ(game.TextOf("Hud/BodyArmor"), "1");

    // At full health the tap spends nothing; at 10 it spends one kit and fills the health up.
    game.Tap("Hud/HealthKit");
    EXPECT_EQ(game.TextOf("Hud/HealthKit"), "2");
    Hero().Health.Set(10);
    game.Tap("Hud/HealthKit");
    EXPECT_EQ(game.TextOf("Hud/HealthKit"), "1");
    EXPECT_EQ(game.PlayerHealth(), Hero().Health.Max);

    // Each of the two armours stops one shot, however heavy, and the last kit makes good the third.
    for (int shot = 0; shot < 3; ++shot) Hero().OnHit(DamageType::Bullet, nullptr, 500, {}, {}, 0);
    // The two counts are joined into one text, so "00" means that both are used up.
    EXPECT_EQ(game.TextOf("Hud/BodyArmor") + game.TextOf("Hud/HealthKit"), "00");
    EXPECT_EQ(game.PlayerHealth(), Hero().Health.Max);
}

TEST_F(ShopPlay, MarkersLeadToAQuestsItemAndItsTaskHearsOfThePurchase) {
    // Stands in for a quest's task and notes the ID of the item it is told about; 0 means that it
    // heard nothing.
    struct BuyTask : BaseTask {
        int Bought = 0;
        void BuyItemEvent(GameItem& item) override { Bought = item.ID; }
    } task;
    Qwest quest;
    quest.currentTask = &task;
    GameEventManager::Instance()->ActiveQwests = {quest};
    UIHighlightsManager& guide = *UIHighlightsManager::Instance();
    guide.SetTargetItem(Item(Hoodie));
    Counters::SetMoney(1000);

    game.Tap("Hud/Shop");
    game.Wait(0.3s);
    EXPECT_EQ(Shop().Links.Categories->GetAllInChildren<ShopCategory>().size(), 2u);
    // Follows the marker from tap to tap until it goes out. The limit of three keeps a marker that
    // never goes out from holding up the test.
    for (int step = 0; step < 3 && guide.m_DinamicHighLights->IsActive(); ++step) {
        game.TapAt(Vec2(guide.m_DinamicHighLights->Position()));
    }
    ASSERT_TRUE(guide.m_BuyShopButton->IsActive());
    game.Tap("BuyPanel/Buy");
    EXPECT_EQ(task.Bought, Hoodie);

    // Without a target the categories that were hidden for the guidance must return.
    guide.SetTargetItem(nullptr);
    EXPECT_TRUE(game.IsShown("Categories/Guns"));
    // Task and quest are locals of this test, so the manager has to let go of them before they
    // end.
    GameEventManager::Instance()->ActiveQwests.clear();
}

TEST_F(ShopPlay, TheShrikeTakesOverFromTheBruteAndItsTimeRunningOutInCarFormLeavesTheHeroOnFoot) {
    // Counts the active power-ups that change the player's body; two at once would fight over who
    // the player is.
    const auto activeChangers = [] {
        return std::ranges::count_if(*StuffManager::ActivePowerUps, [](const Ref<GameItemPowerUp>& power) {
            return power.Is<GameItemPlayerChanger>();
        });
    };
    game.FramesPerSecond = 20;
    Counters::SetLevel(3);
    Counters::SetGems(60);
    Buy(ItemId::Brute);
    game.Tap("Equip");
    Buy(ItemId::Robot);
    game.Tap("Equip");
    LeaveShop();
    game.Wait(1s);
    EXPECT_EQ(activeChangers(), 1);
    EXPECT_TRUE(PlayerManager::Instance()->Player->IsTransformer);

    game.Tap("OnGroundControls/Transformation");
    ASSERT_TRUE(game.RunUntil([] { return PlayerInteractionsManager::Instance()->inVehicle; }, 5s));
    // Kept for the checks after the change back, when the hero is no longer in it.
    const Ref<DrivableVehicle> car = PlayerInteractionsManager::Instance()->LastDrivableVehicle;
    // Its time runs out while it is a car.
    auto& shrike = dynamic_cast<GameItemPowerUp&>(Item(ItemId::Robot));
    EXPECT_GT(shrike.RemainingDuration, 170);
    // Nearly three minutes remain, so the rest is cut to three seconds to let the time run out
    // naturally inside the car.
    shrike.RemainingDuration = 3;
    ASSERT_TRUE(game.RunUntil([] { return PlayerManager::Instance()->PlayerIsDefault(); }, 5s));
    EXPECT_FALSE(PlayerInteractionsManager::Instance()->inVehicle);
    EXPECT_FALSE(car->Object().IsActive());
    // The hero must not stay attached to the car, which is switched off, or he would vanish with
    // it. The walk at the end shows that the controls are his again.
    EXPECT_FALSE(Hero().Object().Parent());
    EXPECT_EQ(activeChangers(), 0);
    const Vec3 start = Hero().Object().Position();
    game.HoldStick("Move", {0, 1}, 1s);
    EXPECT_GT(Distance(Hero().Object().Position(), start), 2);
}
