/*
 * Describes the bodies and clothes of the enemies as plain data. An accessor builds its look on
 * its first call and then keeps returning a reference to that same object, so callers may hold on
 * to it and may ask in whatever order they like. The looks draw on a few shared physiques and
 * zombie colours, so that a change to one of these shows in each look that names it. Parts that a
 * look leaves out keep the defaults of their type.
 */
#include "content/enemies/EnemyLooks.h"

#include "content/modelling/Palette.h"

namespace Content::EnemyLooks {
namespace {

using namespace Palette;

// Only the brawler has this build. Proportions not named keep the defaults of Physique, and those
// that are named must stand in the order in which Physique declares them, or the initialiser does
// not compile.
constexpr Physique Boxer{.Chest = 1.12f, .Waist = 0.96f, .Arms = 1.22f, .Legs = 1.04f, .Jaw = 1.15f, .HandSize = 1.1f};
// Shared by the gunner, the bomber and the running zombie, so a change here reshapes all three.
constexpr Physique Wiry{.Chest = 0.94f, .Waist = 0.9f, .Hips = 0.95f, .Arms = 0.9f, .Legs = 0.95f, .HeadSize = 1.06f};
// Shared by the heavy and the zombie hulk. The waist (1.34) is wider than the chest (1.32), and
// this is the one build that sets a belly, which gives a barrel where Colossal gives a wedge.
constexpr Physique Bulky{.Chest = 1.32f,
                         .Waist = 1.34f,
                         .Hips = 1.18f,
                         .Arms = 1.36f,
                         .Legs = 1.2f,
                         .Belly = 0.05f,
                         .Jaw = 1.3f,
                         .HeadSize = 0.98f,
                         .HandSize = 1.3f};
// The boss's alone: the chest (1.45) stands well out over the waist (1.12), and arms and hands are
// the largest of the builds here.
constexpr Physique Colossal{.Chest = 1.45f,
                            .Waist = 1.12f,
                            .Hips = 1.1f,
                            .Arms = 1.6f,
                            .Legs = 1.25f,
                            .Jaw = 1.4f,
                            .HeadSize = 0.92f,
                            .HandSize = 1.55f};
// Worn by the depot's zombie and, through the copy in ZombieWalker, by the arena's walker as well.
constexpr Physique Gaunt{.Chest = 0.88f, .Waist = 0.82f, .Hips = 0.9f, .Arms = 0.84f, .Legs = 0.9f, .Jaw = 0.9f};

// The zombies' own colours. Ashen is the skin of the walker and the runner; Rot colours their
// clothes or hair, but is the skin of the hulk.
constexpr Color Ashen = Color::Hex(0x9DAE8F), Rot = Color::Hex(0x5B6B4C), Rags = Color::Hex(0x6E6254);

}

const Look& Brawler() {
    static const Look look{.Name = "ArenaBrawler",
                           .Build = Boxer,
                           .Skin = Tan,
                           .Hair = {HairStyle::Cropped, Charcoal, BeardStyle::Stubble},
                           .Face = {.Frown = 1.2f},
                           .Hat = {HatStyle::Bandana, Orange},
                           .Top = {TopStyle::Singlet, Orange, Charcoal, Sleeves::None},
                           .Legs = {LegWear::Shorts, Charcoal, Orange},
                           .Shoes = {ShoeStyle::Trainers, Charcoal},
                           .Gloves = Red};
    return look;
}

// Has the bomber's build and skin, so the jacket, cap and sunglasses have to tell the two apart.
const Look& Gunner() {
    static const Look look{.Name = "ArenaGunner",
                           .Build = Wiry,
                           .Skin = Fair,
                           .Hair = {HairStyle::Short, Charcoal},
                           .Face = {EyeWear::Sunglasses, 1},
                           .Hat = {HatStyle::Cap, Orange},
                           .Top = {TopStyle::Jacket, Charcoal, Orange, Sleeves::Long},
                           .Legs = {LegWear::Trousers, Charcoal},
                           .Shoes = {ShoeStyle::Boots, Black},
                           .Gloves = Black};
    return look;
}

// Of the same build as the zombie hulk, and nearly of its scale: 1.12 against 1.15.
const Look& Heavy() {
    static const Look look{.Name = "ArenaHeavy",
                           .Scale = 1.12f,
                           .Build = Bulky,
                           .Skin = Umber,
                           .Hair = {HairStyle::Bald, Charcoal, BeardStyle::Full},
                           .Face = {.Frown = 1.2f},
                           .Hat = {HatStyle::HardHat, Yellow},
                           .Top = {TopStyle::Plain, Charcoal, Orange, Sleeves::Rolled},
                           .Legs = {LegWear::Trousers, Olive},
                           .Shoes = {ShoeStyle::Boots, Black},
                           .Gear = {GearStyle::SafetyVest, Orange},
                           .Gloves = Black};
    return look;
}

// The largest scale of these looks, 1.3, with gold in the places where the other fighters wear
// orange.
const Look& Boss() {
    static const Look look{.Name = "ArenaBoss",
                           .Scale = 1.3f,
                           .Build = Colossal,
                           .Skin = Tan,
                           .Hair = {HairStyle::Mohawk, Orange, BeardStyle::Goatee},
                           .Face = {.Frown = 1.4f},
                           .Hat = {HatStyle::Crown, Gold},
                           .Top = {TopStyle::Singlet, Black, Gold, Sleeves::None},
                           .Legs = {LegWear::Tracksuit, Black, Orange},
                           .Shoes = {ShoeStyle::Boots, Black},
                           .Gear = {GearStyle::ShoulderPlates, Gold},
                           .Gloves = Gold};
    return look;
}

const Look& Bomber() {
    // The `std::nullopt` in the face leaves one optional value unset, so that the colour after it
    // can still be given by position.
    static const Look look{.Name = "ArenaBomber",
                           .Scale = 0.96f,
                           .Build = Wiry,
                           .Skin = Fair,
                           .Hair = {HairStyle::Cropped, Charcoal},
                           .Face = {EyeWear::Visor, 1, std::nullopt, Charcoal},
                           .Hat = {HatStyle::Helmet, Yellow},
                           .Top = {TopStyle::Hoodie, Yellow, Charcoal, Sleeves::Long},
                           .Legs = {LegWear::Tracksuit, Charcoal, Yellow},
                           .Shoes = {ShoeStyle::Trainers, Charcoal},
                           .Gear = {GearStyle::Backpack, Red}};
    return look;
}

// ZombieWalker starts from a copy of this look, so whatever changes here, apart from the name,
// changes the arena's walker too.
const Look& Zombie() {
    static const Look look{.Name = "DemoZombie",
                           .Build = Gaunt,
                           .Skin = Ashen,
                           .Hair = {HairStyle::Long, Rot},
                           .Face = {.Frown = 1.5f},
                           .Top = {TopStyle::Plain, Rags, Rot, Sleeves::Rolled},
                           .Legs = {LegWear::Trousers, Rags},
                           .Shoes = {ShoeStyle::Shoes, Rot}};
    return look;
}

/// The depot's zombie, under its own name in the arena.
const Look& ZombieWalker() {
    // Zombie() returns a const reference, so the look is copied before it is renamed and the
    // depot's zombie keeps its own name. The call also makes sure that the original is built
    // first, whichever of the two is asked for first.
    static const Look look = [] {
        Look walker = Zombie();
        walker.Name = "ArenaZombieWalker";
        return walker;
    }();
    return look;
}

// Skin a shade darker than the walker's and a dulled red hoodie keep it apart from the living
// fighters in their bright orange and yellow.
const Look& ZombieRunner() {
    static const Look look{.Name = "ArenaZombieRunner",
                           .Build = Wiry,
                           .Skin = Ashen.Shaded(0.9f),
                           .Hair = {HairStyle::Short, Charcoal},
                           .Face = {.Frown = 1.8f},
                           .Top = {TopStyle::Hoodie, Red.Shaded(0.55f), Rags, Sleeves::Long},
                           .Legs = {LegWear::Tracksuit, Rot, Rags},
                           .Shoes = {ShoeStyle::Trainers, Rags}};
    return look;
}

const Look& ZombieHulk() {
    static const Look look{.Name = "ArenaZombieHulk",
                           .Scale = 1.15f,
                           .Build = Bulky,
                           .Skin = Rot,
                           .Hair = {HairStyle::Cropped, Rags},
                           .Face = {.Frown = 2},
                           .Top = {TopStyle::Singlet, Rags, Rot, Sleeves::None},
                           .Legs = {LegWear::Trousers, Charcoal.Shaded(0.8f)},
                           .Shoes = {ShoeStyle::Boots, Rags}};
    return look;
}

}
