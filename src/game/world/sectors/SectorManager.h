#pragma once

#include <span>
#include <vector>

#include "game/Game.h"
#include "game/core/SlowUpdateProc.h"

namespace Game {

/// The square grid of sectors round this object, and the block of them that is live round the main camera.
class SectorManager : public Component {
public:
    using SectorStatusChange = Callback<std::span<const int>>;

    static constexpr int NoSector = -1;
    static constexpr float VelocityEpsilon = 0.1f;       ///< Slower counts as standing still.
    static constexpr float ExtraSectorsAtVelocity = 15;  ///< Faster adds a block ahead of the viewer.

    float SectorUpdateTime = 2;  ///< Seconds between evaluations while the viewer stands still.
    float SectorUpdateTimeSpeedFactor = 0.2f;
    float SectorSize = 100;
    int SectorLineCount = 10;
    bool IsDebug = false;

    static Ref<SectorManager> Instance() { return instance.OrFail("SectorManager is not initialized"); }

    int SectorCount() const { return SectorLineCount * SectorLineCount; }
    Vec3 StartPoint() const { return Object().Position() - HalfDiagonal(); }
    Vec3 EndPoint() const { return Object().Position() + HalfDiagonal(); }

    /// Logs an error for a position outside the grid.
    int GetSector(Vec3 position) const;
    int SectorByCoords(int x, int z) const;
    void GetSectorCoords(int sector, int& x, int& z) const;
    Vec3 GetSectorCenter(int sector) const;
    float DistanceInSectors(int sector1, int sector2) const;
    /// The sector's neighbours on the grid, then the sector itself.
    std::vector<int> GetAroundSectors(int center) const;

    bool IsInActiveSector(Vec3 position) const;
    /// Outside the active sectors, and not beside the player. The grid looks for the viewer only every few seconds and
    /// the camera follows the player a frame late, so just after a jump the active sectors may still lie round the
    /// place he left, and what came with him, or stood where he landed, would be sent back at his side.
    bool IsLeftBehind(Vec3 position) const;
    /// The active sectors, then the viewer's once more.
    std::vector<int> GetAllActiveSectors() const;
    void GetAllActiveSectorsNonAlloc(std::vector<int>& list) const;

    /// Listeners hear of activations first, and still see the old active set while they run.
    void AddOnActivateListener(SectorStatusChange listener) { activateSectors.Subscribe(std::move(listener)); }
    void AddOnDeactivateListener(SectorStatusChange listener) { deactivateSectors.Subscribe(std::move(listener)); }

    /// Where the viewer is.
    Vec3 DynamicWorldCenter();
    bool IsExtraSectors() const { return Length(dynamicCenterVelocity) > ExtraSectorsAtVelocity; }
    /// How far from the viewer things may appear.
    float DynamicSectorSize() const { return IsExtraSectors() ? SectorSize * 2 : SectorSize; }

protected:
    void OnCreated() override;
    void OnPhysicsStep() override;

private:
    Vec3 HalfDiagonal() const { return Vec3{1, 0, 1} * (SectorSize * SectorLineCount * 0.5f); }
    void SectorStatusUpdate();
    void MoveViewerTo(int sector);
    int SectorAhead(int sector) const;

    static inline Ref<SectorManager> instance;

    Event<std::span<const int>> activateSectors;
    Event<std::span<const int>> deactivateSectors;
    SlowUpdateProc sectorUpdateProc{[this] { SectorStatusUpdate(); }, 1};
    Ref<SceneObject> dynamicWorldCenter;
    int viewerSector = NoSector;
    std::vector<int> activeSectors;
    std::vector<int> debugActiveSectors;
    std::vector<int> debugDeactiveSectors;
    Vec3 dynamicCenterVelocity{};  ///< Level, and pointing against the direction of travel.
    Vec3 dynamicWorldCenterOld{};
};

}
