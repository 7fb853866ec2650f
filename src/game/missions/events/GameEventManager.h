#pragma once

#include "game/core/codec/ObjectGraph.h"
#include "game/missions/events/IEvent.h"

namespace Game {

class Achievement;
class GameItem;
class MarkForMiniMap;
class QuestPickUp;
class Qwest;

/// Runs the quests and carries play's events to them and to the achievements:
/// `GameEventManager::Instance()->Event.GetShopEvent()`.
class GameEventManager : public Component {
public:
    /// Hands each event to the running quests' current tasks, then to the running achievements.
    class GameEvent final : public IEvent {
    public:
        explicit GameEvent(GameEventManager& hub) : hub(hub) {}

        /// Tasks are not told how the player died.
        void PlayerDeadEvent(DethType dethType) override;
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
    std::string SerializedQwests;                       ///< The quest-list document.
    Ref<MarkForMiniMap> MMMark;                         ///< Follows the marked quest's target.
    Ref<SceneObject> MapMarksListTransform;             ///< Its children are the quests' start marks.
    std::vector<TemplateOf<QuestPickUp>> questPickUps;  ///< One for each kind of quest item.
    Template QwestStartPrefab;
    Template QwestPointPrefab;
    Template QwestVehiclePointPrefab;
    bool AchievmentsReset = false;  ///< Overwrites the stored achievements with fresh ones at creation.

    Ref<Qwest> MarkedQwest;                ///< The one that the arrow, the map mark and the quest list show.
    Ref<Qwest> CurrentTimeQwest;           ///< While it runs, no other quest hears anything.
    bool MassacreTaskActive = false;       ///< Vehicles cannot be used meanwhile.
    std::vector<Ref<Qwest>> ActiveQwests;  ///< In the order they were started.
    std::vector<Ref<Qwest>> availableQwests;
    std::vector<Ref<Qwest>> allQwests;
    std::vector<Ref<Achievement>> activeAchievements;  ///< Those not done yet, which hear the events.
    std::vector<Ref<Achievement>> allAchievements;     ///< Every one under the hub, in order.

    /// Throws when the scene has none.
    static Ref<GameEventManager> Instance() { return instance.OrFail("GameEventManager is not initialized"); }
    static bool HasInstance() { return static_cast<bool>(instance); }

    bool TimeQwestActive() const { return static_cast<bool>(CurrentTimeQwest); }
    bool TaskSelectionAvailable() const { return !MassacreTaskActive; }
    /// Whether the quest's tasks are told of events now: not while another quest's timer runs.
    bool Hears(const Qwest& qwest) const;

    void StartQwest(Qwest& qwest);
    /// The time ran out, a race was lost or the player gave up: it can be started again.
    void QwestFailed(Qwest& qwest);
    /// A declined offer: off the map until `ResetQwestCancel`.
    void QwestCancel(Qwest& qwest);
    void ResetQwestCancel(Qwest& qwest) { PlaceQuestOnMap(qwest); }
    void QwestResolved(Qwest& qwest);
    void PlaceQuestOnMap(Qwest& qwest);
    void ToggleQwestMark(Qwest& qwest, bool on);
    void RefreshQwestArrow();

    /// The collectibles that have been found are stored with them.
    void SaveAchievements();
    void LoadAchievements();

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { SaveAchievements(); }

private:
    void LoadQwests();
    void GenerateQwestStartPoint(Qwest& qwest);
    /// Off the active list, and the mark handed to the next one.
    void Unmark(Qwest& qwest);
    void StopTimeQwest(Qwest& qwest);
    void CollectAchievements();

    static inline Ref<GameEventManager> instance;

    ObjectGraph qwestGraph;  ///< Owns every quest and task of the document.
    std::vector<Ref<Qwest>> nextQuests;
};

}
