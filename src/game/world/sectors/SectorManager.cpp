/*
 * Keeps the set of grid sectors that are live round the main camera and tells listeners how it
 * changes. The physics step drives a periodic update that measures the camera's velocity, adapts
 * its own interval and, once the camera is in another sector, lets MoveViewerTo build the new set
 * and announce the differences. A manager created while another holds the instance stays idle.
 */
#include "game/world/sectors/SectorManager.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "game/characters/player/PlayerInteractionsManager.h"

namespace Game {
namespace {

/// The share of the viewer's heading that must lie along an axis for the look-ahead to move along it.
constexpr float MarkedHeading = 0.3f;

bool Holds(const std::vector<int>& sectors, int sector) {
    return std::ranges::find(sectors, sector) != sectors.end();
}

std::vector<int> Without(std::vector<int> sectors, const std::vector<int>& unwanted) {
    std::erase_if(sectors, [&](int sector) { return Holds(unwanted, sector); });
    return sectors;
}

}

void SectorManager::OnCreated() {
    if (instance) return;
    instance = this;
    viewerSector = GetSector(DynamicWorldCenter());
    // This first set is not announced, so a listener has to ask for it, as StashManager does when
    // it starts.
    activeSectors = GetAroundSectors(viewerSector);
    if (!IsDebug) return;
    AddOnActivateListener([this](std::span<const int> list) { debugActiveSectors.assign(list.begin(), list.end()); });
    AddOnDeactivateListener(
        [this](std::span<const int> list) { debugDeactiveSectors.assign(list.begin(), list.end()); });
}

void SectorManager::OnPhysicsStep() {
    if (instance == this) sectorUpdateProc.ProceedOnFixedUpdate();
}

int SectorManager::GetSector(Vec3 position) const {
    const Vec3 start = StartPoint(), end = EndPoint();
    if (position.z > end.z || position.x < start.x || position.z < start.z || position.x > end.x) {
        Log::Error("Out of sector net");
        return NoSector;
    }
    return SectorByCoords(ToInt((position.x - start.x) / SectorSize), ToInt((position.z - start.z) / SectorSize));
}

int SectorManager::SectorByCoords(int x, int z) const {
    const bool onGrid = x >= 0 && x < SectorLineCount && z >= 0 && z < SectorLineCount;
    return onGrid ? x + z * SectorLineCount : NoSector;
}

void SectorManager::GetSectorCoords(int sector, int& x, int& z) const {
    x = sector % SectorLineCount;
    z = sector / SectorLineCount;
}

Vec3 SectorManager::GetSectorCenter(int sector) const {
    int x, z;
    GetSectorCoords(sector, x, z);
    return StartPoint() + Vec3{x + 0.5f, 0, z + 0.5f} * SectorSize;
}

float SectorManager::DistanceInSectors(int sector1, int sector2) const {
    int x1, z1, x2, z2;
    GetSectorCoords(sector1, x1, z1);
    GetSectorCoords(sector2, x2, z2);
    return Length(Vec2(x1 - x2, z1 - z2));
}

// Holds 9 sectors inside the grid, 6 at an edge and 4 in a corner, given at least two sectors a
// side; a centre off the grid gives none.
std::vector<int> SectorManager::GetAroundSectors(int center) const {
    if (center < 0 || center >= SectorCount()) return {};
    int x, z;
    GetSectorCoords(center, x, z);
    std::vector<int> block;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dz = -1; dz <= 1; ++dz) {
            const int neighbour = SectorByCoords(x + dx, z + dz);
            if (neighbour != NoSector && neighbour != center) block.push_back(neighbour);
        }
    }
    block.push_back(center);
    return block;
}

bool SectorManager::IsInActiveSector(Vec3 position) const {
    const int sector = GetSector(position);
    return sector == viewerSector || Holds(activeSectors, sector);
}

bool SectorManager::IsLeftBehind(Vec3 position) const {
    if (IsInActiveSector(position)) return false;
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (!interactions || !interactions->Player()) return true;
    // The block round the viewer's sector holds everything within a sector of him, so while the camera keeps within
    // half a sector of the player this only ever spares what the grid has not caught up with.
    return Distance(Flat(position), Flat(interactions->GetPlayerPosition())) > SectorSize / 2;
}

std::vector<int> SectorManager::GetAllActiveSectors() const {
    std::vector<int> list;
    GetAllActiveSectorsNonAlloc(list);
    return list;
}

// Appends without clearing, so a caller that reuses its list must empty it first.
void SectorManager::GetAllActiveSectorsNonAlloc(std::vector<int>& list) const {
    list.insert(list.end(), activeSectors.begin(), activeSectors.end());
    list.push_back(viewerSector);
}

Vec3 SectorManager::DynamicWorldCenter() {
    if (!dynamicWorldCenter) {
        dynamicWorldCenter = Camera::Main()->Object();
        // The old position starts out equal to the current one, so the first velocity isn't
        // measured from the origin.
        dynamicWorldCenterOld = dynamicWorldCenter->Position();
    }
    return dynamicWorldCenter->Position();
}

void SectorManager::SectorStatusUpdate() {
    const Vec3 position = DynamicWorldCenter();
    dynamicCenterVelocity = Flat(dynamicWorldCenterOld - position) / sectorUpdateProc.DeltaTime();
    if (Length(dynamicCenterVelocity) < VelocityEpsilon) dynamicCenterVelocity = {};
    // Faster travel shortens the wait: at a speed of 20 the defaults give 2 / (20 * 0.2 + 1) = 0.4
    // seconds.
    sectorUpdateProc.UpdateTime = SectorUpdateTime / (Length(dynamicCenterVelocity) * SectorUpdateTimeSpeedFactor + 1);

    // The set is rebuilt only on a change of sector, so gaining speed within one doesn't add the
    // block ahead until the next crossing.
    if (const int sector = GetSector(position); sector != viewerSector) MoveViewerTo(sector);
    dynamicWorldCenterOld = position;
}

void SectorManager::MoveViewerTo(int sector) {
    std::vector<int> active = GetAroundSectors(sector);
    if (IsExtraSectors() && sector != NoSector) {
        // The two blocks overlap, and removing the shared sectors keeps each one in the list once.
        for (int ahead : Without(GetAroundSectors(SectorAhead(sector)), active)) active.push_back(ahead);
    }
    // Going from {1, 2, 3} to {2, 3, 4} activates {4} and deactivates {1}. Both differences need
    // the old set, which is why it is replaced last.
    activateSectors(Without(active, activeSectors));
    deactivateSectors(Without(activeSectors, active));
    activeSectors = std::move(active);
    viewerSector = sector;
}

int SectorManager::SectorAhead(int sector) const {
    const Vec3 backwards = Normalized(dynamicCenterVelocity);
    const auto step = [](float share) { return std::abs(share) > MarkedHeading ? ToInt(Sign(share)) : 0; };
    int x, z;
    GetSectorCoords(sector, x, z);
    // Subtracting turns the backward direction into a forward step: a direction of (-0.98, 0, 0.2)
    // moves x up by one and leaves z, as 0.2 is below MarkedHeading.
    return SectorByCoords(x - step(backwards.x), z - step(backwards.z));
}

}
