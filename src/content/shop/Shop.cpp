/*
 * Puts the shop together: its managers, its screen and its button on the HUD. AddManagers creates
 * the ShopManager, and the functions after it each build one region of the screen and store the
 * widgets in the manager's links, through which the shop reaches them later. Categories,
 * containers and entries are only templates here. The order in AddShop matters: the icons must be
 * set before the card copies from them, and the markers need the buy, open and exit buttons to
 * exist.
 */
#include "content/shop/Shop.h"

#include "content/catalogue/Catalogue.h"
#include "content/screens/Screens.h"
#include "content/shop/ShopParts.h"
#include "engine/animation/Animator.h"
#include "game/input/widgets/TouchPad.h"
#include "game/progression/equipment/StuffManager.h"
#include "game/progression/items/GameItemSupplies.h"
#include "game/progression/products/FreeMoneyManager.h"
#include "game/progression/shop/SalesManager.h"
#include "game/progression/shop/ShopElement.h"
#include "game/progression/shop/UIHighlightsManager.h"
#include "game/ui/widgets/PlayerInfoDisplays.h"

namespace Content {

namespace {

using ShopLook::ButtonSize;
using Ui::Margin;

constexpr float BarHeight = 124;
// Shelves and card start 16 below the bar, at 140.
constexpr float BelowBar = BarHeight + 16;
constexpr Vec2 CategorySize{140, 96};
constexpr Vec2 EntrySize{220, 244};
constexpr float Gap = 12;
constexpr float ShelfLeft = Margin + CategorySize.x + Gap;
// Two entries with a gap before, between and after them: 2 * 220 + 3 * 12 = 476. BuildContainer's
// padding and spacing use up the same sum.
constexpr float ShelfWidth = 2 * EntrySize.x + 3 * Gap;
constexpr float CardWidth = 484;
constexpr float FootHeight = 236;

/// Between the bar and the bottom edge, `inset` from the left or the right edge.
Ui::Placement Column(float side, float inset, float width) {
    // Both anchors lie on the same vertical edge, so the right inset is minus the position of the
    // column's right side. With an inset of 10 and a width of 100, side 0 gives 10 and -110, and
    // side 1 gives -110 and 10.
    const float left = side == 0 ? inset : -inset - width;
    return Ui::Fill({left, BelowBar, -left - width, Margin}, {side, 0}, {side, 1});
}

// Makes what categories and entries share: a clickable root whose picture is linked as Back. T
// needs a Back to assign and an OnClick; the click goes to the element on the same object, so each
// copy has to answer for itself.
template <class T>
T& MakeElement(SceneObject& root, Vec2 size, SpritePtr face) {
    root.Add<Widget>().SetSizeDelta(size);
    T& element = root.Add<T>();
    element.Back = root.Add<Image>(std::move(face));
    root.Add<Button>().Clicked.Subscribe(&element, &T::OnClick);
    return element;
}

void BuildCategory(SceneObject& root) {
    auto& category = MakeElement<ShopCategory>(root, CategorySize, ShopLook::Sprites().ShopCategoryOff);
    category.Icon = Ui::Picture(root, "Icon", Ui::At(Anchor::Top, {0, -9}, {50, 50}), nullptr);
    category.Caption = Ui::Heading(root, "Caption", Ui::At(Anchor::Bottom, {0, 6}, {128, 30}), "", 23);
}

void BuildEntry(SceneObject& root) {
    auto& entry = MakeElement<ShopItem>(root, EntrySize, ShopLook::Sprites().ShopButtonOff);
    // Counted from the bottom edge, the tag takes 11 to 51, the caption 54 to 88, and the icon the
    // space from 88 up. Changing one height means moving the others.
    entry.Icon = Ui::Picture(root, "Icon", Ui::Fill({18, 14, 18, 88}), nullptr);
    entry.Caption = Ui::Heading(root, "Caption", Ui::At(Anchor::Bottom, {0, 54}, {196, 34}), "", 26);

    SceneObject& tag = Ui::Plate(root, "Tag", Ui::At(Anchor::Bottom, {0, 11}, {196, 40}), Ui::Sunken, 12).Object();
    ShopLook::MakeRow(tag, 6);
    entry.TagIcon = Ui::Picture(tag, "Icon", Ui::Centered({32, 32}), nullptr);
    entry.TagText = Ui::Heading(tag, "Text", Ui::Centered({120, 34}), "", 25);
    entry.TagText->Object().Add<TextFitter>();
    entry.SaleImage = Ui::Picture(root, "Sale", Ui::At(Anchor::TopRight, {-2, -2}, {86, 86}), nullptr);
}

void BuildContainer(SceneObject& root) {
    root.Add<Widget>().Stretch();
    // The grid sits on the list's content, not on the viewport, so that the entries scroll within
    // the shelf.
    GridLayout& grid = Ui::List(root, "Viewport", Ui::Fill({0, Gap, 0, Gap})).Content->Object().Add<GridLayout>();
    grid.CellSize = EntrySize;
    grid.Spacing = Vec2(Gap);
    grid.Padding = {Gap, 0, Gap, 0};
    grid.Columns = 2;
    grid.Alignment = Anchor::TopLeft;
    grid.FitsContent = true;
}

// Only the empty frames go on the screen; the shop receives the templates and the two parents,
// Categories and Elements, to put copies into.
void AddShelves(SceneObject& screen, ShopManager& shop) {
    shop.BlankCategory = Template::Shared("ShopCategory", BuildCategory);
    shop.BlankContainer = Template::Shared("ShopContainer", BuildContainer);
    shop.BlankElement = Template::Shared("ShopEntry", BuildEntry);
    shop.Links.Categories = Ui::Group(screen, "Categories", Column(0, Margin, CategorySize.x));
    shop.Links.Categories->Add<StackLayout>().Spacing = 6;
    shop.Links.Elements = Ui::Group(Ui::Panel(screen, "Shelf", Column(0, ShelfLeft, ShelfWidth)), "Entries");
}

void AddFreeGems(SceneObject& bar, const Ui::Placement& place) {
    Button& button = Ui::TextButton(bar, "FreeGems", place, "FREE GEMS", Ui::Style::Good, Icon::Video);
    // The offer lives on the very button it controls, which is therefore linked as its MoneyButton
    // too.
    auto& offer = button.Object().Add<FreeMoneyManagerImproved>();
    offer.ByGems = true;
    offer.MoneyButton = button.Object();
    button.Clicked.Subscribe(&offer, &FreeMoneyManagerImproved::ButtonClick);
}

/// Gives the exit button.
Button& AddTopBar(SceneObject& screen, ShopManager& shop) {
    // Both anchors lie on the top edge, so the negative bottom inset is what gives the bar its
    // height of 124.
    SceneObject& bar = Ui::Group(screen, "Bar", Ui::Fill({0, 0, 0, -BarHeight}, Anchor::TopLeft, Anchor::TopRight));
    bar.Add<Image>(nullptr, Ui::Raised.Shaded(0.72f));
    bar.Get<Widget>()->BlocksTouches = true;
    Ui::Heading(bar, "Title", Ui::At(Anchor::Left, {ShelfLeft + 16, 0}, {300, 80}), "SHOP", 60, Anchor::Left);
    AddFreeGems(bar, Ui::At(Anchor::Right, {-934, 0}, {280, 80}));

    // Measures from the right edge to the counter's right side. Level takes 660 to 800 and gems
    // 424 to 628, with the VIP picture beyond them from 830 to 920 and the free gems from 934. A
    // wider counter has to push on everything to its left.
    const auto slot = [](float right, float width) { return Ui::At(Anchor::Right, {-right, 0}, {width, 60}); };
    bar.Add<PlayerVipLevelDisplay>().ImageLink =
        Ui::Picture(bar, "Vip", Ui::At(Anchor::Right, {-830, 0}, {90, 90}), Skin::Nothing());
    AddCounter(bar, "Level", slot(660, 140), Icon::Star, PlayerInfoType::LvL);
    AddCounter(bar, "Gems", slot(424, 204), Icon::Gem, PlayerInfoType::Gems);
    // The plus button is 80 wide and starts at the margin, so 92 leaves 12 between it and the
    // money.
    AddCounter(bar, "Money", slot(Margin + 92, 272), Icon::Money, PlayerInfoType::Money);
    Ui::IconButton(bar, "MoreMoney", Ui::At(Anchor::Right, {-Margin, 0}, {80, 80}), Icon::Plus, Ui::Style::Good)
        .Clicked.Subscribe(&shop, &ShopManager::JumpToMoneyCategory);
    return Ui::IconButton(bar, "Exit", Ui::At(Anchor::Left, {Margin, 0}, {CategorySize.x, 100}), Icon::Back);
}

void AddTill(SceneObject& foot, ShopManager& shop) {
    ShopLinks& links = shop.Links;
    // Buy, top-up and equip share this one place, so the shop should have just one of them showing
    // at a time. The button reaches from 30 to 146 of the foot's 236 units, and the price tag has
    // the top 80, which leaves 10 between them.
    const Ui::Placement buttonPlace = Ui::At(Anchor::Bottom, {0, 30}, ButtonSize);
    links.BuyPanel = Ui::Group(foot, "BuyPanel");

    SceneObject& tag = Ui::Group(*links.BuyPanel, "Tag", Ui::At(Anchor::Top, {}, {ButtonSize.x, 80}));
    ShopLook::MakeRow(tag, 12);
    links.PriceIcon = Ui::Picture(tag, "Currency", Ui::Centered({66, 66}), nullptr);
    links.Price = Ui::Heading(tag, "Price", Ui::Centered({200, 72}), "0", 58);
    links.Price->Object().Add<TextFitter>();

    Button& buy = Ui::TextButton(*links.BuyPanel, "Buy", buttonPlace, "BUY", Ui::Style::Good);
    buy.Clicked.Subscribe(&shop, [&shop] { shop.Buy(); });
    // Subscribed apart from the purchase and told nothing of its result, so the sound goes with
    // the press.
    buy.Clicked.Subscribe(ShopLook::Chime(shop.Object(), "Purchase"));
    links.BuyButton = buy.Object();

    Button& topUp = Ui::TextButton(*links.BuyPanel, "TopUp", buttonPlace, "GET MORE", Ui::Style::Primary, Icon::Gem);
    topUp.Clicked.Subscribe(&shop, &ShopManager::OpenExchangePanel);
    links.OpenExchangePanelButton = topUp.Object();

    // A picture rather than a text button, because the shop exchanges the whole sprite, word
    // included.
    links.EquipButton = Ui::Picture(foot, "Equip", buttonPlace, shop.ShopIcons.Equip).Object();
    links.EquipButton->Add<Button>().Clicked.Subscribe(&shop, [&shop] { shop.Equip(); });
}

void AddCard(SceneObject& screen, ShopManager& shop) {
    SceneObject& card = Ui::Panel(screen, "Card", Column(1, Margin, CardWidth));
    SceneObject& foot = Ui::Group(card, "Foot", Ui::At(Anchor::Bottom, {}, {CardWidth, FootHeight}));
    AddTill(foot, shop);
    // The info area stops where the foot begins, and its side insets of 32 leave the 420 units
    // that the info panels are laid out for.
    ShopParts::AddInfoPanels(Ui::Group(card, "Info", Ui::Fill({32, 26, 32, FootHeight})), foot, shop);
}

void AddPreviewWindow(SceneObject& screen, ShopManager& shop) {
    // Starts fully transparent, so the preview shows through until the shop changes the colour.
    shop.Links.Background = Ui::Group(screen, "Cover").Add<Image>(nullptr, Palette::Panel.WithAlpha(0));
    // Covers just the gap between shelf and card, below the bar, so that dragging there does not
    // compete with the lists. Only sideways movement counts.
    Ui::Group(screen, "Turn", Ui::Fill({ShelfLeft + ShelfWidth, BarHeight, Margin + CardWidth, 0}))
        .Add<TouchPad>()
        .AxesToUse = AxisWidget::AxisOption::OnlyHorizontal;
}

void AddGuidance(SceneObject& screen, ShopManager& shop, Button& open, Button& exit) {
    auto& guide = shop.Object().Add<UIHighlightsManager>();
    // The round button is 112 across and the marker stands out by 6 on each side, so a radius of
    // 60 on 124 units makes it nearly a circle.
    guide.m_ShopButtons = {ShopLook::AddMarker(open.Object(), Ui::Fill(Insets::All(-6)), 60)};
    guide.m_ExitShopButton = ShopLook::AddMarker(exit.Object());
    guide.m_BuyShopButton = ShopLook::AddMarker(*shop.Links.BuyButton);
    // Belongs to the screen rather than to one category, and is 12 larger than a category each
    // way, 6 to a side.
    guide.m_DinamicHighLights = ShopLook::AddMarker(screen, Ui::Centered(CategorySize + 12.f));
    exit.Clicked.Subscribe(&guide, [&guide] { guide.ActivateExitShopButtonsHighlights(false); });
}

ShopManager& AddManagers(Scene& scene) {
    SceneObject& object = scene.Add("ShopManager");
    object.Add<StuffManager>();
    auto& sales = object.Add<SalesManager>();
    // Writes one badge for each sales value at the same index, so the sprite array must be at
    // least as long as the list of values.
    std::ranges::transform(SalesManager::SalesValues, sales.SalesSprites.begin(), ShopLook::SaleBadge);

    auto& shop = object.Add<ShopManager>();
    shop.ShopIcons = ShopLook::Sprites();
    shop.ExchangeItem = Ref(CatalogueItem(scene, ItemId::Exchange)).As<GameItemBonus>();
    return shop;
}

}

void AddShop(Scene& scene) {
    // The other builders write into this manager's links, so it has to exist before them.
    ShopManager& shop = AddManagers(scene);
    Animator& panel = AddGamePanel(scene, "ShopScreen");
    SceneObject& screen = panel.Object();
    AddPreviewWindow(screen, shop);
    AddShelves(screen, shop);
    AddCard(screen, shop);

    Button& exit = AddTopBar(screen, shop);
    // Both dialogs are closed before the shop is disabled, so that neither is still open at the
    // next visit.
    exit.Clicked.Subscribe(&shop, [&shop] {
        shop.CloseDialogPanel();
        shop.CloseExchangePanel();
        shop.Disable();
    });
    ReturnsToGame(exit);

    Button& open =
        Ui::RoundButton(Hud(scene), "Shop", Ui::At(Anchor::TopRight, {-156, -Margin}, {112, 112}), Icon::Shop);
    Ui::BindKey(open.Object(), "I");
    // The screen opens with the game paused, which is why animations belonging to the shop run on
    // unscaled time.
    OpensPaused(open, panel);
    open.Clicked.Subscribe(&shop, &ShopManager::Enable);

    // Comes after the card and the bar, since it marks the buy button through the links and the
    // exit button directly.
    AddGuidance(screen, shop, open, exit);
    ShopParts::AddDialogs(screen, shop);
    ShopParts::AddHudGoods(scene, open);
}

}
