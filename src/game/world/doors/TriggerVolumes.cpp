/*
 * Two volumes that react to the player's collider. The first moves him out by a random walk from
 * where he stands, testing the ground under each step; the second stamps the time of each stay.
 * That stamp is static, so its areas share it, and the static query answers for all of them at
 * once.
 */
#include "game/world/doors/TriggerVolumes.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Game {

namespace {

constexpr int WalkableGround = 8;
constexpr int Tries = 131;
constexpr int ShortestStep = 5;
constexpr int LongestStep = 9;  ///< Inclusive.
constexpr float RayHeight = 10;
constexpr Vec3 Down{0, -1000, 0};

}

void DontGoTrowBuilding::OnVolumeEnter(Collider& other) {
    if (other.Object().Tag != "Player") return;
    Vec3 point = other.BodyObject().Position();
    std::optional<Vec3> landing;
    for (int attempt = 0; attempt < Tries; ++attempt) {
        const float angle = Random::Range(0.f, 2 * Pi);
        const int step = Random::Range(ShortestStep, LongestStep + 1);
        // The steps add up, so failed tries lead farther and farther from the entry point.
        point += Vec3{std::cos(angle), 0, std::sin(angle)} * static_cast<float>(step);
        const auto hit = Physics::Raycast(point + Vec3{0, RayHeight, 0}, Down);
        if (!hit) continue;
        // Kept even when the layer is wrong: after the last try he lands on the latest surface
        // hit, and he stays put only if no ray hit anything.
        landing = hit->Point;
        if (hit->Collider->Object().Layer() == WalkableGround) break;
    }
    // The body, not the part that came in first: a sensor moved alone would be torn from the body that carries it.
    if (landing) other.BodyObject().SetPosition(*landing + Axis::Up);
}

bool FastSpawnArea::PlayerInArea() {
    // Zero means that no stay has been stamped yet.
    if (*lastTimeTriggerStay == 0) return false;
    return Time::Now() - *lastTimeTriggerStay < dt;
}

void FastSpawnArea::OnVolumeStay(Collider& other) {
    if (DebugLog) Log::Info("{}", other.Object().Name);
    if (other.Object().Tag != "Player") return;
    lastTimeTriggerStay = Time::Now();
    if (DebugLog) Log::Info("Игрок в зоне.");
}

}
