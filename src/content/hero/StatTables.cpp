/*
 * Turns a first value and a step for each stat into a full row of values, one for every possible
 * number of points, so that nothing needs computing when a point is spent.
 */
#include "content/hero/StatTables.h"

namespace Content {

std::vector<StatsMas> PlayerStats(float toughness, float strength) {
    using enum StatsList;
    std::vector<StatsMas> table;
    const auto add = [&](StatsList stat, float first, float step) {
        StatsMas row{.name = std::string(EnumName(stat)), .stat = stat};
        // Index 0 is the stat with no points, so a row fills MaxPoints + 1 places. Health at
        // toughness 5 runs 500, 700, 900.
        for (int points = 0; points <= StatsMas::MaxPoints; ++points) row.values[points] = first + step * points;
        table.push_back(std::move(row));
    };
    add(Health, 100 * toughness, 40 * toughness);
    add(HealthRegeneration, 0.5f * toughness, 0.5f * toughness);
    add(Stamina, 100, 30);
    add(DrivingMaxSpeed, 1, 0.06f);
    add(CarAcceleration, 1, 0.1f);
    add(MeleeWeaponDamage, strength, 0.3f * strength);
    add(MeleeWeaponAttackSpeed, 1, 0.1f);
    // A negative step makes the value fall as points are added: 1, 0.85, 0.7.
    add(ScatterBullets, 1, -0.15f);
    add(SuperFlySpeedMult, 1, 0.15f);
    add(SuperFlySprintStaminaCost, 4, -0.6f);
    add(ExplosionDamageMult, 1, 0.2f);
    add(ExplosionForceMult, 1, 0.2f);
    add(BulletsDefence, 0, 0.1f);
    add(EnergyDefence, 0, 0.1f);
    add(ExplosionsDefence, 0, 0.1f);
    // In fiftieths.
    add(HealthPickupChance, 5, 3);
    // With no points this is 2 in 50, or 4%, against 10% for health above.
    add(BodyArmorPickupChance, 2, 2);
    return table;
}

}
