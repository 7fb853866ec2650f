/*
 * Builds the screen where upgrade points are spent on stats, and the burst of particles and sound
 * that marks a new level. The Tabs table drives the screen: AddUpgradeScreen walks it, AddTab
 * makes a tab's two faces and its page, and AddSkill makes a row whose UpgradeElement handles the
 * clicks. The finished panels and the level gates go to a single UpgradeManager. The interface
 * part "LevelUp", the Player and the LevelManager are looked up and used at once, so they must be
 * in the scene before AddUpgrades runs.
 */
#include "content/effects/Particles.h"
#include "content/screens/Screens.h"
#include "content/shop/Rewards.h"
#include "content/shop/ShopLook.h"
#include "engine/animation/Animator.h"
#include "game/characters/player/Player.h"
#include "game/combat/effects/ParticleTimers.h"
#include "game/progression/stats/LevelManager.h"
#include "game/progression/stats/OnLevelUpEffectEnabler.h"
#include "game/progression/stats/StatsManager.h"
#include "game/progression/stats/UpgradeManager.h"

namespace Content {

namespace {

// One row of a page. Stat is what the row raises and, through EnumName, also the name of the row's
// scene object, so a stat should appear once within a tab.
struct Skill {
    StatsList Stat;
    const char* Name;
    const char* Effect;  ///< Of each point.
    Icon Picture;
};

// Kind is copied into the UpgradeElement of each skill and also names the open page's object.
// Skills must hold at least one entry, because AddTab wires the closed face to the first
// UpgradeElement it finds on the page.
struct Tab {
    PanelsList Kind;
    const char* Name;
    Icon Picture;
    std::vector<Skill> Skills;
};

// clang-format off
const Tab Tabs[] = {
    {PanelsList::Personage, "Body", Icon::Person, {
        {StatsList::Health, "Health", "A longer health bar", Icon::Heart},
        {StatsList::HealthRegeneration, "Recovery", "Wounds heal faster", Icon::Plus},
        {StatsList::Stamina, "Stamina", "Sprint, swim and jump for longer", Icon::Bolt}}},
    {PanelsList::Defence, "Defence", Icon::Shield, {
        {StatsList::BulletsDefence, "Thick skin", "Less damage from bullets", Icon::Ammo},
        {StatsList::ExplosionsDefence, "Blast proof", "Less damage from explosions", Icon::Rocket},
        {StatsList::EnergyDefence, "Insulation", "Less damage from beams", Icon::Bolt}}},
    {PanelsList::MeleeWeapon, "Melee", Icon::Punch, {
        {StatsList::MeleeWeaponDamage, "Strength", "Fists and blades hit harder", Icon::Punch},
        {StatsList::MeleeWeaponAttackSpeed, "Quick hands", "Blows follow faster", Icon::Sprint}}},
    {PanelsList::RangeWeapon, "Guns", Icon::Pistol, {
        {StatsList::ScatterBullets, "Steady aim", "Shots stray less", Icon::Aim},
        {StatsList::ExplosionDamageMult, "Warheads", "Your explosions do more damage", Icon::Rocket},
        {StatsList::ExplosionForceMult, "Blast wave", "Your explosions throw things further", Icon::Fire}}},
    {PanelsList::Fly, "Flight", Icon::Fly, {
        {StatsList::SuperFlySpeedMult, "Air speed", "Fly faster", Icon::Fly},
        {StatsList::SuperFlySprintStaminaCost, "Gliding", "Fast flight takes less stamina", Icon::Bolt}}},
    {PanelsList::Car, "Driving", Icon::Car, {
        {StatsList::DrivingMaxSpeed, "Top speed", "Whatever you drive goes faster", Icon::Gas},
        {StatsList::CarAcceleration, "Throttle", "Cars pull away harder", Icon::Next}}},
    {PanelsList::Special, "Luck", Icon::Star, {
        {StatsList::HealthPickupChance, "Field medic", "Enemies drop health more often", Icon::Hospital},
        {StatsList::BodyArmorPickupChance, "Scavenger", "Enemies drop armour more often", Icon::Shield}}},
};
// clang-format on

constexpr std::array<int, StatsMas::MaxPoints> LevelGates{1, 3, 5, 8, 12};
// The sizes depend on each other and on the table. Seven tabs 200 wide with gaps of 10, starting
// at 50, end at 1510 and leave the same 50 on the right. Rows of 1460 fill the width between those
// margins. The page is 920 - 316 - 40 = 564 high, enough for three rows (3 * 160 + 2 * 18 = 516)
// but not for four.
constexpr Vec2 CardSize{1560, 920};
constexpr Vec2 TabSize{200, 124};
constexpr Vec2 RowSize{1460, 160};

// The range runs to MaxPoints, so one point fills exactly one step. Each step takes an equal share
// of the width: with five points, step 2 spans 0.4 to 0.6 and is labelled "Lv 5", the gate at
// index 2.
Slider& AddSteps(SceneObject& row) {
    constexpr float Notch = 3;
    Slider& bar = Ui::Bar(row, "Points", Ui::At(Anchor::Right, {-170, 14}, {520, 44}), Palette::Amber);
    bar.SetRange(0, StatsMas::MaxPoints);
    for (int step = 0; step < StatsMas::MaxPoints; ++step) {
        const float from = static_cast<float>(step) / StatsMas::MaxPoints, to = from + 1.f / StatsMas::MaxPoints;
        // Insets of 50 and -36 on a bar 44 high leave a strip 44 - 50 + 36 = 30 high that lies
        // wholly outside the bar, so the fill can't cover the label.
        Ui::Text(bar.Object(), "Gate", Ui::Fill({0, 50, 0, -36}, {from, 0}, {to, 1}),
                 fmt::format("Lv {}", LevelGates[step]), 22)
            .Tint = Ui::MutedText;
        // The first step begins at the bar's own edge and needs no divider. Its label has already
        // been added above.
        if (step == 0) continue;
        Ui::Group(bar.Object(), "Notch", Ui::Fill({-Notch, 0, -Notch, 0}, {from, 0}, {from, 1}))
            .Add<Image>(nullptr, Ui::Raised.Shaded(0.75f));
    }
    return bar;
}

// Lays out picture, name, effect, bar and plus button, then hands the element the parts it works
// with: its panel, its stat, the bar and the button's image.
UpgradeElement& AddSkill(SceneObject& page, PanelsList kind, const Skill& skill) {
    SceneObject& row =
        Ui::Plate(page, EnumName(skill.Stat), Ui::Centered(RowSize), Ui::Raised.Shaded(0.75f), 24).Object();
    Ui::Picture(row, "Picture", Ui::At(Anchor::Left, {26, 0}, {108, 108}), Icons::Badge(skill.Picture, Palette::Blue));
    Ui::Heading(row, "Name", Ui::At(Anchor::Left, {160, 26}, {560, 56}), skill.Name, 44, Anchor::Left);
    Ui::Text(row, "Effect", Ui::At(Anchor::Left, {160, -28}, {560, 42}), skill.Effect, 30, Anchor::Left).Tint =
        Ui::MutedText;

    auto& element = row.Add<UpgradeElement>();
    element.panel = kind;
    element.stat = skill.Stat;
    element.progressBar = AddSteps(row);
    element.ButtonImage = Ui::Picture(row, "Raise", Ui::At(Anchor::Right, {-22, 0}, {120, 120}),
                                      Icons::Badge(Icon::Plus, Palette::Green));
    // ButtonImage has to be assigned before this, as the button is added to the image's own
    // object. The subscription is bound to this row's element, so a click raises this stat only.
    element.ButtonImage->Object().Add<Button>().Clicked.Subscribe(&element, &UpgradeElement::Upgrade);
    return element;
}

// Shared by the closed and the open face of a tab, which differ only in name and background
// sprite. Icon and caption therefore stay put when one face replaces the other.
SceneObject& AddTabFace(SceneObject& parent, std::string name, const Tab& tab, const Ui::Placement& place,
                        SpritePtr face) {
    SceneObject& object = ShopLook::Tile(parent, std::move(name), place, std::move(face)).Object();
    Ui::Picture(object, "Icon", Ui::At(Anchor::Top, {0, -14}, {60, 60}), Icons::Plain(tab.Picture));
    Ui::Heading(object, "Caption", Ui::At(Anchor::Bottom, {0, 10}, {180, 36}), tab.Name, 28);
    return object;
}

// The closed face sits directly on the card, while the lit face and the skills share one group.
// Showing that group brings up both together. The returned panel holds the group and the closed
// face for UpgradeManager to work with.
UpgradePanel AddTab(SceneObject& card, const Tab& tab, int index) {
    // The step from tab to tab is the width plus a gap of 10: index 2 starts at 50 + 210 * 2 =
    // 470.
    const Ui::Placement place =
        Ui::At(Anchor::TopLeft, {50 + (TabSize.x + 10) * static_cast<float>(index), -160}, TabSize);
    SceneObject& closed = AddTabFace(card, tab.Name, tab, place, ShopLook::Sprites().ShopButtonOff);
    SceneObject& open = Ui::Group(card, EnumName(tab.Kind) + "Page");
    AddTabFace(open, "Tab", tab, place, ShopLook::Sprites().ShopCategoryOn);

    SceneObject& page = Ui::Group(open, "Skills", Ui::Fill({50, 316, 50, 40}));
    page.Add<StackLayout>().Spacing = 18;
    for (const Skill& skill : tab.Skills) AddSkill(page, tab.Kind, skill);
    // Must follow the loop, since the search needs the rows to exist. The first element can stand
    // for the whole page because all of its elements carry the same panel kind.
    closed.Add<Button>().Clicked.Subscribe(page.GetInChildren<UpgradeElement>().Get(), &UpgradeElement::SwitchButton);
    return {tab.Name, tab.Kind, open, closed};
}

// The panel is opened by the "LevelUp" button of the interface and closed by the dialog's own
// button, so ShopLook::Dialog has to supply a child named "Close" with a Button on it.
void AddUpgradeScreen(Scene& scene) {
    Animator& panel = AddGamePanel(scene, "Upgrades");
    OpensPaused(*InterfacePart(scene, "LevelUp").Get<Button>(), panel);
    Ui::Scrim(panel.Object(), "Scrim");
    SceneObject& card = ShopLook::Dialog(panel.Object(), "Card", CardSize, "Upgrades", nullptr);
    ReturnsToGame(*card.Find("Close")->Get<Button>());
    AddCounter(card, "Level", Ui::At(Anchor::TopLeft, {50, -40}, {150, 60}), Icon::Star, PlayerInfoType::LvL);
    AddCounter(card, "PointsLeft", Ui::At(Anchor::TopLeft, {234, -40}, {150, 60}), Icon::Plus,
               PlayerInfoType::UpgradePoints);

    auto& upgrades = scene.Add("UpgradeManager").Add<UpgradeManager>();
    // The same table is printed under the bars by AddSteps, so the levels shown and the levels
    // given to the manager can't drift apart.
    upgrades.LevelPerStatLevel.assign(LevelGates.begin(), LevelGates.end());
    for (int i = 0; i < std::ssize(Tabs); ++i) upgrades.Panels.push_back(AddTab(card, Tabs[i], i));
    // Comes after the loop so that the panels are already in the list. The first entry of the
    // table, "Body", is the starting tab.
    upgrades.SwitchBackground(Tabs[0].Kind);
}

// The enabler sits on the holder and the particles on a child, so that the child can be switched
// off and on again while the enabler stays active.
void AddLevelUpEffect(Scene& scene) {
    SceneObject& holder = scene.Get<Player>()->Object().AddChild("LevelUp");
    SceneObject& effect = holder.AddChild("Effect", {0, 0.1f, 0});
    AddParticles(effect, "Ring",
                 {.Look = ParticleLook::Ring,
                  .Facing = ParticleFacing::Ground,
                  .Additive = 0.6f,
                  .Burst = 1,
                  .Lifetime = {0.9f},
                  .Size = {1},
                  .Growth = 6,
                  .Colors = {Palette::Spark, Palette::Amber.WithAlpha(0)}})
        .PlayOnActivation = true;
    AddParticles(effect, "Stars",
                 {.Look = ParticleLook::Star,
                  .Additive = 0.6f,
                  .Burst = 45,
                  .Lifetime = {0.9f, 1.7f},
                  .Speed = {1, 3.5f},
                  .Direction = Axis::Up,
                  .Cone = 14,
                  .Box = {1.3f, 0.4f, 1.3f},
                  .Drag = 0.8f,
                  .Size = {0.15f, 0.4f},
                  .Spin = {90, 240},
                  .Colors = {Colors::White, Palette::Amber, Palette::Amber.WithAlpha(0)}})
        .PlayOnActivation = true;
    // Two seconds outlast the longest-lived star (1.7) and the ring (0.9), so nothing vanishes in
    // mid-fade. Raise the delay along with those lifetimes.
    effect.Add<DelayedDisableObject>().Delay = 2;
    holder.Add<OnLevelUpEffectEnabler>().Effect = effect;

    LevelManager& levels = *scene.Get<LevelManager>();
    // The chime is tied to the LevelManager's object and not to the effect, which goes inactive
    // after two seconds.
    levels.OnLevelUpAction.Subscribe(ShopLook::Chime(levels.Object(), "LevelUp"));
}

}

void AddUpgrades(Scene& scene) {
    AddUpgradeScreen(scene);
    AddLevelUpEffect(scene);
}

}
