/*
 * Holds the fixed tables of melee weapons and guns and answers questions about them. Rows are
 * handed out as spans and pointers into the arrays themselves, which live as long as the program,
 * so callers neither own nor free them. A lookup by name walks the table and gives null on a miss.
 * The lists of all weapons and of the ammunition in use are worked out from the same rows on each
 * call, so one new row reaches them without further edits.
 */
#include "content/weapons/WeaponTable.h"

#include "engine/base/Names.h"

namespace Content::Weapons {
namespace {

using Name = WeaponNameList;
using Style = MeleeWeaponType;
using Family = WeaponTypes;
using Kind = RangedWeaponType;
using Ammo = AmmoTypes;
using enum Payload;

// clang-format off
constexpr MeleeRow Melee[] = {
    {{Name::Fists,        "Fists",         "Always to hand.",                         0}, Style::Hand,       22,  "SwingLight",  "PunchHit"},
    {{Name::SmallKnife,   "Flick Knife",   "Small, quick and cheap.",                 0}, Style::Knife,      36,  "SwingBlade",  "BladeHit"},
    {{Name::Baton,        "Baton",         "Standard issue, slightly used.",          0}, Style::Knife,      40,  "SwingLight",  "ClubHit"},
    {{Name::Bat,          "Slugger",       "Seasoned ash with a taped grip.",         1}, Style::DoubleHand, 55,  "SwingHeavy",  "ClubHit"},
    {{Name::GolfClub,     "Nine Iron",     "The longest reach in the clubhouse.",     1}, Style::DoubleHand, 52,  "SwingBlade",  "PipeHit"},
    {{Name::Crowbar,      "Crowbar",       "Opens crates and arguments.",             2}, Style::DoubleHand, 70,  "SwingHeavy",  "PipeHit"},
    {{Name::Knife,        "Combat Knife",  "A long blade with a sawn back.",          2}, Style::Knife,      58,  "SwingBlade",  "BladeHit"},
    {{Name::Axe,          "Fire Axe",      "One swing is usually enough.",            4}, Style::BattleAxe,  110, "SwingHeavy",  "BladeHit"},
    {{Name::PlasmaBlades, "Plasma Blades", "Twin edges of caged lightning.",          8}, Style::Knife,      160, "SwingPlasma", "EnergyHit"},
};

// Values fill the fields of GunRow by position, and most neighbours are floats, so two swapped
// numbers still compile. Delay excludes the animator's 0.04 s: the Hornet's 32 rounds take 32 *
// (0.06 + 0.04) = 3.2 s, which is the three seconds its blurb promises. Other blurbs quote the
// rounds column, such as a hundred for the Harvester and four for the Firestorm, so change both
// together.
constexpr GunRow Guns[] = {
    //                                                                                                                                                  damage delay  rounds reload scatter kick range
    {{Name::Glock,        "Sidearm",       "Light, steady and cheap to feed.",        0}, Family::Pistol,  Kind::Pistol,         Bullet,     Ammo::mm9,       28,  0.3f,  12,  1.2f, 1,    0.7f,  60,  "PistolShot"},
    {{Name::Magnum,       "Six-Shooter",   "Six rounds that each mean it.",           2}, Family::Pistol,  Kind::Revolver,       Bullet,     Ammo::Magnum357, 75,  0.7f,  6,   1.8f, 0.6f, 2,     80,  "RevolverShot"},
    {{Name::DesertEagle,  "Hand Cannon",   "A revolver's punch at a pistol's pace.",  3}, Family::Pistol,  Kind::Pistol,         Bullet,     Ammo::Magnum357, 60,  0.42f, 8,   1.4f, 1,    1.6f,  80,  "RevolverShot"},
    {{Name::Uzi,          "Hornet",        "Empties itself in three seconds.",        2}, Family::SMG,     Kind::Pistol,         Bullet,     Ammo::mm9,       16,  0.06f, 32,  1.4f, 3.5f, 0.4f,  45,  "SmgShot"},
    {{Name::Ak74,         "Partisan",      "Wood, steel and no manners.",             3}, Family::Rifle,   Kind::AssaultRifle,   Bullet,     Ammo::mm762,     30,  0.1f,  30,  1.8f, 2.2f, 0.6f,  100, "RifleShot"},
    {{Name::M4A1,         "Ranger",        "A fast carbine that stays on target.",    4}, Family::Rifle,   Kind::AssaultRifle,   Bullet,     Ammo::NATO556mm, 28,  0.08f, 30,  1.5f, 1.2f, 0.4f,  120, "CarbineShot"},
    {{Name::PKM,          "Harvester",     "A hundred rounds on one belt.",           6}, Family::Heavy,   Kind::AssaultRifle,   Bullet,     Ammo::mm762,     38,  0.08f, 100, 3,    2.8f, 0.7f,  120, "RifleShot"},
    {{Name::ShortShotgun, "Sawn-Off",      "Two barrels, for very close work.",       1}, Family::Shotgun, Kind::Shotgun,        Bullet,     Ammo::cal12,     20,  0.5f,  2,   1.5f, 9,    3,     22,  "ShotgunShot"},
    {{Name::Shotgun,      "Pump Gun",      "Eight pellets with every pull.",          2}, Family::Shotgun, Kind::Shotgun,        Bullet,     Ammo::cal12,     18,  0.85f, 6,   2,    5.5f, 2.6f,  35,  "PumpShot"},
    {{Name::SPAS,         "Riot Sweeper",  "A shotgun that loads itself.",            5}, Family::Shotgun, Kind::Shotgun,        Bullet,     Ammo::cal12,     18,  0.36f, 8,   2.2f, 5,    2,     40,  "ShotgunShot"},
    {{Name::Blaster,      "Ion Blaster",   "A pistol that fires on batteries.",       5}, Family::Pistol,  Kind::Pistol,         PlasmaBolt, Ammo::Battery,   55,  0.28f, 16,  1.2f, 0.4f, 0.6f,  80,  "BlasterShot"},
    {{Name::Lasergun,     "Sunlance",      "Runs on your stamina. Never reloads.",    7}, Family::Rifle,   Kind::Lasergun,       LaserBeam,  Ammo::None,      48,  0.18f, 1,   1,    0,    0.2f,  140, "LaserShot"},
    {{Name::Railgun,      "Coil Rifle",    "One slug, through any armour.",           8}, Family::Rifle,   Kind::SemiRiffle,     RailSlug,   Ammo::HVBattery, 300, 1.1f,  4,   2,    0,    3.5f,  250, "RailShot"},
    {{Name::Launcher,     "Thumper",       "Lobs six grenades from its drum.",        5}, Family::Heavy,   Kind::Launcher,       Grenade,    Ammo::Grenade,   40,  0.8f,  6,   2.6f, 0.5f, 2.2f,  80,  "GrenadeShot"},
    {{Name::RPG,          "Wrecker",       "One rocket, one car.",                    6}, Family::Heavy,   Kind::RocketLauncher, Rocket,     Ammo::Rocket,    750, 0.6f,  1,   1.8f, 0,    3.5f,  200, "RocketShot"},
    {{Name::FLASH,        "Firestorm",     "Four shells that set the street alight.", 7}, Family::Heavy,   Kind::RocketLauncher, FireBomb,   Ammo::Grenade,   40,  0.9f,  4,   3,    0.8f, 2.5f,  100, "RocketShot"},
    {{Name::Minigun,      "Cyclone",       "Give it a second to spin up.",            9}, Family::Heavy,   Kind::Minigun,        Bullet,     Ammo::NATO556mm, 26,  0.03f, 200, 3.2f, 3.2f, 0.3f,  100, "SmgShot"},
    {{Name::Ability,      "Heat Vision",   "Burns what you look at. Costs stamina.",  9}, Family::Heavy,   Kind::FireEyes,       EyeBeams,   Ammo::None,      40,  0.12f, 1,   1,    0,    0.1f,  100, "EyeBeamShot"},
};
// clang-format on

template <class Row>
const Row* Find(std::span<const Row> rows, Name name) {
    // The name sits one level down, inside Listed, so a lambda fetches it where a single member
    // pointer could not. Both row types keep their Listing under that field name, which lets one
    // template serve both. The first match wins, so a second row with the same name would never be
    // found.
    const auto found = std::ranges::find(rows, name, [](const Row& row) { return row.Listed.Name; });
    // The span is a local copy, but the element it points at belongs to the static array, so the
    // pointer stays good after the return.
    return found == rows.end() ? nullptr : &*found;
}

}

// The array turns into a span that carries its own length, so adding a row needs no count to be
// updated.
std::span<const MeleeRow> MeleeRows() {
    return Melee;
}

std::span<const GunRow> GunRows() {
    return Guns;
}

// Null is an ordinary answer here: Build asks this table first, then the guns, and fails only when
// both come back empty.
const MeleeRow* FindMelee(WeaponNameList name) {
    // Passes the span and not the bare array, because Row can be deduced from a span but not from
    // an array.
    return Find(MeleeRows(), name);
}

// Asked second by Build, so a name put in both tables would be built as a melee weapon and its gun
// row ignored.
const GunRow* FindGun(WeaponNameList name) {
    return Find(GunRows(), name);
}

// Gives 27 listings, the 9 melee rows and then the 18 guns, in table order. The fists come first
// only because their row heads the melee table. Each Listing is a copy, but its texts are pointers
// to literals and stay valid.
std::vector<Listing> Catalogue() {
    std::vector<Listing> all;
    for (const MeleeRow& row : Melee) all.push_back(row.Listed);
    for (const GunRow& row : Guns) all.push_back(row.Listed);
    return all;
}

// Starts from the list of enum values and strikes out the unused ones, so a type that several guns
// share, such as mm9, still comes out once.
std::vector<AmmoTypes> AmmoInUse() {
    std::vector<AmmoTypes> types = EnumValues<AmmoTypes>();
    // None has to be named on its own: the Sunlance and Heat Vision rows carry it, so the count
    // alone would keep it, and AmmoShape fails on it. A type that no gun row uses, such as
    // HomingRocket, goes because its count is 0.
    std::erase_if(types,
                  [](Ammo type) { return type == Ammo::None || !std::ranges::count(Guns, type, &GunRow::Ammo); });
    return types;
}

}
