/*
 * Builds the daily bonus calendar: the Week table is turned into bonuses on the manager, and a
 * hidden panel gets the list of days, the rewards and the claim button. Day tiles and reward lines
 * are handed over as templates, which the two Build functions fill with empty pictures and texts.
 * The catalogue items and UI/Overlay must be in the scene before AddDailyBonus runs.
 */
#include "content/catalogue/Goods.h"
#include "content/catalogue/Shelves.h"
#include "content/screens/Screens.h"
#include "content/shop/Rewards.h"
#include "content/shop/ShopLook.h"
#include "engine/ui/touch/KeyBinding.h"
#include "game/progression/daily/DailyBonusesManager.h"

namespace Content {

namespace {

struct Day {
    int Money;
    int Gems;
    // Zero stands for no item, and the bonus then keeps its Item unset.
    int ItemId = 0;
};

/// The first day pays for a first power or a first gun.
constexpr Day Week[] = {
    {1500, 15}, {800, 0, ItemId::HealthKit},      {0, 12}, {1500, 0, ItemId::BodyArmor}, {2500, 5},
    {0, 20},    {5000, 30, ItemId::SurvivalPack},
};
constexpr Vec2 DaySize{160, 200};
constexpr float DayGap = 34;
constexpr float ListPadding = 32;

// An item wins over money, and money over gems. The limits are exclusive: 2500 money with 5 gems
// shows the larger cash picture, 20 gems alone the larger gem picture, while exactly 2000 or 15
// would still get the smaller one.
SpritePtr PictureOf(const DailyBonus& bonus) {
    constexpr int LargeSum = 2000, ManyGems = 15;
    if (bonus.Item) return bonus.Item->ShopVariables.ItemIcon;
    if (bonus.Money == 0) return Goods::GemsPicture(bonus.Gems > ManyGems ? 2 : 1);
    return Shelves::PictureOf(Goods::Cash(bonus.Money > LargeSum ? 2 : 1));
}

void BuildDay(SceneObject& root) {
    root.Add<Widget>().SetSizeDelta(DaySize);
    root.Add<Image>(ShopLook::Sprites().ShopButtonOff);
    auto& day = root.Add<DailyBonusUIButton>();
    // The inset of 54 at the top keeps the picture clear of the caption, which ends at 12 + 38 =
    // 50.
    day.Image = Ui::Picture(root, "Picture", Ui::Fill({14, 54, 14, 14}), nullptr);
    day.Caption = Ui::Heading(root, "Caption", Ui::At(Anchor::Top, {0, -12}, {140, 38}), "", 28);
    root.Add<Button>().Clicked.Subscribe(&day, &DailyBonusUIButton::OnClick);
}

void BuildRewardLine(SceneObject& root) {
    root.Add<Widget>().SetSizeDelta({380, 100});
    Ui::Plate(root, "Plate", Ui::Fill(), Ui::Sunken, 26);
    auto& line = root.Add<BonusInfoPrimitive>();
    line.IconImage = Ui::Picture(root, "Icon", Ui::At(Anchor::Left, {16, 0}, {76, 76}), nullptr);
    line.InfoText = Ui::Heading(root, "Text", Ui::Fill({104, 0, 16, 0}), "", 38, Anchor::Left);
}

}

void AddDailyBonus(Scene& scene) {
    auto& calendar = scene.Add("DailyBonuses").Add<DailyBonusesManager>();
    for (const auto& [money, gems, itemId] : Week) {
        DailyBonus bonus{.ReceivedIcon = Icons::Badge(Icon::Check, Palette::Green), .Money = money, .Gems = gems};
        if (itemId != 0) bonus.Item = CatalogueItem(scene, itemId);
        // Must follow the line that sets Item, which PictureOf checks first, and come before the
        // push, which stores a copy.
        bonus.Icon = PictureOf(bonus);
        calendar.Bonuses.push_back(bonus);
    }
    calendar.EmptyBonus = Template::Shared("DailyBonusDay", BuildDay);
    calendar.InfoPrimitivePrefab = Template::Shared("DailyBonusLine", BuildRewardLine);

    calendar.m_Panel = Ui::Scrim(*scene.Find("UI/Overlay"), "DailyBonus");
    calendar.m_Panel->SetActive(false);
    SceneObject& card = Ui::Panel(*calendar.m_Panel, "Card", Ui::Centered({1480, 780}));
    Ui::Heading(card, "Title", Ui::At(Anchor::Top, {0, -30}, {900, 80}), "Daily bonus", 62);
    Ui::Text(card, "Note", Ui::At(Anchor::Top, {0, -110}, {1100, 44}), "Spend it in the shop on powers, guns and cars.",
             30)
        .Tint = Ui::MutedText;

    // Seven days give 7 * (160 + 34) - 34 + 2 * 32 = 1388, which fits the card of 1480. The last
    // gap is taken off because gaps lie only between days. The layout's Padding below uses the
    // same ListPadding, so the two must change together.
    const float width = std::size(Week) * (DaySize.x + DayGap) - DayGap + 2 * ListPadding;
    calendar.BonusListRect = Ui::List(card, "Days", Ui::At(Anchor::Top, {0, -166}, {width, 280}), true);
    SceneObject& days = calendar.BonusListRect->Content->Object();
    ShopLook::MakeRow(days, DayGap);
    days.Get<StackLayout>()->Padding = {ListPadding, 0, ListPadding, 0};
    days.Get<StackLayout>()->FitsContent = true;

    calendar.ContentContainer = Ui::Group(card, "Rewards", Ui::At(Anchor::Bottom, {0, 200}, {1300, 100}));
    ShopLook::MakeRow(*calendar.ContentContainer, 20);
    Button& claim = Ui::TextButton(card, "Claim", Ui::At(Anchor::Bottom, {0, 44}, ShopLook::ButtonSize), "CLAIM",
                                   Ui::Style::Primary, Icon::Gift);
    // Escape claims the bonus just as Return does, since no separate way to close the panel is
    // added here.
    claim.Object().Add<KeyButton>(std::vector<Key>{"Return", Keys::Escape});
    claim.Clicked.Subscribe(&calendar, &DailyBonusesManager::ProceedCurrentBonus);
    claim.Clicked.Subscribe(ShopLook::Chime(calendar.Object(), "Purchase"));
}

}
