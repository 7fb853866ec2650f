#pragma once

#include "game/missions/achievements/Achievement.h"

namespace Game {

/// Earned by dying often.
class DieAchievment : public Achievement {
public:
    static constexpr int ACHIEVTARGERT = 20;

    void Init() override { achiveParams = {false, 0, ACHIEVTARGERT}; }
    void PlayerDeadEvent(DethType kind) override;
};

/// Earned by reaching a level.
class GetLevellAchievement : public Achievement {
public:
    static constexpr int ACHIEVTARGERT = 20;

    void Init() override { achiveParams = {false, 0, ACHIEVTARGERT}; }
    void GetLevelEvent(int level) override;
};

/// Earned by buying in the shop often.
class GetStoreAchievement : public Achievement {
public:
    static constexpr int ACHIEVTARGERT = 10;

    void Init() override { achiveParams = {false, 0, ACHIEVTARGERT}; }
    void GetShopEvent() override;
};

/// Earned by the player's own kills of people; wrecked vehicles do not count.
class KillAchievement : public Achievement {
public:
    static constexpr int ACHIEVTARGERT = 50;

    void Init() override { achiveParams = {false, 0, ACHIEVTARGERT}; }
    void NpcKilledEvent(Vec3 position, Faction faction, HitEntity& victim, Ref<HitEntity> killer) override;
};

/// Earned by sinking a tank with somebody at its controls.
class DrownTankAchievement : public Achievement {
public:
    void VehicleDrawingEvent(DrivableVehicle& vehicle) override;
};

}
