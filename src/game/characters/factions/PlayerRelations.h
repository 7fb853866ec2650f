/*
 * Stores a faction's standing with the player as a number and derives the three relations from it
 * by two inclusive thresholds. Both structs are filled by position in braces and unpacked by
 * position, so the order of their fields matters to callers.
 */
#pragma once

#include "game/characters/factions/Faction.h"

namespace Game {

/// How one faction stands to the player.
struct PlayerRelations {
    static constexpr float HostileRelationsTreshold = -10;
    static constexpr float FriendlyRelationsTreshold = 10;
    static constexpr float OneStarWeight = 2;  ///< Police attention per wanted star.

    Faction NpcFaction = Faction::NoneFaction;
    float RelationValue = 0;  ///< Unbounded.

    Relations CurrentRelations() const {
        if (RelationValue <= HostileRelationsTreshold) return Relations::Hostile;
        return RelationValue >= FriendlyRelationsTreshold ? Relations::Friendly : Relations::Neutral;
    }

    // Puts the value right on a threshold, so CurrentRelations reads the same relation back, but a
    // small change undoes it: Friendly gives 10, and a change of -0.5 makes it neutral.
    void SetCurrentRelations(Relations relations) {
        switch (relations) {
            case Relations::Friendly: RelationValue = FriendlyRelationsTreshold; break;
            case Relations::Neutral: RelationValue = 0; break;
            case Relations::Hostile: RelationValue = HostileRelationsTreshold; break;
        }
    }

    // Without a clamp, credit builds up: a faction at 25 has to lose more than 15 before it stops
    // being friendly.
    void ChangeRelationValue(float value) { RelationValue += value; }
};

/// How two factions stand to each other, in both directions.
struct NpcRelations {
    Faction FirstFaction = Faction::NoneFaction;
    Faction SecondFaction = Faction::NoneFaction;
    Relations TheirRelations = Relations::Neutral;
};

}
