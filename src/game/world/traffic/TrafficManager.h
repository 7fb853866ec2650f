#pragma once

#include <map>
#include <optional>
#include <unordered_map>

#include "game/core/SlowUpdateProc.h"
#include "game/core/codec/ObjectGraph.h"
#include "game/world/roads/RoadPoint.h"
#include "game/world/traffic/PrefabDistribution.h"

namespace Game {

class Autopilot;
class BaseNPC;
class DrivableVehicle;
class Racer;
class TrafficDriver;
class TransformerAutopilot;
class VehicleDriversWeight;

/// Keeps the streets round the viewer supplied with cars, police and pedestrians, and knows the lanes they follow.
/// It sets itself up ten seconds into the scene; until then there is no traffic and no point to be found.
class TrafficManager : public Component {
public:
    static constexpr float LinePointUpShift = 0.5f;  ///< Of road lanes above the graph.
    static constexpr float NodesMaxDistance = 50;    ///< Baking splits longer links.

    LayerMask CollisionDetectionLayes;  ///< Nothing is spawned near a collider on these.
    float RoadLineSize = 3;             ///< The width of a lane.
    TemplateOf<TrafficDriver> TrafficDriverPrefab;
    TemplateOf<Autopilot> AutopilotPrefab;  ///< Of the police.
    TemplateOf<Autopilot> RacerAutopilotPrefab;
    std::vector<TemplateOf<DrivableVehicle>> VehiclesPrefab;
    std::vector<TemplateOf<DrivableVehicle>> CopVehiclesPrefab;
    std::vector<TemplateOf<DrivableVehicle>> OnlyPlayerVehicles;  ///< Pooled here, never spawned.
    TemplateOf<TransformerAutopilot> TransformerAutopilotPrefab;
    std::vector<TemplateOf<DrivableVehicle>> TransformerVehiclesPrefab;  ///< Each with a CarTransformer.
    Ref<Game::VehicleDriversWeight> VehicleDriversWeight;
    int MaxCountVehicles = 0;  ///< Of all kinds together.
    int MaxCountPedestrians = 0;
    float SideWalkLineSize = 0.3f;
    bool DebugShowLines = false;  ///< Logs the blended pedestrian mixes.
    std::optional<std::string> SerializedMapForVehicle;
    std::optional<std::string> SerializedMapForPedestrian;
    Ref<SceneObject> CiviliansWeightPoints;  ///< The parent of the CivilianWeightObjects.
    float CopsSpawnCooldown = 1;             ///< Seconds from reaching the police limit to the next police car.
    int CopsPerStar = 1;
    /// Seconds from reaching the robot car limit to the next robot car. Below 1, they come only to fast-spawn areas.
    float TransformerSpawnCooldown = 0;
    int TransformersMaxCountOnHighLevel = 3;  ///< Kept a multiple of 3: a third of it up to level 8, two up to 16.

    static Ref<TrafficManager> Instance() { return instance.OrFail("TrafficManager is not initialized"); }
    static bool HasInstance() { return static_cast<bool>(instance); }

    // Lanes count from 1, outwards to the right of the way from `from` to `to`.

    void CalcTargetPoint(const RoadPoint* from, const RoadPoint* to, int line, Vec3& startLine, Vec3& endLine) const;
    void CalcTargetSidewalkPoint(const RoadPoint* from, const RoadPoint* to, int line, Vec3& startLine,
                                 Vec3& endLine) const;
    /// Moves on to a random link that does not lead back, unless that is the only one.
    void GetNextRoute(const RoadPoint*& from, const RoadPoint*& to, int& line) const;
    /// A random neighbour; null for a point without any.
    static const RoadPoint* BestDestinationPoint(const RoadPoint* point);
    /// Within the position's own sector; null when that has no sidewalk.
    const RoadPoint* FindClosestPedestrianPoint(Vec3 pos) const;

    /// Whoever takes a slot frees it.
    void TakePedestrianSlot(Ref<BaseNPC> npc);
    void FreePedestrianSlot() { --currentPedestrianCount; }
    void TakeCopVehicleSlot() { ++currentCopsVehicleCount; }
    void FreeCopVehicleSlot() { --currentCopsVehicleCount; }
    void TakeTransformerVehicleSlot() { ++currentTransformersCount; }
    void FreeTransformerVehicleSlot() { --currentTransformersCount; }
    int TransformerCount() const { return currentTransformersCount; }
    /// The robot car limit at the player's level.
    int TransformersMaxCount() const;
    void SetTransformersMaxCount(int value) { TransformersMaxCountOnHighLevel = value / 3 * 3; }
    /// Restarts the robot car cool-down from now.
    void ResetTransformersSpawnTime();
    int VehicleCount() const { return currentVehicleCount; }
    int CopVehicleCount() const { return currentCopsVehicleCount; }
    int PedestrianCount() const { return currentPedestrianCount; }

