#pragma once

#include "content/Content.h"
#include "engine/render/sprites/Sprite.h"

namespace Content {

class Figure;

// clang-format off
enum class Icon {
    None = -1,
    // On foot
    Jump, Sprint, Crouch, Fly, Punch, Kick, Rope, Aim, Fire, Pistol, Rocket, Reload, Tap,
    // Driving
    GetIn, GetOut, Car, Motorbike, Tank, Gas, Brake, Left, Right, Up, Down, Music, Next, Previous, Horn,
    // Menus
    Pause, Play, Settings, Close, Back, Check, Plus, Home, Map, Shop, Lock, Info, Power, Sound, Eye, Video, Shirt,
    // Things
    Money, Gem, Heart, Bolt, Shield, Ammo, Star, Trophy, Crown, Gift, Clock, Warning,
    // Places and marks
    Quest, Metro, Hospital, Police, Garage, Pin, Heading, Skull, Person, Flag,
    // More vehicles. From here on `EnumName` gives numbers, which serve the sprite caches as well.
    Helicopter, Bicycle,
};
// clang-format on

/// The game's one family of icons. Sprites are square and made at first use; `Icon::None` gives none.
namespace Icons {

/// White, to be tinted.
SpritePtr Plain(Icon icon);
/// In its own colour, shaded and with a dark rim, so that it reads on anything: money, gems, stars, marks.
SpritePtr Colored(Icon icon);
SpritePtr Colored(Icon icon, Color color);
/// White on a rimmed disc of a colour: places on the map.
SpritePtr Badge(Icon icon, Color color);

/// In a square of 100 units, for pictures of one's own.
Figure FigureOf(Icon icon);

}

}
