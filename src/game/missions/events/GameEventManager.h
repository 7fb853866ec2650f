#pragma once

#include "game/missions/events/IEvent.h"

namespace Game {

class Achievement;
class GameItem;
class Qwest;

/// The hub through which play reaches quests and achievements: `GameEventManager::Instance()->Event.GetShopEvent()`.
class GameEventManager : public Component {
public:
    /// Hands each event to the running quests' current tasks, then to the running achievements.
    class GameEvent final : public IEvent {
    public:
        explicit GameEvent(GameEventManager& hub) : hub(hub) {}

        /// Tasks are not told how the player died.
        void PlayerDeadEvent(SuicideAchievment::DethType dethType) override;
        void NpcKilledEvent(Vec3 position, Faction faction, HitEntity& victim, Ref<HitEntity> killer) override;
        void PickedQwestItemEvent(Vec3 position, QwestPickupType pickupType, Ref<BaseTask> relatedTask) override;
        void PointReachedEvent(Vec3 position, Ref<BaseTask> task) override;
        void PointReachedByVehicleEvent(Vec3 position, Ref<BaseTask> task, DrivableVehicle& vehicle) override;
        void GetIntoVehicleEvent(DrivableVehicle& vehicle) override;
        void GetOutVehicleEvent(DrivableVehicle& vehicle) override;
        void PickUpCollectionEvent(std::string_view collectionName) override;
        void GetLevelEvent(int level) override;
        void GetShopEvent() override;
        void VehicleDrawingEvent(DrivableVehicle& vehicle) override;
        /// For tasks only.
        void BuyItemEvent(GameItem& item);

    private:
        void ByPass(auto handler, auto&&... arguments);
        void ByByPass(auto handler, auto&&... arguments);
        void Broadcast(auto handler, auto&&... arguments);

        GameEventManager& hub;
    };

    GameEvent Event{*this};
    Ref<Qwest> CurrentTimeQwest;      ///< While it runs, no other quest hears anything.
    bool MassacreTaskActive = false;  ///< Vehicles cannot be used meanwhile.
    std::vector<Ref<Qwest>> ActiveQwests;
    std::vector<Ref<Achievement>> activeAchievements;

    /// Throws when the scene has none.
    static Ref<GameEventManager> Instance() { return instance.OrFail("GameEventManager is not initialized"); }

    bool TimeQwestActive() const { return static_cast<bool>(CurrentTimeQwest); }
    bool TaskSelectionAvailable() const { return !MassacreTaskActive; }
    /// The collectibles that have been found are stored with them.
    void SaveAchievements();

protected:
    void OnCreated() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { SaveAchievements(); }

private:
    static inline Ref<GameEventManager> instance;
};

}
