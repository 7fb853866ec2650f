#pragma once

#include "game/Game.h"
#include "game/characters/factions/Faction.h"
#include "game/missions/achievements/DethType.h"
#include "game/missions/quests/QwestPickupType.h"

namespace Game {

class BaseTask;
class DrivableVehicle;
class HitEntity;

/// The happenings of play that quests and achievements care about. A listener overrides those it wants.
class IEvent {
public:
    virtual ~IEvent() = default;

    virtual void PlayerDeadEvent(DethType) {}
    virtual void NpcKilledEvent(Vec3 /*position*/, Faction, HitEntity& /*victim*/, Ref<HitEntity> /*killer*/) {}
    virtual void PickedQwestItemEvent(Vec3 /*position*/, QwestPickupType, Ref<BaseTask> /*relatedTask*/) {}
    virtual void PointReachedEvent(Vec3 /*position*/, Ref<BaseTask>) {}
    virtual void PointReachedByVehicleEvent(Vec3 /*position*/, Ref<BaseTask>, DrivableVehicle&) {}
    virtual void GetIntoVehicleEvent(DrivableVehicle&) {}
    virtual void GetOutVehicleEvent(DrivableVehicle&) {}

    // Only achievements hear these four.
    virtual void PickUpCollectionEvent(std::string_view /*collectionName*/) {}
    virtual void GetLevelEvent(int /*level*/) {}
    virtual void GetShopEvent() {}
    virtual void VehicleDrawingEvent(DrivableVehicle&) {}
};

}
