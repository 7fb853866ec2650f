/*
 * Keeps, per physics body, the matrix that carries it from where it stands to where it is drawn,
 * and lets objects below it in the scene tree share it.
 */
#include "engine/render/frame/DrawnPoses.h"

#include "engine/physics/Physics.h"

namespace Engine {

void DrawnPoses::Refresh() {
    offsets.clear();
    for (const Physics::DrawnBody& body : Physics::DrawnBodies()) offsets.emplace(body.Object, body.Offset);
}

const Mat4* DrawnPoses::OffsetOf(const SceneObject& object) const {
    if (offsets.empty()) return nullptr;
    // Starts at the object itself, so the nearest body up the tree decides.
    for (const SceneObject* holder = &object; holder; holder = holder->Parent().Get()) {
        if (const auto found = offsets.find(holder); found != offsets.end()) return &found->second;
    }
    return nullptr;
}

Mat4 DrawnPoses::Placement(const SceneObject& object) const {
    const Mat4* offset = OffsetOf(object);
    return offset ? *offset * object.WorldPose().Matrix() : object.WorldPose().Matrix();
}

Vec3 DrawnPoses::Carry(const SceneObject& object, Vec3 point) const {
    const Mat4* offset = OffsetOf(object);
    return offset ? Vec3(*offset * Vec4(point, 1)) : point;
}

}
