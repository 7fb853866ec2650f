/*
 * Answers a camera mode's request for a clear view in two steps: the look point is first pulled
 * towards the head, then the algorithm that the current set names searches backwards from there.
 * The algorithms share one config, so a change of mode affects the next call.
 */
#include "game/camera/collision/CameraCollision.h"

#include "game/camera/CameraManager.h"
#include "game/camera/config/DefaultConfigs.h"

namespace Game {

void CameraCollision::OnCreated() {
    instance = this;
    camera = CameraManager::Instance()->RenderCamera;
    config = Object().Get<CollisionConfig>();
    algorithms["Simple"] = std::make_unique<SimpleCollision>(*config);
    algorithms["Spherical"] = std::make_unique<SphericalCollision>(*config);
    algorithms["Volumetric"] = std::make_unique<VolumetricCollision>(*config);
}

void CameraCollision::OnStarted() {
    // GetFloat throws on an empty config, so the config's own OnCreated must have run before this.
    camera->NearClip = standartNeapClipPlane = config->GetFloat("NearClipPlane");
}

CameraCollision::ClearView CameraCollision::ProcessCollision(Vec3 cameraTarget, Vec3 targetHead, Vec3 dir,
                                                             float distance) {
    ClearView view{1, distance};
    if (Enabled) {
        view.collisionTarget = TargetCollision::CalculateTarget(targetHead, cameraTarget, *config);
        if (const ViewCollision* algorithm = GetCollisionAlgorithm(config->GetSelection("CollisionAlgorithm"))) {
            // The search starts from the shortened look point: with 2 m from head to look point
            // and a fraction of 0.5, it starts 1 m from the head.
            view.collisionDistance =
                algorithm->Process(Lerp(targetHead, cameraTarget, view.collisionTarget), dir, distance);
        }
    }
    const bool isClose = view.collisionDistance < DistanceToSwitchNearClipPlanes;
    camera->NearClip = isClose ? LowDistanceNearClipPlanes : standartNeapClipPlane;
    return view;
}

const ViewCollision* CameraCollision::GetCollisionAlgorithm(const std::string& name) const {
    const auto found = algorithms.find(name);
    return found == algorithms.end() ? nullptr : found->second.get();
}

ViewCollision::CollisionClass CameraCollision::GetCollisionClass(const Collider& collider) const {
    return ViewCollision::GetCollisionClass(collider, *config);
}

}
