#pragma once

namespace Game {

/// What an NPC does about a target.
enum class ActionType {
    Coward,
    Neutral,  ///< Fights until badly hurt, then flees.
    Agressive,
};

enum class ActionState { None, Waypoints, Enemy, RunOut };

}
