/*
 * Names the shared colours as compile-time constants, grouped by where they appear, so that models
 * and interface code can refer to a colour by name instead of repeating its number. Each is an
 * independent `inline constexpr` value made by `Color::Hex` from a six-digit literal, two digits
 * each for red, green and blue. Including the header in many sources therefore still gives one
 * object per name, and none of them depends on start-up order.
 */
#pragma once

#include "engine/math/Color.h"

// Every colour that the game's art shares. Saturated ones are kept for what matters: the hero, vehicles, pick-ups,
// marks and fire.
namespace Content::Palette {

using Engine::Color;

// Sky and land
inline constexpr Color Sky = Color::Hex(0x4F9BE0);
inline constexpr Color Horizon = Color::Hex(0xFBE3C4);
inline constexpr Color Sea = Color::Hex(0x2C9CB8);
inline constexpr Color Shallows = Color::Hex(0x63CDC8);
inline constexpr Color Foam = Color::Hex(0xF2FAF7);
inline constexpr Color Sand = Color::Hex(0xEAD7A4);
inline constexpr Color Soil = Color::Hex(0x7A5C43);
inline constexpr Color Grass = Color::Hex(0x7DB35B);
inline constexpr Color Leaf = Color::Hex(0x5C9E4A);
inline constexpr Color DarkLeaf = Color::Hex(0x3C7A4A);
inline constexpr Color Blossom = Color::Hex(0xF2A9BE);
inline constexpr Color Bark = Color::Hex(0x755640);

// Streets and buildings
inline constexpr Color Asphalt = Color::Hex(0x3E434C);
inline constexpr Color RoadPaint = Color::Hex(0xECE9E0);
inline constexpr Color Pavement = Color::Hex(0xC9C4B8);
inline constexpr Color Concrete = Color::Hex(0xA9A8A3);
inline constexpr Color Stone = Color::Hex(0xDDD3BE);
inline constexpr Color Brick = Color::Hex(0xB5624A);
inline constexpr Color Terracotta = Color::Hex(0xC8744F);
inline constexpr Color Slate = Color::Hex(0x5B6675);
inline constexpr Color Cream = Color::Hex(0xF0DDBF);
inline constexpr Color Rose = Color::Hex(0xE8B4A0);
inline constexpr Color Mint = Color::Hex(0xA9CDC4);
inline constexpr Color Glass = Color::Hex(0x6FA8C9);
// Colour alone, with no alpha digits in the literal; the mirrored sky of a window comes from
// `Shape::Gloss`.
inline constexpr Color DarkGlass = Color::Hex(0x2C4458);

// Materials
inline constexpr Color White = Color::Hex(0xF7F5F0);
// Neither this nor White is pure: the channels here are 0x17 to 0x1E, and White's are 0xF0 to
// 0xF7.
inline constexpr Color Black = Color::Hex(0x17191E);
inline constexpr Color Charcoal = Color::Hex(0x2B2F38);
inline constexpr Color Rubber = Color::Hex(0x24262B);
inline constexpr Color Iron = Color::Hex(0x434A54);
inline constexpr Color Steel = Color::Hex(0x8E98A3);
inline constexpr Color Chrome = Color::Hex(0xD5DCE2);
inline constexpr Color Rust = Color::Hex(0x99553A);
inline constexpr Color Gold = Color::Hex(0xF2C14E);
inline constexpr Color Wood = Color::Hex(0xB98A58);
inline constexpr Color DarkWood = Color::Hex(0x6E4A31);
inline constexpr Color Olive = Color::Hex(0x66704A);

// Paint
inline constexpr Color Red = Color::Hex(0xD9433B);
inline constexpr Color Orange = Color::Hex(0xF0802E);
inline constexpr Color Yellow = Color::Hex(0xF7CB3D);
inline constexpr Color Green = Color::Hex(0x3BA55C);
inline constexpr Color Teal = Color::Hex(0x23A39B);
inline constexpr Color Blue = Color::Hex(0x2F74D0);
inline constexpr Color Navy = Color::Hex(0x24386B);
inline constexpr Color Purple = Color::Hex(0x7F56C2);
inline constexpr Color Pink = Color::Hex(0xE96BA0);

// Skin
inline constexpr Color Fair = Color::Hex(0xF3CBAA);
inline constexpr Color Tan = Color::Hex(0xDDA57A);
// A skin tone, despite its name; the metals are under Materials.
inline constexpr Color Bronze = Color::Hex(0xB67C52);
inline constexpr Color Umber = Color::Hex(0x7F5236);

// Light and fire
inline constexpr Color Lamplight = Color::Hex(0xFFF0C2);
inline constexpr Color Spark = Color::Hex(0xFFD873);
// Lamplight, Spark and Fire all hold red at 0xFF, while green falls from 0xF0 through 0xD8 to
// 0x7A.
inline constexpr Color Fire = Color::Hex(0xFF7A1F);
inline constexpr Color Smoke = Color::Hex(0x4A4846);
inline constexpr Color Steam = Color::Hex(0xE9EEF2);

// Interface
inline constexpr Color Panel = Color::Hex(0x141A24);
inline constexpr Color Amber = Color::Hex(0xFFB22E);
// Kept apart from Red, so retuning the interface leaves painted models as they are.
inline constexpr Color Health = Color::Hex(0xE5484D);
inline constexpr Color Stamina = Color::Hex(0x3FB6F0);
inline constexpr Color Money = Color::Hex(0x58C26B);
inline constexpr Color Gems = Color::Hex(0xB877F2);

}