    void ChangeTrafficDensity(float value) { MaxCountVehicles = MaxCountPedestrians = ToInt(value); }
    /// Switching it off also clears the streets.
    void AllowSpawnTraffic(bool value);
    /// Ends a chase: officers on foot calm down, and every vehicle with an autopilot is removed.
    void CalmDownCops();
    void TrafficVehicleOutOfRange(DrivableVehicle& vehicle, TrafficDriver& trafficDriver);

    /// It counts as traffic, but nothing drives it yet.
    DrivableVehicle& SpawnConcreteVehicleForRace(const TemplateOf<DrivableVehicle>& drivableVehiclePrefab,
                                                 Vec3 bestPoint, std::string tag, bool withDriver);
    /// Puts a race driver into the racer's car.
    void AddAutopilotForRacer(Racer& racer, std::vector<Ref<SceneObject>> wayPoints, int rounds);
    /// Sends it on as a civil car, if there is a road in its sector.
    void AddTrafficDriverForVehicle(DrivableVehicle& vehicle);

    /// For a scene's builder: turns the older `Links` of the nodes under this object into links without a spacer.
    void ProblemFixer();

protected:
    void OnCreated() override;
    void OnPhysicsStep() override;

private:
    using Points = std::vector<const RoadPoint*>;
    using SectorPoints = std::map<int, Points>;
    using SpawnAtPoint = bool (TrafficManager::*)(const RoadPoint*);
    using LaneGeometry = decltype(&TrafficManager::CalcTargetPoint);

    struct Lane {
        const RoadPoint* From;
        const RoadPoint* To;
        int Line;
        Vec3 Start{};
        Vec3 End{};
    };

    // TrafficSetUp.cpp
    void AwakeDeferred();
    void AddPoints(const std::string& map, SectorPoints& sectorToPoint);
    void InitDistribution();
    void SpreadMixOf(const CivilianWeightObject& marker);
    PrefabDistribution BlendNearestMixes(int sector) const;
    void PreInitPrefabs();

    // TrafficManager.cpp
    void SlowUpdate();
    int SpawnTraffic(int countToSpawn, const SectorPoints& sectorToPoints, SpawnAtPoint spawnAtPoint);
    bool FindFreeLane(Lane& lane, LaneGeometry geometry, float radius) const;
    void ClearTraffic();

    // TrafficPedestrians.cpp
    bool SpawnPedestrtianAtPoint(const RoadPoint* point);
    void ListNpc(BaseNPC& npc);

    // TrafficVehicles.cpp
    bool SpawnVehicleAtPoint(const RoadPoint* point);
    bool CheckCopsSpawn();
    bool TransformerWindowOpen() const;
    void UpdateTransformerSpawnRate();
    void StartTransformer(DrivableVehicle& vehicle);
    DrivableVehicle& TakeVehicle(const TemplateOf<DrivableVehicle>& prefab, Vec3 position);
    void StartCivil(DrivableVehicle& vehicle, const Lane& lane);
    void StartPolice(DrivableVehicle& vehicle);

    static inline Ref<TrafficManager> instance;

    int currentVehicleCount = 0;
    int currentCopsVehicleCount = 0;
    int maxCopsVehicle = 0;
    int currentPedestrianCount = 0;
    float lastCopsSpawnTime = 0;
    int currentTransformersCount = 0;
    float lastTransformerSpawnTime = 0;
    float deffTransformerSpawnTime = 0;  ///< The designer's cool-down, remembered at set-up.
    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, 0.5f};

    ObjectGraph roadPoints;
    SectorPoints sectorToRoadPoints;
    SectorPoints sectorToSidewalkPoints;
    std::unordered_map<int, PrefabDistribution> sectorToPedestrianDestribution;
    std::vector<Ref<CivilianWeightObject>> civilianWeightObjects;

    std::vector<int> currentActiveSectors;  ///< Scratch for every spawn pass.
    std::vector<Ref<BaseNPC>> spawnedNpcs;
    std::vector<Ref<DrivableVehicle>> spawnedVehicle;
    bool awaked = false;
    bool isAllowedSpawnTraffic = true;
};

}
