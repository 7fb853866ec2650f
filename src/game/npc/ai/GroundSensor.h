#pragma once

#include <optional>

#include "engine/physics/Physics.h"
#include "game/Game.h"

namespace Game {

/// Casts down every physics step and says whether the body stands on ground, and how high that ground is.
class GroundSensor : public Component {
public:
    enum class SensorDetecting { Ray, Sphere, Box, NavigationMesh };

    struct RayDetectingData {
        Vec3 m_Offset{};  ///< From the body's position, along the world's axes.
        Vec3 m_Direction{0, -1, 0};
        float m_Distance = 1;  ///< Negative casts the other way.
        Vec3 m_Ray{};
        bool IsCalculated = false;
    };
    struct BoxDetectionData {
        Vec3 m_Size{0.4f, 0.1f, 0.4f};
        float m_Offset = 0.5f;  ///< Height of the box's centre above the body, and the length of the cast.
        Vec3 m_Extents{};
        Vec3 m_halfExtents{};
        bool IsCalculated = false;
    };
    struct SphereDetectingData {
        float m_Radius = 0.2f;
        bool IsCalculated = false;
    };

    SensorDetecting m_DetectingType = SensorDetecting::Ray;
    RayDetectingData m_RayData;
    BoxDetectionData m_BoxData;
    SphereDetectingData m_SphereData;
    LayerMask m_GroundLayer;
    Engine::Triggers m_QueryTriggerInteraction = Engine::Triggers::Ignore;

    bool IsGrounded() const { return m_isGrounded; }
    float Height() const { return m_height; }
    /// The physics time of the latest check that found ground.
    float LastGroundTime() const { return m_lastGroundTime; }
    LayerMask GroundLayer() const { return m_GroundLayer; }

    void DetectGround();
    virtual void CheckLineGround(bool& grounded, float& height, RayDetectingData& data, LayerMask mask,
                                 Engine::Triggers triggers);
    virtual void CheckBoxGround(bool& grounded, float& height, BoxDetectionData& data, LayerMask mask,
                                Engine::Triggers triggers);
    virtual void CheckSphereGround(bool& grounded, float& height, SphereDetectingData& data, LayerMask mask,
                                   Engine::Triggers triggers);

protected:
    void OnActivated() override { DetectGround(); }
    void OnDeactivated() override;
    void OnPhysicsStep() override { DetectGround(); }

private:
    void Record(bool& grounded, float& height, const std::optional<RayHit>& hit);

    bool m_isGrounded = false;
    float m_height = 0;
    float m_lastGroundTime = 0;
    std::optional<RayHit> hitInfo;
};

}
