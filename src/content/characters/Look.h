#pragma once

#include <optional>
#include <string>

#include "content/Content.h"

namespace Content {

/// Factors on the average man's girths.
struct Physique {
    float Chest = 1;
    float Waist = 1;
    float Hips = 1;
    float Arms = 1;
    float Legs = 1;
    float Belly = 0;  ///< Metres that it stands out.
    float Bust = 0;   ///< Likewise.
    float Jaw = 1;
    float HeadSize = 1;
    float HandSize = 1;
};

enum class HairStyle { Bald, Cropped, Short, Quiff, Mohawk, Curls, Bob, Long, Ponytail, Bun, Cowl };
enum class BeardStyle { None, Stubble, Moustache, Goatee, Full };
enum class EyeWear { None, Spectacles, Sunglasses, Visor };
enum class HatStyle { None, Cap, BackwardCap, PeakedCap, Beanie, Brimmed, HardHat, Helmet, Bandana, Crown };

enum class TopStyle { Plain, Striped, Jacket, Suit, Hoodie, Uniform, Singlet, SuperSuit };
enum class Sleeves { None, Short, Rolled, Long };
enum class LegWear { Trousers, Tracksuit, Shorts, Skirt };
enum class ShoeStyle { Shoes, Trainers, Boots };
enum class GearStyle { None, Backpack, SafetyVest, ArmourVest, ShoulderPlates };

/// One person's appearance: the input of the body generator.
struct Look {
    std::string Name;  ///< Unique: meshes are cached by it.
    float Scale = 1;
    Physique Build{};
    Color Skin{};

    struct {
        HairStyle Style = HairStyle::Short;
        Color Tint{};
        BeardStyle Beard = BeardStyle::None;
    } Hair{};

    struct {
        EyeWear Eyes = EyeWear::None;
        float Frown = 0;  ///< -1 for mild, 1 for grim.
        std::optional<Color> Lipstick{};
        std::optional<Color> Scarf{};  ///< Over nose and mouth.
    } Face{};

    struct {
        HatStyle Style = HatStyle::None;
        Color Tint{};
    } Hat{};

    struct {
        TopStyle Style = TopStyle::Plain;
        Color Tint{};
        Color Trim{};  ///< Stripes, the tie, or the shirt under an open jacket.
        Sleeves Arms = Sleeves::Short;
    } Top{};

    struct {
        LegWear Style = LegWear::Trousers;
        Color Tint{};
        Color Trim{};
    } Legs{};

    struct {
        ShoeStyle Style = ShoeStyle::Shoes;
        Color Tint{};
    } Shoes{};

    struct {
        GearStyle Style = GearStyle::None;
        Color Tint{};
    } Gear{};

    std::optional<Color> Gloves{};
    std::optional<Color> Greaves{};
};

}
