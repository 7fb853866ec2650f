/*
 * Casts the chosen shape down from the body and stores whether it hit and at what height, which
 * NPCMovable reads to hold the body on the ground. The shape's settings are put in order at its
 * first cast and marked as calculated, so a later change to them needs that mark cleared.
 */
#include "game/npc/ai/GroundSensor.h"

namespace Game {

void GroundSensor::DetectGround() {
    switch (m_DetectingType) {
        case SensorDetecting::Sphere:
            CheckSphereGround(m_isGrounded, m_height, m_SphereData, m_GroundLayer, m_QueryTriggerInteraction);
            break;
        case SensorDetecting::Box:
            CheckBoxGround(m_isGrounded, m_height, m_BoxData, m_GroundLayer, m_QueryTriggerInteraction);
            break;
        case SensorDetecting::Ray:
        case SensorDetecting::NavigationMesh:
            CheckLineGround(m_isGrounded, m_height, m_RayData, m_GroundLayer, m_QueryTriggerInteraction);
            break;
    }
    if (m_isGrounded) m_lastGroundTime = Time::PhysicsNow();
}

void GroundSensor::OnDeactivated() {
    // A sensor that is off reports ground at the body's own height at that moment, so NPCMovable
    // sees no gap to close and no reason to fall.
    m_isGrounded = true;
    m_height = Object().Position().y;
}

void GroundSensor::Record(bool& grounded, float& height, const std::optional<RayHit>& hit) {
    hitInfo = hit;
    grounded = hit.has_value();
    // A miss gives height 0, so the height has meaning only together with the grounded flag.
    height = hit ? hit->Point.y : 0.0f;
}

void GroundSensor::CheckLineGround(bool& grounded, float& height, RayDetectingData& data, LayerMask mask,
                                   Engine::Triggers triggers) {
    if (!data.IsCalculated) {
        const float sign = data.m_Distance < 0 ? -1.0f : 1.0f;
        // Direction (0, -1, 0) with distance -2 becomes a cast of length 2 straight up.
        data.m_Direction = Normalized(data.m_Direction) * sign;
        data.m_Distance = std::abs(data.m_Distance);
        data.m_Ray = data.m_Direction * data.m_Distance;
        data.IsCalculated = true;
    }
    Record(grounded, height,
           Physics::Raycast(Object().Position() + data.m_Offset, data.m_Direction, data.m_Distance, {mask, triggers}));
}

void GroundSensor::CheckBoxGround(bool& grounded, float& height, BoxDetectionData& data, LayerMask mask,
                                  Engine::Triggers triggers) {
    if (!data.IsCalculated) {
        data.m_Extents = {std::abs(data.m_Size.x), std::abs(data.m_Size.y), std::abs(data.m_Size.z)};
        data.m_halfExtents = data.m_Extents * 0.5f;
        data.IsCalculated = true;
    }
    // With the default sizes and an upright body, the box's centre travels from 0.5 above the body
    // to its position, and its underside ends 0.05 below.
    const Vec3 centre = Object().Position() + Vec3{0, data.m_Offset, 0};
    Record(
        grounded, height,
        Physics::BoxCast(centre, data.m_halfExtents, Object().Rotation(), Axis::Down, data.m_Offset, {mask, triggers}));
}

void GroundSensor::CheckSphereGround(bool& grounded, float& height, SphereDetectingData& data, LayerMask mask,
                                     Engine::Triggers triggers) {
    if (!data.IsCalculated) {
        data.m_Radius = std::abs(data.m_Radius);
        data.IsCalculated = true;
    }
    Record(grounded, height, Physics::SphereCast(Object().Position(), data.m_Radius, Axis::Down, 1, {mask, triggers}));
}

}
