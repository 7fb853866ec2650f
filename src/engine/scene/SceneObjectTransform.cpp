/*
 * Turns world-space and relative moves into changes of the local pose, from which the world pose
 * is derived. A changed local pose marks the object and its descendants stale, and UpdateWorldPose
 * later multiplies down from the parent and clears the mark.
 */
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void SceneObject::SetLocalPose(const Pose& pose) {
    if (pose == local) return;
    // One sum checks both vectors, since a NaN or an infinity in either makes it non-finite.
    if (!IsFinite(pose.Position + pose.Scale) || !IsFinite(pose.Rotation)) {
        return Log::Error("Refused a non-finite pose for '{}'", Path());
    }
    local = pose;
    MarkMoved();
}

void SceneObject::UpdateWorldPose() const {
    world = parent ? parent->WorldPose() * local : local;
    worldIsStale = false;
    ++poseVersion;
}

// Until UpdateWorldPose clears the mark, further moves return at once, so a run of changes with no
// update between them calls OnMoved once. Children are marked before this object's callbacks run.
void SceneObject::MarkMoved() {
    // Everything below a stale object is stale already.
    if (std::exchange(worldIsStale, true)) return;
    for (SceneObject* child : children) child->MarkMoved();
    for (Component* component : movedUsers) {
        if (component->live) component->OnMoved();
    }
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(Normalized(parent ? Inverse(parent->Rotation()) * rotation : rotation));
}

void SceneObject::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::SetForward(Vec3 direction, Vec3 up) {
    if (Normalized(direction) != Vec3{}) SetRotation(LookRotation(direction, up));
}

void SceneObject::Translate(Vec3 offset, Space space) {
    SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void SceneObject::Rotate(Quat turn, Space space) {
    // A world turn is multiplied on the left, a turn about the object's own axes on the right.
    if (space == Space::World) return SetRotation(turn * Rotation());
    SetLocalRotation(Normalized(local.Rotation * turn));
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    // The offset from the point is turned, then added back: around x = 1, an object at x = 3
    // turned 180 degrees about the y axis ends at x = -1.
    SetPositionAndRotation(point + turn * (Position() - point), turn * Rotation());
}

}
