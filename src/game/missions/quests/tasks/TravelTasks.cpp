/*
 * Runs quest tasks that are met by moving: reaching a place, entering the arena, getting into a
 * vehicle, driving or parking it, and being teleported. TaskStart sets a task up, usually with a
 * pooled point or a search object; an event handler then checks what happened and calls MoveTo
 * with the next or previous task. Finished and Release hand back what TaskStart took. A point and
 * its task refer to each other until the pool's return callback clears both sides.
 */
#include "game/missions/quests/tasks/QuestTasks.h"

#include "engine/physics/RigidBody.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/core/codec/Archive.h"
#include "game/core/pool/PoolManager.h"
#include "game/missions/events/GameEventManager.h"
#include "game/missions/quests/QwestPoints.h"
#include "game/missions/search/SearchProcessing.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleSpecific.h"
#include "game/world/doors/ClosedRoom.h"

namespace Game {

namespace {

// False also when there is no interactions manager, so a task asking this treats the player as
// being on foot.
bool PlayerDrives() {
    return PlayerInteractionsManager::HasInstance() && PlayerInteractionsManager::Instance()->IsDrivingAVehicle();
}

/// Takes a point from the hub's template for the task, which it then targets; the point forgets both on its return.
template <class Point>
Point& TakePoint(const Template& prefab, BaseTask& task, Ref<Point>& held, Vec3 position) {
    GameEventManager& hub = *GameEventManager::Instance();
    Point& point = PoolManager::Instance()->GetFromPool(TemplateOf<Point>(prefab));
    // `held` is captured by reference and lives inside the task, so the callback must test `task`
    // before it writes to `held`. The point's own link is cleared first, because that is due even
    // when the task is gone.
    PoolManager::Instance()->AddBeforeReturnEvent(point, [task = Ref<BaseTask>(task), &held](SceneObject& object) {
        object.Get<Point>()->Task = nullptr;
        if (!task) return;
        task->Target = nullptr;
        held = nullptr;
        // Otherwise the quest's arrow goes on pointing at the point wherever the pool keeps it.
        if (GameEventManager::HasInstance()) GameEventManager::Instance()->RefreshQwestArrow();
    });
    point.Task = task;
    point.Object().SetParent(hub.Object());
    point.Object().SetPosition(position);
    task.Target = point.Object();
    held = point;
    return point;
}

/// A ring of the hub's on-foot point, grown by `radius` metres.
void TakeRing(BaseTask& task, Ref<QwestPoint>& held, Vec3 position, float radius) {
    QwestPoint& ring = TakePoint(GameEventManager::Instance()->QwestPointPrefab, task, held, position);
    // The radius is added to a base scale of 1: 0 leaves the ring at scale 1, and 2 gives scale 3.
    ring.Object().SetLocalScale(Vec3(radius + 1));
}

// Empties `held` before the pool is called, so a second call finds nothing to return. That lets
// Finished and Release both call it, in either order, and also when no point was taken.
template <class Point>
void ReturnHeld(Ref<Point>& held) {
    const Ref<Point> point = std::exchange(held, nullptr);
    // While the scene unloads the pool may have gone first, and the point goes with the scene.
    if (point && PoolManager::HasInstance()) PoolManager::Instance()->ReturnToPool(point);
}

// Waits, frame by frame, until the player's object is no longer under the vehicle's, then removes
// the vehicle. Removing it earlier would take the player along, as he is still its child while
// getting out.
Routine TakeAwayOnceLeft(Ref<DrivableVehicle> vehicle) {
    const auto seated = [vehicle] {
        const Ref<Player> player = PlayerInteractionsManager::Instance()->Player();
        return vehicle && player && player->Object().IsUnder(vehicle->Object());
    };
    while (seated()) co_await NextFrame();
    const Ref<Player> player = PlayerInteractionsManager::Instance()->Player();
    // The vehicle may have vanished during the wait, and a transformer player's vehicle is left
    // where it is.
    if (!vehicle || (player && player->IsTransformer)) co_return;
    // A vehicle that the pool does not accept is destroyed instead.
    if (!PoolManager::Instance()->ReturnToPool(vehicle->Object())) vehicle->Object().Destroy();
}

}

// None accepts any model, and then the vehicle's specific prefab is not read at all.
bool VehicleCondition::ModelMatches(const DrivableVehicle& vehicle) const {
    return SpecificVehicleName == VehicleList::None || vehicle.VehicleSpecificPrefab->Name == SpecificVehicleName;
}

// Model and type must both fit. A condition of None and Any accepts whatever vehicle comes; None
// with a set type accepts any model of that type.
bool VehicleCondition::Matches(const DrivableVehicle& vehicle) const {
    return ModelMatches(vehicle) && (VehicleType == VehicleType::Any || vehicle.GetVehicleType() == VehicleType);
}

// Reaching a place on foot

void ReachPointTask::TaskStart() {
    BaseTask::TaskStart();
    TakeRing(*this, point, PointPosition, AdditionalPointRadius);
}

void ReachPointTask::PointReachedEvent(Vec3, Ref<BaseTask> task) {
    // The event carries the task its point was serving, so points of other tasks are ignored here.
    if (task.Get() != this) return;
    // With the reference dropped, ReturnHeld in Finished or Release finds nothing and leaves this
    // point alone.
    point = nullptr;
    MoveTo(NextTask);
}

void ReachPointTask::Finished() {
    ReturnHeld(point);
    BaseTask::Finished();
}

void ReachPointTask::Release() {
    ReturnHeld(point);
    BaseTask::Release();
}

void ReachPointTask::Describe(Archive& archive) {
    archive.Member("PointPosition", PointPosition);
    archive.Member("AdditionalPointRadius", AdditionalPointRadius);
    BaseTask::Describe(archive);
}

// Entering the arena

void EnterArenaTask::TaskStart() {
    BaseTask::TaskStart();
    TakeRing(*this, point, HighlightPoint, AdditionalPointRadius);
    ClosedRoom::OnChangeCurrent().SubscribeOnce(this, &EnterArenaTask::OnChangeCurrent);
}

void EnterArenaTask::OnChangeCurrent(Ref<ClosedRoom> room) {
    // A change to no room does not count as entering; the tutorial and the next task wait for a
    // change that brings a room.
    if (!room) return;
    // Unsubscribed before the tutorial and MoveTo run, so a further room change cannot advance the
    // quest a second time.
    ClosedRoom::OnChangeCurrent().Unsubscribe(this, &EnterArenaTask::OnChangeCurrent);
    ArenaTutorial::State(ArenaTutorial::TutorialState::ClickTutorial);
    MoveTo(NextTask);
}

// Unsubscribes here too, since the task can end without a room having been entered.
void EnterArenaTask::Finished() {
    ReturnHeld(point);
    ClosedRoom::OnChangeCurrent().Unsubscribe(this, &EnterArenaTask::OnChangeCurrent);
    BaseTask::Finished();
}

void EnterArenaTask::Release() {
    ReturnHeld(point);
    ClosedRoom::OnChangeCurrent().Unsubscribe(this, &EnterArenaTask::OnChangeCurrent);
    BaseTask::Release();
}

void EnterArenaTask::Describe(Archive& archive) {
    archive.Member("HighlightPoint", HighlightPoint);
    archive.Member("AdditionalPointRadius", AdditionalPointRadius);
    BaseTask::Describe(archive);
}

// Stealing

void StealAVehicleTask::TaskStart() {
    search = MakeSearchObject("StealAVehicleTask");
    // The condition is copied into the predicate, so the search can test vehicles without reaching
    // back into the task.
    AddSearch<DrivableVehicle>(
        *search, countVisualMarks, markVisualType,
        [condition = Condition()](const DrivableVehicle& vehicle) { return condition.Matches(vehicle); });
    BaseTask::TaskStart();
}

// Getting into a vehicle that does not fit changes nothing: the task and its search go on.
void StealAVehicleTask::GetIntoVehicleEvent(DrivableVehicle& vehicle) {
    if (Condition().Matches(vehicle)) MoveTo(NextTask);
}

void StealAVehicleTask::Finished() {
    DestroySearchObject(search);
    BaseTask::Finished();
}

void StealAVehicleTask::Release() {
    DestroySearchObject(search);
    BaseTask::Release();
}

void StealAVehicleTask::Describe(Archive& archive) {
    archive.Member("SpecificVehicleName", SpecificVehicleName);
    archive.Member("VehicleType", VehicleType);
    archive.Member("countVisualMarks", countVisualMarks);
    archive.Member("markVisualType", markVisualType);
    BaseTask::Describe(archive);
}

// Driving

void DriveToPointTask::PlacePoint() {
    QwestVehiclePoint& goal =
        TakePoint(GameEventManager::Instance()->QwestVehiclePointPrefab, *this, point, PointPosition);
    goal.SetRadius(PointRadius);
}

void DriveToPointTask::ReturnPoint() {
    ReturnHeld(point);
}

void DriveToPointTask::TaskStart() {
    // Checked before the base start and before a point is taken, so a player on foot goes back
    // with nothing to clean up.
    if (!PlayerDrives()) return MoveTo(PrevTask);
    BaseTask::TaskStart();
    PlacePoint();
}

void DriveToPointTask::PointReachedByVehicleEvent(Vec3, Ref<BaseTask> task, DrivableVehicle& vehicle) {
    // The wrong vehicle leaves the point in place, and the player can come again with a fitting
    // one.
    if (task.Get() != this || !Condition().Matches(vehicle)) return;
    ReturnPoint();
    MoveTo(NextTask);
}

// Starts the end dialog and clears Target itself instead of calling BaseTask::Finished. The pool's
// callback clears Target as well, but not when no point was held.
void DriveToPointTask::Finished() {
    ReturnPoint();
    StartDialog(EndDialogData);
    Target = nullptr;
}

void DriveToPointTask::Release() {
    ReturnPoint();
    BaseTask::Release();
}

void DriveToPointTask::Describe(Archive& archive) {
    archive.Member("PointPosition", PointPosition);
    archive.Member("SpecificVehicleName", SpecificVehicleName);
    archive.Member("PointRadius", PointRadius);
    archive.Member("VehicleType", VehicleType);
    BaseTask::Describe(archive);
}

// Parking

void LeaveACarAtPointTask::TaskStart() {
    // The dialog starts before the driving check, so it is started even when the player is on foot
    // and the task goes straight back.
    StartDialog(DialogData);
    if (!PlayerDrives()) return MoveTo(PrevTask);
    PlacePoint();
}

// Arriving does not complete the task; it starts a dialog, and GetOutVehicleEvent decides. The
// model alone is compared here, while the type is checked on getting out.
void LeaveACarAtPointTask::PointReachedByVehicleEvent(Vec3, Ref<BaseTask> task, DrivableVehicle& vehicle) {
    if (task.Get() == this && Condition().ModelMatches(vehicle)) StartDialog(AtPointDialog);
}

void LeaveACarAtPointTask::GetOutVehicleEvent(DrivableVehicle& vehicle) {
    const Ref<RigidBody> body = vehicle.MainRigidbody();
    // Measured from the main rigid body when there is one, otherwise from the vehicle's object.
    // The limit is strict: with a Range of 5, 4.9 metres passes and 5 does not.
    const Vec3 at = (body ? body->Object() : vehicle.Object()).Position();
    if (Distance(at, PointPosition) < Range && Condition().Matches(vehicle)) {
        // Runs on the interactions manager rather than on this task, which MoveTo is about to
        // leave.
        PlayerInteractionsManager::Instance()->Start(TakeAwayOnceLeft(vehicle));
        return MoveTo(NextTask);
    }
    // Getting out too far away, or out of a vehicle that does not fit, sends the quest back one
    // task.
    MoveTo(PrevTask);
}

void LeaveACarAtPointTask::Describe(Archive& archive) {
    archive.Member("Range", Range);
    archive.Member("AtPointDialog", AtPointDialog);
    DriveToPointTask::Describe(archive);
}

// Teleporting

void TeleportPlayerToPositionTask::TaskStart() {
    BaseTask::TaskStart();
    if (!PlayerInteractionsManager::HasInstance()) return;
    // The quest moves on only when the teleport reports success; otherwise this task stays
    // current, and nothing here tries again.
    if (PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(targetPosition, targetRotarion)) {
        MoveTo(NextTask);
    }
}

void TeleportPlayerToPositionTask::Describe(Archive& archive) {
    archive.Member("targetPosition", targetPosition);
    archive.Member("targetRotarion", targetRotarion);
    BaseTask::Describe(archive);
}

}
