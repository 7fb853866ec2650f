#pragma once

#include "engine/animation/graphs/ParameterId.h"
#include "engine/math/Curve.h"
#include "game/Game.h"

namespace Engine {
class Animator;
}

namespace Game {

/// Owns a scene-placed NPC's animator parameters, and eases "Forward" over a fifth of a second.
class NPCAnimationController : public Component {
public:
    /// A value that follows its target along a curve.
    class SmoothValue {
    public:
        float ThresholdTime = 0.2f;  ///< Seconds that a change takes.
        Curve ModifyCurve = Curve::Linear({{0, 0}, {1, 1}});

        /// At most one evaluation per time stamp.
        float Value();
        /// Starts a change from where the value stands now.
        void SetValue(float value);

    private:
        float m_Value = 0;
        float m_oldValue = 0;
        float m_TargetValue = 0;
        float m_changeTime = 0;
        float m_getterTime = -1;
    };

    static constexpr ParameterId OnAttackHash{"OnAttack"};
    static constexpr ParameterId OnDeadHash{"OnDead"};
    static constexpr ParameterId ForwardHash{"Forward"};
    static constexpr ParameterId RunHash{"Run"};
    static constexpr ParameterId OffsetHash{"Offset"};

    Ref<Animator> m_animator;
    float m_MaxCicleOffset = 1;  ///< Walk cycles of look-alikes start apart by up to this share.
    SmoothValue ForwardSetting;

    float Forward() const;
    void SetForward(float value) { ForwardSetting.SetValue(value); }
    bool IsRun() const;
    void SetRun(bool value);
    /// Fires "OnDead" while the animator is active.
    void Dead();
    Quat RootRotation() const;

protected:
    void OnCreated() override;
    void OnFrame() override;
};

}
