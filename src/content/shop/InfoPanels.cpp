/*
 * Builds the card that describes the selected shop item. AddInfoPanels puts the panel manager on
 * the card, then has AddPanel make a hidden panel for each kind of item handled here; that lays
 * out the common head and registers the panel with the manager. The functions for the single kinds
 * then fill the panel's "Details" stack with labels, gauges and buttons and store these in the
 * panel's fields. Texts and icons that depend on the item start out empty. The sign for a blocked
 * item goes into the card's foot instead, next to the buttons.
 */
#include "content/shop/ShopParts.h"
#include "game/progression/shop/info/ShopInfoPanelManager.h"
#include "game/progression/shop/info/ShopInfoPanelVehicles.h"
#include "game/progression/shop/info/ShopInfoPanelWeapons.h"

namespace Content::ShopParts {

namespace {

// The card is 484 wide and insets this area by 32 on either side, which leaves 420. The two have
// to change together.
constexpr float Width = 420;
// The description starts at 142 and is 140 high, so it ends at 282 and the details begin 10 below
// it.
constexpr float DetailsTop = 292;

// Takes `top` as a distance down from the parent's upper edge, hence the minus: y grows upwards.
Ui::Placement Line(float top, float height) {
    return Ui::At(Anchor::TopLeft, {0, -top}, {Width, height});
}
/// For the children of a stack, which places them itself.
Ui::Placement Row(float height) {
    return Line(0, height);
}

// Uses `name` both for the object and as the visible caption, and gives back only the label with
// the number, which the panel keeps. The two chips of a panel fill its width exactly: 0 to 204 and
// 216 to 420.
Label& AddRequirement(SceneObject& panel, std::string name, float left, Icon icon) {
    SceneObject& chip =
        Ui::Plate(panel, name, Ui::At(Anchor::TopLeft, {left, -74}, {204, 52}), Ui::Sunken, 26).Object();
    Ui::Picture(chip, "Icon", Ui::At(Anchor::Left, {10, 0}, {38, 38}), Icons::Colored(icon));
    Ui::Text(chip, "Caption", Ui::Fill({56, 0, 60, 0}), name, 26, Anchor::Left).Tint = Ui::MutedText;
    return Ui::Heading(chip, "Needed", Ui::Fill({140, 0, 20, 0}), "1", 30, Anchor::Right);
}

/// A hidden panel with what every item has, and an empty stack "Details" below that.
template <class T>
T& AddPanel(SceneObject& card, ItemsTypes kind) {
    SceneObject& object = Ui::Group(card, EnumName(kind));
    object.SetActive(false);
    T& panel = object.Add<T>();
    panel.Type = kind;
    panel.ItemName = Ui::Heading(object, "Name", Line(0, 64), "", 48, Anchor::Left);
    panel.LvlRequirement = AddRequirement(object, "Level", 0, Icon::Star);
    panel.VipRequirement = AddRequirement(object, "VIP", 216, Icon::Crown);
    panel.Description = Ui::Paragraph(object, "Description", Line(142, 140), "", 29, Anchor::TopLeft);
    panel.Description->Tint = Ui::MutedText.Shaded(1.15f);
    Ui::Group(object, "Details", Ui::Fill({0, DetailsTop, 0, 0})).Add<StackLayout>().Spacing = 8;
    // The default panel, of kind None, stays out of the list and is linked by AddInfoPanels. For
    // the other kinds the manager must already be on the card.
    if (kind != ItemsTypes::None) card.Get<ShopInfoPanelManager>()->InfoPanelsPrefabs.push_back(panel);
    return panel;
}

// Relies on the child that AddPanel makes under this name, so it takes only panels that came from
// there.
SceneObject& DetailsOf(const ShopInfoPanel& panel) {
    return *panel.Object().Find("Details");
}

// The name is not shown: the label itself starts empty.
Label& AddFact(const ShopInfoPanel& panel, std::string name) {
    return Ui::Text(DetailsOf(panel), std::move(name), Row(36), "", 28, Anchor::Left);
}

// Here the caption is both the object's name and visible text. Of the row's 66 units the caption
// takes 0 to 32 and the bar 34 to 58.
Slider& AddGauge(const ShopInfoPanel& panel, std::string caption, Color color) {
    SceneObject& row = Ui::Group(DetailsOf(panel), caption, Row(66));
    Ui::Heading(row, "Caption", Line(0, 32), caption, 24, Anchor::Left);
    return Ui::Bar(row, "Bar", Line(34, 24), color);
}

// The stack places its children in the order they are added, so the order of the calls below is
// the order on screen.
void AddWeaponPanel(SceneObject& card) {
    auto& panel = AddPanel<ShopInfoPanelWeapons>(card, ItemsTypes::Weapon);
    panel.DamageSlider = AddGauge(panel, "DAMAGE", Palette::Health);
    panel.AttackSpeedSlider = AddGauge(panel, "ATTACK SPEED", Palette::Stamina);
    panel.DefenceIgnorenceText = AddFact(panel, "Piercing");
    panel.DamageTypeText = AddFact(panel, "DamageType");

    Button& ammo = Ui::BlankButton(DetailsOf(panel), "ToAmmo", Row(104));
    ammo.Clicked.Subscribe(&panel, &ShopInfoPanelWeapons::JumpToAmmoBuying);
    SceneObject& face = ammo.Object();
    // The container is the button's own object, so hiding it takes the click target away together
    // with the icon and the texts.
    panel.AmmoTypeContainer = face;
    panel.AmmoTypeImage = Ui::Picture(face, "Icon", Ui::At(Anchor::Left, {14, 3}, {84, 84}), nullptr);
    Ui::Text(face, "Caption", Ui::Fill({112, 12, 60, 60}), "Ammunition", 24, Anchor::Left).Tint = Ui::MutedText;
    panel.AmmoTypeText = Ui::Heading(face, "Type", Ui::Fill({112, 42, 60, 18}), "", 32, Anchor::Left);
    Ui::Picture(face, "Arrow", Ui::At(Anchor::Right, {-16, 3}, {44, 44}), Icons::Plain(Icon::Right));
}

void BuildVehicleStat(SceneObject& root) {
    // The root gets its widget here, and calling the placement applies it to that widget.
    Row(74)(root.Add<Widget>());
    auto& view = root.Add<StatViewVehicles>();
    view.icon = Ui::Picture(root, "Icon", Ui::At(Anchor::Left, {}, {54, 54}), nullptr);
    view.nameStat = Ui::Heading(root, "Name", Ui::Fill({68, 2, 90, 38}), "", 24, Anchor::Left);
    // The value has the last 90 of the 420 units: it starts at 330, just where the name stops with
    // its right inset of 90.
    view.value = Ui::Heading(root, "Value", Ui::Fill({330, 2, 0, 38}), "", 26, Anchor::Right);
    SceneObject& track = Ui::Plate(root, "Track", Ui::Fill({68, 40, 0, 12}), Ui::Sunken, 6).Object();
    view.fillImage = Ui::Group(track, "Fill", Ui::Fill(Insets::All(4))).Add<Image>(nullptr, Palette::Amber);
    view.fillImage->Type = ImageType::Filled;
}

void BuildVehicleFeature(SceneObject& root) {
    Row(54)(root.Add<Widget>());
    auto& feature = root.Add<AdditionalFeatureVehicles>();
    feature.image = Ui::Picture(root, "Icon", Ui::At(Anchor::Left, {6, 0}, {42, 42}), nullptr);
    feature.description = Ui::Text(root, "Text", Ui::Fill({68, 0, 0, 0}), "", 27, Anchor::Left);
}

void AddVehiclePanel(SceneObject& card) {
    auto& panel = AddPanel<ShopInfoPanelVehicles>(card, ItemsTypes::Vehicle);
    // Vehicle rows are handed over as templates with a holder to put them in, whereas the weapon
    // panel's rows are built in advance.
    panel.statViewPrefab = Template::Shared("VehicleStat", BuildVehicleStat);
    panel.additionalFeaturePrefab = Template::Shared("VehicleFeature", BuildVehicleFeature);
    panel.statViewHolder = DetailsOf(panel);
    panel.statDefinitions.m_Details = {
        {Icons::Plain(Icon::Gas), StatsList::DrivingMaxSpeed, "Top speed"},
        {Icons::Plain(Icon::Bolt), StatsList::CarAcceleration, "Acceleration"},
        {Icons::Plain(Icon::Shield), StatsList::CarHealth, "Durability"},
    };
}

void AddSupplyPanels(SceneObject& card) {
    auto& ammo = AddPanel<ShopInfoPanelAmmo>(card, ItemsTypes::PatronContainer);
    ammo.AmmoTypeText = AddFact(ammo, "AmmoType");
    ammo.CurrAmmoAmountText = AddFact(ammo, "Stock");

    auto& armor = AddPanel<ShopInfoPanelBodyArmor>(card, ItemsTypes::BodyArmor);
    armor.CurrBodyArmorAmountText = AddFact(armor, "Stock");
    armor.m_AmountColor = Palette::Amber;

    auto& kit = AddPanel<ShopInfoPanelHealthKit>(card, ItemsTypes::HealthKit);
    kit.CurrHealthKitAmountText = AddFact(kit, "Stock");
    kit.m_AmountColor = Palette::Amber;

    auto& powerUp = AddPanel<ShopInfoPanelPowerUp>(card, ItemsTypes::PowerUp);
    powerUp.RemainingTimeSlider = AddGauge(powerUp, "TIME LEFT", Palette::Money);
    powerUp.RemainingCooldownSlider = AddGauge(powerUp, "RECHARGING", Palette::Stamina);
}

void AddLock(SceneObject& foot, ShopInfoPanelManager& panels) {
    // Shares the foot with the price and the buttons, so it starts hidden. With its three children
    // shown together the row needs 84 + 100 + 128 and two gaps of 26, which is 364 of the 420
    // units inside the insets.
    SceneObject& lock = Ui::Plate(foot, "Locked", Ui::Fill({32, 26, 32, 30}), Ui::Sunken, 22).Object();
    lock.SetActive(false);
    ShopLook::MakeRow(lock, 26);
    panels.BlockedItemPanel = lock;
    Ui::Picture(lock, "Lock", Ui::Centered({84, 84}), Icons::Colored(Icon::Lock));

    panels.LvlGO = Ui::Group(lock, "Level", Ui::Centered({100, 120}));
    Ui::Text(*panels.LvlGO, "Caption", Ui::Fill({0, 0, 0, 80}), "LEVEL", 28).Tint = Ui::MutedText;
    panels.LvlText = Ui::Heading(*panels.LvlGO, "Needed", Ui::Fill({0, 36, 0, 0}), "1", 68);

    panels.VIPImage = Ui::Picture(lock, "ToVip", Ui::Centered({128, 128}), nullptr);
    panels.VIPImage->Object().Add<Button>().Clicked.Subscribe(&panels, &ShopInfoPanelManager::JumpToVIP);
}

}

void AddInfoPanels(SceneObject& card, SceneObject& foot, ShopManager& shop) {
    // Comes first, because AddPanel looks the manager up on the card.
    auto& panels = card.Add<ShopInfoPanelManager>();
    shop.Links.InfoPanelManager = panels;
    // Copied once, so the shop's icons and colours must be set before this runs.
    panels.ReqNotSatisfiedColor = shop.ShopIcons.NotAvailablePriceColor;
    panels.DefaultInfoPanelPrefab = AddPanel<ShopInfoPanel>(card, ItemsTypes::None);
    AddWeaponPanel(card);
    AddVehiclePanel(card);
    AddSupplyPanels(card);
    AddLock(foot, panels);
}

}
