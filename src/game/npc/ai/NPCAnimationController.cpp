/*
 * Passes an NPC's movement state to its animator. SetForward starts an eased change, and each
 * frame writes the value reached to the animator while that is active; a missing animator is
 * tolerated throughout.
 */
#include "game/npc/ai/NPCAnimationController.h"

#include "engine/animation/Animator.h"
#include "game/npc/ai/NormalRandom.h"

namespace Game {

float NPCAnimationController::SmoothValue::Value() {
    if (m_Value == m_TargetValue) return m_Value;
    const float now = Time::Now();
    if (now <= m_getterTime) return m_Value;
    const float t = now - m_changeTime;
    m_Value = t > ThresholdTime ? m_TargetValue
                                : m_oldValue + (m_TargetValue - m_oldValue) *
                                                   Clamp(ModifyCurve.Evaluate(t / ThresholdTime), 0.0f, 1.0f);
    m_getterTime = now;
    return m_Value;
}

void NPCAnimationController::SmoothValue::SetValue(float value) {
    // Read before the target is replaced: halfway from 0 to 1 on the linear curve, a new target of
    // 0 starts from 0.5 instead of jumping.
    m_oldValue = Value();
    m_TargetValue = value;
    m_changeTime = Time::Now();
    // Clears the time stamp, so that a read later in the same frame is evaluated against the new
    // target.
    m_getterTime = -1;
}

void NPCAnimationController::OnCreated() {
    if (!m_animator) return;
    RandomSource random = OwnRandom(Object());
    m_animator->SetFloat(OffsetHash, random.Range(0.0f, m_MaxCicleOffset));
}

void NPCAnimationController::OnFrame() {
    if (m_animator && m_animator->Object().IsActive()) m_animator->SetFloat(ForwardHash, ForwardSetting.Value());
}

float NPCAnimationController::Forward() const {
    // Reads back the eased value last written, not the target.
    return m_animator ? m_animator->GetFloat(ForwardHash) : 0.0f;
}

bool NPCAnimationController::IsRun() const {
    return m_animator && m_animator->GetBool(RunHash);
}

void NPCAnimationController::SetRun(bool value) {
    if (m_animator) m_animator->SetBool(RunHash, value);
}

void NPCAnimationController::Dead() {
    if (m_animator && m_animator->Object().IsActive()) m_animator->SetTrigger(OnDeadHash);
}

Quat NPCAnimationController::RootRotation() const {
    return m_animator ? m_animator->RootRotation() : Quat{};
}

}
