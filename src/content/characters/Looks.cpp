/*
 * Puts the fixed cast together as plain data: presets of girths and colours are combined into Look
 * values for the body generator. Each accessor builds its look or table in a function-local static
 * on the first call, and later calls hand out the same objects, so the references and spans stay
 * valid until the program exits. A name keys the cached meshes and is part of the ragdoll
 * template's key, so it must be unique across all the tables. Members left out of an entry keep
 * the defaults of Look.
 */
#include "content/characters/Looks.h"

#include "content/modelling/Palette.h"

namespace Content::Looks {
namespace {

using namespace Palette;

namespace Builds {
// The default girths of 1, with only the head enlarged. Lean, Stout and Woman have the same head
// factor, so these builds differ in the body alone above the neck's size and in the jaw.
constexpr Physique Average{.HeadSize = 1.1f};
// The ragdoll reads these girths too: the arm factor of 0.88 turns the 0.06 m radius of its upper
// arm capsule into about 0.053 m. Belly and hand size keep their defaults, 0 and 1.
constexpr Physique Lean{
    .Chest = 0.92f, .Waist = 0.92f, .Hips = 0.96f, .Arms = 0.88f, .Legs = 0.92f, .Jaw = 0.94f, .HeadSize = 1.1f};
// Belly is a length, not a factor: it stands out by 4.5 cm, on a waist that is already 1.3 times
// the average.
constexpr Physique Stout{.Chest = 1.1f,
                         .Waist = 1.3f,
                         .Hips = 1.14f,
                         .Arms = 1.1f,
                         .Legs = 1.12f,
                         .Belly = 0.045f,
                         .Jaw = 1.2f,
                         .HeadSize = 1.1f};
// Hips keep the factor 1 while the chest and arms grow. The hero, the trainee, the robots, the
// trooper and two gang fighters share these girths, so a change here reshapes them all.
constexpr Physique Strong{
    .Chest = 1.15f, .Waist = 1.02f, .Arms = 1.2f, .Legs = 1.08f, .Jaw = 1.15f, .HeadSize = 1.04f, .HandSize = 1.12f};
// Bust is in metres, 3.5 cm here, among factors. The looks with this build add a scale of 0.92 to
// 0.96 for the height.
constexpr Physique Woman{.Chest = 0.84f,
                         .Waist = 0.8f,
                         .Hips = 1.02f,
                         .Arms = 0.8f,
                         .Legs = 0.96f,
                         .Bust = 0.035f,
                         .Jaw = 0.84f,
                         .HeadSize = 1.1f,
                         .HandSize = 0.85f};
// The look's scale comes on top. At the brute's 1.5 the arms reach 1.85 * 1.5 = 2.8 times the
// average girth, but the head only 0.92 * 1.5 = 1.4 times, so it looks small on the body.
constexpr Physique Giant{.Chest = 1.5f,
                         .Waist = 1.3f,
                         .Hips = 1.15f,
                         .Arms = 1.85f,
                         .Legs = 1.28f,
                         .Jaw = 1.45f,
                         .HeadSize = 0.92f,
                         .HandSize = 1.75f};
}

// Look has one tint for hair and beard together, so a bald man with a beard, such as the docker,
// still names one of these.
constexpr Color Raven = Color::Hex(0x25211F), Chestnut = Color::Hex(0x5E3B24), Blond = Color::Hex(0xDDB45E),
                Copper = Color::Hex(0xB5532A), Silver = Color::Hex(0xC9C7C2);
// Suit is a colour here and TopStyle::Suit a cut; the scoped enum keeps the two names from
// clashing.
constexpr Color Denim = Color::Hex(0x46638F), Khaki = Color::Hex(0xBBA67C), Wine = Color::Hex(0xB0475A),
                Suit = Color::Hex(0x414959);
// The tops of all three police looks share it, so one change recolours the whole group.
constexpr Color PoliceBlue = Color::Hex(0x3C7FE0);

}

const Look& Hero() {
    // Inner braces without names fill members in the order of Look: a top is style, tint, trim,
    // sleeves, and a face is eyes, then frown. Named members must follow the order of declaration
    // too, or the code does not compile.
    static const Look look{.Name = "Hero",
                           .Build = Builds::Strong,
                           .Skin = Tan,
                           .Hair = {HairStyle::Cowl, Raven},
                           .Face = {EyeWear::Visor, 0.2f},
                           .Top = {TopStyle::SuperSuit, Suit, Amber, Sleeves::Long},
                           .Legs = {LegWear::Tracksuit, Suit, Amber},
                           .Shoes = {ShoeStyle::Boots, Amber},
                           .Gloves = Charcoal};
    return look;
}

// Build, skin, scale and tracksuit equal the hero's, so change them in both places to keep the two
// models interchangeable in size and shape.
const Look& Trainee() {
    static const Look look{.Name = "Trainee",
                           .Build = Builds::Strong,
                           .Skin = Tan,
                           .Hair = {HairStyle::Cropped, Raven},
                           .Top = {TopStyle::Hoodie, Charcoal, Amber, Sleeves::Long},
                           .Legs = {LegWear::Tracksuit, Suit, Amber},
                           .Shoes = {ShoeStyle::Trainers, Amber}};
    return look;
}

const Look& Brute() {
    // A frown of 1.6 goes past the 1 that stands for grim, so 1 is no upper limit for readers of
    // the value. The singlet states Sleeves::None because the default is short sleeves.
    static const Look look{.Name = "Brute",
                           .Scale = 1.5f,
                           .Build = Builds::Giant,
                           .Skin = Color::Hex(0x9C8F8A),
                           .Hair = {HairStyle::Mohawk, Fire, BeardStyle::Goatee},
                           .Face = {.Frown = 1.6f},
                           .Top = {TopStyle::Singlet, Charcoal, Amber, Sleeves::None},
                           .Legs = {LegWear::Trousers, Rust},
                           .Shoes = {ShoeStyle::Boots, Iron},
                           .Gear = {GearStyle::ShoulderPlates, Amber},
                           .Greaves = Steel};
    return look;
}

// Plated all over: a steel face behind a visor, a helmet, armour on the shoulders, the shins and the hands.
const Look& Robot() {
    // Scale and build match those of the road robot, so the two stand equally tall. Skin and hair
    // tint are the same chrome.
    static const Look look{.Name = "Robot",
                           .Scale = 1.25f,
                           .Build = Builds::Strong,
                           .Skin = Chrome,
                           .Hair = {HairStyle::Bald, Chrome},
                           .Face = {EyeWear::Visor, 1},
                           .Hat = {HatStyle::Helmet, Blue},
                           .Top = {TopStyle::SuperSuit, Blue, Amber, Sleeves::Long},
                           .Legs = {LegWear::Tracksuit, Steel, Blue},
                           .Shoes = {ShoeStyle::Boots, Iron},
                           .Gear = {GearStyle::ShoulderPlates, Blue},
                           .Gloves = Iron,
                           .Greaves = Blue};
    return look;
}

std::span<const Look> Robots() {
    // The array must be static: a span does not own its elements, and one over a local array would
    // dangle after the return.
    static const Look looks[] = {
        {.Name = "RoadRobot",
         .Scale = 1.25f,
         .Build = Builds::Strong,
         .Skin = Steel,
         .Hair = {HairStyle::Bald, Steel},
         .Face = {EyeWear::Visor, 1},
         .Hat = {HatStyle::Helmet, Red},
         .Top = {TopStyle::SuperSuit, Iron, Red, Sleeves::Long},
         .Legs = {LegWear::Tracksuit, Iron, Red},
         .Shoes = {ShoeStyle::Boots, Black},
         .Gear = {GearStyle::ShoulderPlates, Red},
         .Gloves = Black,
         .Greaves = Red},
    };
    return looks;
}

const Look& Charred() {
    // The skin's shade is worked out once, when the static is first built. The singlet's trim is
    // black as well, so it does not show.
    static const Look look{.Name = "Charred",
                           .Build = Builds::Lean,
                           .Skin = Smoke.Shaded(0.7f),
                           .Hair = {HairStyle::Curls, Black},
                           .Top = {TopStyle::Singlet, Black, Black, Sleeves::None},
                           .Legs = {LegWear::Shorts, Black},
                           .Shoes = {ShoeStyle::Shoes, Black}};
    return look;
}

// The gallery shows these ten straight after the hero, in table order and five to a picture, so an
// entry added here shifts each later person by one place.
std::span<const Look> Civilians() {
    // Named and unnamed members cannot be mixed in the same braces, so the manager's face, which
    // skips the frown, names both Eyes and Lipstick. The tourist's jacket stops after its trim and
    // gets the default short sleeves.
    static const Look looks[] = {
        {.Name = "Clerk",
         .Scale = 0.98f,
         .Build = Builds::Average,
         .Skin = Fair,
         .Hair = {HairStyle::Quiff, Chestnut},
         .Top = {TopStyle::Suit, Slate, Wine, Sleeves::Long},
         .Legs = {LegWear::Trousers, Slate},
         .Shoes = {ShoeStyle::Shoes, DarkWood}},
        {.Name = "Shopper",
         .Scale = 0.93f,
         .Build = Builds::Woman,
         .Skin = Fair,
         .Hair = {HairStyle::Long, Blond},
         .Face = {.Frown = -0.6f, .Lipstick = Wine},
         .Top = {TopStyle::Plain, White},
         .Legs = {LegWear::Skirt, Teal},
         .Shoes = {ShoeStyle::Shoes, Cream}},
        {.Name = "Student",
         .Scale = 0.96f,
         .Build = Builds::Lean,
         .Skin = Umber,
         .Hair = {HairStyle::Curls, Raven},
         .Face = {.Frown = -0.5f},
         .Top = {TopStyle::Hoodie, Grass, White, Sleeves::Long},
         .Legs = {LegWear::Trousers, Denim},
         .Shoes = {ShoeStyle::Trainers, Charcoal},
         .Gear = {GearStyle::Backpack, Terracotta}},
        {.Name = "Jogger",
         .Scale = 0.94f,
         .Build = Builds::Woman,
         .Skin = Bronze,
         .Hair = {HairStyle::Ponytail, Raven},
         .Face = {.Lipstick = Brick},
         .Top = {TopStyle::Singlet, Pink, White, Sleeves::None},
         .Legs = {LegWear::Tracksuit, Iron, White},
         .Shoes = {ShoeStyle::Trainers, Mint}},
        {.Name = "Docker",
         .Build = Builds::Stout,
         .Skin = Tan,
         .Hair = {HairStyle::Bald, Chestnut, BeardStyle::Full},
         .Hat = {HatStyle::HardHat, Yellow},
         .Top = {TopStyle::Plain, Steel, White, Sleeves::Rolled},
         .Legs = {LegWear::Trousers, Denim},
         .Shoes = {ShoeStyle::Shoes, Wood},
         .Gear = {GearStyle::SafetyVest, Orange}},
        {.Name = "Manager",
         .Scale = 0.95f,
         .Build = Builds::Woman,
         .Skin = Umber,
         .Hair = {HairStyle::Bun, Raven},
         .Face = {.Eyes = EyeWear::Spectacles, .Lipstick = Wine},
         .Top = {TopStyle::Jacket, Cream, Terracotta, Sleeves::Long},
         .Legs = {LegWear::Skirt, Iron},
         .Shoes = {ShoeStyle::Shoes, Black}},
        {.Name = "Tourist",
         .Scale = 0.96f,
         .Build = Builds::Stout,
         .Skin = Fair,
         .Hair = {HairStyle::Cropped, Copper, BeardStyle::Moustache},
         .Face = {EyeWear::Sunglasses, -0.8f},
         .Hat = {HatStyle::Brimmed, Sand},
         .Top = {TopStyle::Jacket, Shallows, White},
         .Legs = {LegWear::Shorts, Khaki},
         .Shoes = {ShoeStyle::Trainers, Wood}},
        {.Name = "Painter",
         .Scale = 0.92f,
         .Build = Builds::Woman,
         .Skin = Fair,
         .Hair = {HairStyle::Bob, Copper},
         .Face = {.Frown = -0.3f, .Lipstick = Brick},
         .Top = {TopStyle::Striped, White, Navy, Sleeves::Rolled},
         .Legs = {LegWear::Trousers, Terracotta},
         .Shoes = {ShoeStyle::Shoes, Navy}},
        {.Name = "Pensioner",
         .Scale = 0.94f,
         .Build = Builds::Lean,
         .Skin = Tan,
         .Hair = {HairStyle::Short, Silver, BeardStyle::Moustache},
         .Face = {EyeWear::Spectacles, -0.5f},
         .Top = {TopStyle::Jacket, Wood, Cream, Sleeves::Long},
         .Legs = {LegWear::Trousers, Olive},
         .Shoes = {ShoeStyle::Shoes, DarkWood}},
        {.Name = "Skater",
         .Scale = 0.96f,
         .Build = Builds::Lean,
         .Skin = Bronze,
         .Hair = {HairStyle::Cropped, Raven},
         .Hat = {HatStyle::BackwardCap, Teal},
         .Top = {TopStyle::Plain, Yellow},
         .Legs = {LegWear::Shorts, Iron},
         .Shoes = {ShoeStyle::Trainers, Teal}},
    };
    return looks;
}

std::span<const Look> Police() {
    // The officer's top gives no sleeves and so has short ones; the sergeant asks for long ones.
    // Navy hats and trousers are common to all three.
    static const Look looks[] = {
        {.Name = "Officer",
         .Build = Builds::Average,
         .Skin = Fair,
         .Hair = {HairStyle::Cropped, Chestnut, BeardStyle::Moustache},
         .Face = {EyeWear::Sunglasses, 0.6f},
         .Hat = {HatStyle::PeakedCap, Navy},
         .Top = {TopStyle::Uniform, PoliceBlue, Navy},
         .Legs = {LegWear::Trousers, Navy},
         .Shoes = {ShoeStyle::Shoes, Black}},
        {.Name = "Sergeant",
         .Scale = 0.96f,
         .Build = Builds::Woman,
         .Skin = Bronze,
         .Hair = {HairStyle::Ponytail, Raven},
         .Face = {.Frown = 0.5f, .Lipstick = Brick},
         .Hat = {HatStyle::PeakedCap, Navy},
         .Top = {TopStyle::Uniform, PoliceBlue, Navy, Sleeves::Long},
         .Legs = {LegWear::Trousers, Navy},
         .Shoes = {ShoeStyle::Shoes, Black}},
        {.Name = "Trooper",
         .Build = Builds::Strong,
         .Skin = Umber,
         .Hair = {HairStyle::Bald, Raven},
         .Face = {.Frown = 1},
         .Hat = {HatStyle::Helmet, Navy},
         .Top = {TopStyle::Plain, PoliceBlue, Navy, Sleeves::Long},
         .Legs = {LegWear::Trousers, Navy},
         .Shoes = {ShoeStyle::Boots, Black},
         .Gear = {GearStyle::ArmourVest, Navy},
         .Gloves = Black},
    };
    return looks;
}

std::span<const Look> RedGang() {
    // Colour marks the gang, so a new member needs a red top with black trim as these two have.
    // The punk's scarf is an optional colour: setting it puts the scarf on, and there is no
    // separate switch.
    static const Look looks[] = {
        {.Name = "RedBruiser",
         .Build = Builds::Strong,
         .Skin = Tan,
         .Hair = {HairStyle::Bald, Raven, BeardStyle::Goatee},
         .Face = {.Frown = 1.2f},
         .Hat = {HatStyle::Bandana, Red},
         .Top = {TopStyle::Singlet, Red, Black, Sleeves::None},
         .Legs = {LegWear::Trousers, Charcoal},
         .Shoes = {ShoeStyle::Boots, Black}},
        {.Name = "RedPunk",
         .Scale = 0.97f,
         .Build = Builds::Lean,
         .Skin = Fair,
         .Hair = {HairStyle::Mohawk, Red},
         .Face = {.Frown = 1, .Scarf = Black},
         .Top = {TopStyle::Jacket, Red, Black, Sleeves::Long},
         .Legs = {LegWear::Tracksuit, Charcoal, Red},
         .Shoes = {ShoeStyle::Trainers, Black}},
    };
    return looks;
}

std::span<const Look> PurpleGang() {
    // The trim means different things by cut: on the boss's suit the gold is the tie.
    static const Look looks[] = {
        {.Name = "PurpleRunner",
         .Scale = 0.98f,
         .Build = Builds::Average,
         .Skin = Fair,
         .Hair = {HairStyle::Cropped, Blond, BeardStyle::Stubble},
         .Face = {.Frown = 1},
         .Hat = {HatStyle::Beanie, White},
         .Top = {TopStyle::Hoodie, Purple, White, Sleeves::Long},
         .Legs = {LegWear::Tracksuit, Purple, White},
         .Shoes = {ShoeStyle::Trainers, White}},
        {.Name = "PurpleBoss",
         .Build = Builds::Stout,
         .Skin = Bronze,
         .Hair = {HairStyle::Cropped, Raven, BeardStyle::Goatee},
         .Face = {EyeWear::Sunglasses, 1},
         .Hat = {HatStyle::Brimmed, Purple},
         .Top = {TopStyle::Suit, Purple, Gold, Sleeves::Long},
         .Legs = {LegWear::Trousers, White},
         .Shoes = {ShoeStyle::Shoes, Purple}},
    };
    return looks;
}

std::span<const Look> Bosses() {
    // He shares build, skin, hair and face with PurpleBoss, and differs in scale, hat, trousers
    // and shoes. The names must differ all the same, because meshes are cached by name and not by
    // content.
    static const Look looks[] = {
        {.Name = "HarbourKing",
         .Scale = 1.06f,
         .Build = Builds::Stout,
         .Skin = Bronze,
         .Hair = {HairStyle::Cropped, Raven, BeardStyle::Goatee},
         .Face = {EyeWear::Sunglasses, 1},
         .Hat = {HatStyle::Brimmed, Gold},
         .Top = {TopStyle::Suit, Purple, Gold, Sleeves::Long},
         .Legs = {LegWear::Trousers, Purple},
         .Shoes = {ShoeStyle::Shoes, Gold}},
    };
    return looks;
}

std::span<const Look> Thugs() {
    // The wrecker alone sets Gloves; the others leave the optional empty. The gallery's Everyone()
    // does not gather this group, nor the bosses, the robots or the trainee, so its line-ups do
    // not show a change to them.
    static const Look looks[] = {
        {.Name = "Wrecker",
         .Scale = 1.04f,
         .Build = Builds::Strong,
         .Skin = Fair,
         .Hair = {HairStyle::Mohawk, Green, BeardStyle::Full},
         .Face = {.Frown = 1.2f},
         .Top = {TopStyle::Singlet, Green, Black, Sleeves::None},
         .Legs = {LegWear::Trousers, Olive},
         .Shoes = {ShoeStyle::Boots, Black},
         .Gloves = Black},
        {.Name = "Lookout",
         .Scale = 0.97f,
         .Build = Builds::Lean,
         .Skin = Bronze,
         .Hair = {HairStyle::Cropped, Raven},
         .Face = {.Frown = 1, .Scarf = Green},
         .Hat = {HatStyle::BackwardCap, Black},
         .Top = {TopStyle::Hoodie, Green, Black, Sleeves::Long},
         .Legs = {LegWear::Tracksuit, Charcoal, Green},
         .Shoes = {ShoeStyle::Trainers, Black}},
        {.Name = "Gunrunner",
         .Build = Builds::Average,
         .Skin = Tan,
         .Hair = {HairStyle::Bald, Raven, BeardStyle::Stubble},
         .Face = {EyeWear::Sunglasses, 1},
         .Hat = {HatStyle::Bandana, Green},
         .Top = {TopStyle::Plain, Green, Black, Sleeves::Rolled},
         .Legs = {LegWear::Trousers, Charcoal},
         .Shoes = {ShoeStyle::Boots, Black},
         .Gear = {GearStyle::ArmourVest, Charcoal}},
    };
    return looks;
}

}
