/*
 * Places the quest arrow in the physics step and poses its model in the late frame. The physics
 * step picks an anchor, adds the bob and turns the object toward the target; the late frame
 * compares that heading with the camera's to tilt and lift the model.
 */
#include "game/missions/quests/ui/DirectionArrow.h"

#include "engine/render/Camera.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/missions/dialogs/DialogManager.h"
#include "game/missions/events/GameEventManager.h"
#include "game/missions/quests/Qwest.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleSpecific.h"

namespace Game {

void DirectionArrow::OnStarted() {
    const Ref<Player> player = PlayerInteractionsManager::Instance()->Player();
    currShift = Shift + (player ? player->NPCShootVectorOffset() : Vec3{});
}

void DirectionArrow::OnPhysicsStep() {
    const Ref<Qwest> marked = GameEventManager::Instance()->MarkedQwest;
    const Ref<SceneObject> target = marked ? marked->GetQwestTarget() : nullptr;
    if (!target) return Object().SetActive(false);

    // The bob runs along the arrow's own direction: phase 0 puts it 0.3 metres forward, phase Pi
    // as far back.
    const Vec3 bob = Object().Forward() * std::cos(animValue) * AmpValue;
    const PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
    const Ref<Player> player = interactions.Player();
    if (interactions.IsDrivingAVehicle()) {
        const DrivableVehicle& vehicle = *interactions.LastDrivableVehicle;
        Object().SetPosition(vehicle.Object().TransformPoint(vehicle.VehicleSpecificPrefab->ArrowPosOffset) + bob);
    } else if (const Ref<SceneObject> hips = player ? player->GetRagdollHips() : nullptr) {
        const Vec3 goal = hips->Position() + Shift + bob;
        // Eases toward the hips: a step of 0.02 seconds covers 5 * 0.02 = 0.1 of the remaining
        // way. The clamp stops steps above 0.2 seconds from overshooting.
        Object().SetPosition(Lerp(Object().Position(), goal, Clamp01(Time::Delta() * FollowRate)));
    } else if (player) {
        Object().SetPosition(player->Object().Position() + currShift + bob);
    }
    Object().LookAt(target->Position());

    animValue += AnimSpeed;
    // The cosine is equal at Pi and -Pi, so the wrap does not make the arrow jump.
    if (animValue > Pi) animValue = -Pi;
}

void DirectionArrow::OnLateFrame() {
    if (!Model) return;
    const bool dialogUp = DialogManager::InstanceExists() && DialogManager::Instance()->IsPlaying();
    Model->SetActive(!dialogUp);

    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // The cosine of the horizontal angle between arrow and camera: 1 ahead, 0 to the side, -1
    // behind.
    const float ahead = Dot(Normalized(Flat(Object().Forward())), Normalized(Flat(camera->Object().Forward())));
    // A positive turn about x lowers the nose.
    const float lowered = -NoseTilt * ahead;
    Model->SetLocalRotation(AngleAxis(lowered, Axis::Right));
    // With a tilt of 50, a target behind lifts the model by sin(50°), about 0.77 of NoseReach; one
    // ahead gives a negative angle and no lift.
    Model->SetLocalPosition(Axis::Up * NoseReach * std::sin(std::max(lowered, 0.f) * DegToRad));
}

}
