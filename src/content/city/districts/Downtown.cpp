/*
 * Fills a city block with towers around a paved walk. TowersBlock lays the walk first, then hands
 * an empty Site and a TowerBrief to one design function for each plot and adds the result to the
 * block. A design works from the ground up: OnLobby begins the Shell, storeys and step-backs are
 * stacked on it, and a roof ends the chain. One RandomSource runs through all of this, so the
 * order of the draws decides how the block turns out.
 */
#include "content/city/districts/Districts.h"
#include "content/city/fixtures/Furnishings.h"
#include "content/city/fixtures/Plants.h"
#include "content/city/fixtures/Props.h"

namespace Content::City {
namespace {

constexpr float StoreyHeight = 3.6f;
constexpr float LobbyHeight = 5.4f;
constexpr const char* Firms[]{"VARNOK BANK", "NORTHLIGHT", "HOTEL MIRA",  "TIDEWAY",
                              "KESTREL AIR", "ORBEK",      "DAILY SIGNAL"};

struct TowerBrief {
    Vec2 Size;
    int Storeys;  ///< Above the lobby.
};

// Fixes the storey height that TowersBlock divides by when it counts storeys, so that a tower
// comes out near the height asked for.
Cladding Offices(Facade look, Color tint = Colors::White) {
    return {look, tint, StoreyHeight};
}

Shell OnLobby(Site& site, std::string_view kind, Outline plan, Color columns) {
    Shell shell(site, kind, std::move(plan));
    shell.Storeys(1, {Facade::Lobby, columns, LobbyHeight, 4}).Belt(columns, 0.7f, 0.35f);
    return shell;
}

/// A blind top storey with the owner's name on every side.
void Crown(Site& site, Shell& shell, Vec2 size, Color colour, RandomSource& random) {
    // Height() is read before the blind storey is stacked, so it still gives that storey's foot.
    // From a foot at 40 the signs are centred at 40 + 1.8 - 0.15 = 41.65.
    const float middle = shell.Height() + StoreyHeight / 2 - 0.15f;
    const char* firm = random.Pick(Firms);
    for (Side side : {Side::South, Side::West, Side::North, Side::East}) {
        // The extra 0.3 puts each sign 0.15 outside its wall, so that the two surfaces don't
        // coincide.
        const Spot wall = Frontage(size + 0.3f, side);
        site.Signs.push_back({firm,
                              {WithY(wall.Position, middle), wall.Yaw + 180},
                              {std::min(size.x, size.y) * 0.8f, 2.2f},
                              Palette::White});
    }
    shell.Storeys(1, Offices(Facade::Plain, colour)).FlatRoof(colour, random);
}

void SteppedTower(Site& site, TowerBrief brief, RandomSource& random) {
    const Cladding glass = Offices(Facade::BlueGlass);
    // Both divisions round down and the top tier takes what is left, so the three tiers add up to
    // the brief: 21 storeys split into 10, 6 and 5.
    const int lower = brief.Storeys / 2, middle = brief.Storeys * 3 / 10;
    OnLobby(site, "Stepped tower", Outlines::Rectangle(brief.Size), Palette::White)
        .Storeys(lower, glass)
        .StepBack(2.5f, Palette::White)
        .Storeys(middle, glass)
        .StepBack(2.5f, Palette::White)
        .Storeys(brief.Storeys - lower - middle, glass)
        .FlatRoof(Palette::White, random);
}

void FacetedTower(Site& site, TowerBrief brief, RandomSource& random) {
    OnLobby(site, "Faceted tower", Outlines::Rectangle(brief.Size, 6), Palette::Chrome)
        .Storeys(brief.Storeys - 2, Offices(Facade::GreenGlass))
        .StepBack(2, Palette::White)
        .Storeys(2, Offices(Facade::GreenGlass))
        .FlatRoof(Palette::White, random);
}

void SlabTower(Site& site, TowerBrief brief, RandomSource& random) {
    Shell shell = OnLobby(site, "Slab tower", Outlines::Rectangle(brief.Size), Palette::Slate);
    shell.Storeys(1, Offices(Facade::Ribbon, Palette::Steel)).StepBack(3, Palette::Steel);
    shell.Storeys(brief.Storeys - 2, Offices(Facade::DarkGlass));
    // The step-back took 3 from every side, so the crown and its signs are measured on a plan 6
    // smaller. Crown adds the last storey itself: 1 + (Storeys - 2) + 1.
    Crown(site, shell, brief.Size - 6.f, Palette::Navy, random);
}

void StoneTower(Site& site, TowerBrief brief, RandomSource& random) {
    const Color stone = random.Chance(0.5f) ? Palette::Cream : Palette::Rose;
    const Cladding piers = Offices(Facade::Piers, stone);
    Shell shell = OnLobby(site, "Stone tower", Outlines::Rectangle(Vec2{std::min(brief.Size.x, brief.Size.y)}), stone);
    const int lower = brief.Storeys / 2;
    // The second tier needs a brief of at least 7 storeys to get one of its own: 7 - 3 - 3 = 1.
    // TowersBlock keeps to that minimum.
    shell.Storeys(lower, piers).StepBack(3, stone).Storeys(brief.Storeys - lower - 3, piers).StepBack(3, stone);
    shell.Storeys(1, piers).HippedRoof(7, Color::Hex(0x74B8A4));
    site.Mass.Add(Cone(0.45f, 0.03f, 6, 4).Move({0, shell.Height() + 6, 0}).Paint(Palette::Gold));
}

void OfficeBlock(Site& site, TowerBrief brief, RandomSource& random) {
    constexpr Color Panels[]{Palette::White, Palette::Stone, Color::Hex(0xE9A178)};
    constexpr Color Crowns[]{Palette::Teal, Palette::Brick, Palette::Slate};
    const Color panels = random.Pick(Panels);
    Shell shell = OnLobby(site, "Office block", Outlines::Rectangle(brief.Size), panels);
    shell.Storeys(brief.Storeys - 1, Offices(Facade::Ribbon, panels));
    Crown(site, shell, brief.Size, random.Pick(Crowns), random);
}

void RoundTower(Site& site, TowerBrief brief, RandomSource& random) {
    // With the sides that TowersBlock draws this is at most 15, so the circle stays within a plot
    // of 30.
    const float radius = std::max(brief.Size.x, brief.Size.y) / 2;
    OnLobby(site, "Round tower", Outlines::Circle(radius, 12), Palette::White)
        .Storeys(brief.Storeys - 1, Offices(Facade::BlueGlass))
        .StepBack(1.5f, Palette::Chrome)
        .Storeys(1, Offices(Facade::Ribbon))
        .FlatRoof(Palette::White, random);
}

/// The walk between a block's towers.
Site Concourse(RandomSource& random) {
    Site site;
    site.Pave(Outlines::Circle(8, 16), Surface::Setts, Palette::Slate.Shaded(1.5f));
    site.AddSolid(Standing(Block({2.4f, LowVault, 2.4f})).Paint(Palette::Charcoal));
    const Color paint = random.Pick(std::array{Palette::Red, Palette::Amber, Palette::Teal});
    site.AddSolid(Torus(1.5f, 0.35f, 10, 4).Flat().Turn(Vec3{70, 30, 0}).Move({0, 2.5f, 0}).Paint(paint).Gloss(0.3f));
    // Each arm is laid out along +z and then turned about the centre, so one set of coordinates
    // serves all four.
    for (float yaw : {0.f, 90.f, 180.f, 270.f}) {
        Site arm;
        arm.Add(Planter({2.2f, 6}, random.Chance(0.5f) ? Palette::Amber : Palette::Purple), {0, 16});
        arm.Stand(TreeTemplate(Tree::Cherry), {0, 24}, yaw, 0.9f);
        arm.Offer(SpotKind::Alley, {0, 0, 9.5f});
        site.Add(arm, {0, 0}, yaw);
    }
    // On the diagonal between two arms, about 6.4 from the centre and so still on the paved
    // circle.
    site.Offer(SpotKind::Open, {4.5f, 0, -4.5f});
    return site;
}

}

Site TowersBlock(Vec2 size, float tallest, RandomSource& random) {
    constexpr std::array designs{SteppedTower, OfficeBlock, FacetedTower, SlabTower, StoneTower, RoundTower};
    // The towers grow towards the north-east, so that from the square none hides the one behind it.
    constexpr float Shares[]{0.55f, 0.74f, 1, 0.86f};
    constexpr float Plot = 30;

    Site block = Concourse(random);
    // The plot centres lie 16 in from the block's edges, which leaves 1 beside the widest tower.
    // For a block of 100 they are at ±34, and a tower of 30 reaches 49.
    const Outline plots = RimOf(Rect::FromCenter({}, size - Plot - 2.f));
    const size_t first = random.Range(0, static_cast<int>(designs.size()));
    for (size_t i = 0; i < plots.size(); ++i) {
        // The lobby is taken off before dividing: a tallest of 100, a share of 0.55 and a draw of
        // 0.9 give (49.5 - 5.4) / 3.6 = 12.25, so 12 storeys. Shares needs an entry for every
        // plot.
        const int storeys =
            std::max(ToInt((tallest * Shares[i] * random.Range(0.85f, 1.f) - LobbyHeight) / StoreyHeight), 7);
        Site tower;
        // Walking on from a random start, with wrap-around, gives neighbouring plots different
        // designs.
        designs[(first + i) % designs.size()](tower, {{random.Range(24.f, Plot), random.Range(24.f, Plot)}, storeys},
                                              random);
        block.Add(std::move(tower), plots[i]);
    }
    return block;
}

}
