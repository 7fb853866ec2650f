#pragma once

namespace Game {

/// The numbers are stored in the profile.
enum class Faction {
    NoneFaction = 0,
    Player = 1,
    Civilian = 2,
    Gang = 3,
    Police = 4,
    Military = 5,
    Rednecks = 6,
    Mafia = 7,
    Yakuza = 8,
    Transformer = 9,
    Boss = 10,
    Zombie = 20,
};

enum class Relations { Friendly, Neutral, Hostile };

}
