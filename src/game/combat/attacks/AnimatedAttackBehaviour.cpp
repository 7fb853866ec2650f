/*
 * Plays attack moves on an animator and schedules the hits that belong to them. Attack sets a
 * move's enter parameters and has AttackManager create an attack due after the move's delay; the
 * physics step schedules the next one when the clip length has run down. ResultHandler applies the
 * exit parameters once an attack has its result and drops its records. The progress modifiers
 * scale damage by survival minutes or by wave.
 */
#include "game/combat/attacks/AnimatedAttackBehaviour.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "game/combat/attacks/AttackManager.h"
#include "game/modes/ArenaScores.h"

namespace Game {

void AnimatorControllerParameter::Apply(Animator* animator) const {
    if (!animator) return;
    switch (m_Type) {
        case Kind::Float: animator->SetFloat(m_Name, m_FloatValue); break;
        case Kind::Int: animator->SetInt(m_Name, m_IntValue); break;
        case Kind::Bool: animator->SetBool(m_Name, m_BoolValue); break;
        case Kind::Trigger: animator->SetTrigger(m_Name); break;
    }
}

float AttackData::Damage() const {
    return Random::Range(m_MinDamage, m_MaxDamage);
}

float AnimatedAttackData::Length() const {
    return m_AttackClip ? m_AttackClip->Length : 0.0f;
}

void AnimatedAttackData::ApplyAll(const std::vector<AnimatorControllerParameter>& parameters, Animator* animator) {
    for (const AnimatorControllerParameter& parameter : parameters) {
        if (!parameter.m_Name.empty()) parameter.Apply(animator);
    }
}

int AnimatedAttackBehaviour::CurrentAttackIndex() const {
    // Tested again at each read, because SetAttacks can swap in a shorter list after the index was
    // set, and an entry may be null.
    return m_AttackIndex >= 0 && m_AttackIndex < static_cast<int>(m_Attacks.size()) && m_Attacks[m_AttackIndex]
               ? m_AttackIndex
               : ErrorAttackIndex;
}

void AnimatedAttackBehaviour::SetCurrentAttackIndex(int index) {
    if (index == ErrorAttackIndex || (index >= 0 && index < static_cast<int>(m_Attacks.size()))) m_AttackIndex = index;
}

AnimatedAttackDataPtr AnimatedAttackBehaviour::CurrentAttackData() const {
    const int index = CurrentAttackIndex();
    return index == ErrorAttackIndex ? nullptr : m_Attacks[static_cast<std::size_t>(index)];
}

void AnimatedAttackBehaviour::Attack(Ref<IAttackReceiver> receiver, int attackIndex) {
    // A rejected index leaves the former move current, and the attack is then made with that one.
    SetCurrentAttackIndex(attackIndex);
    Attack(std::move(receiver));
}

void AnimatedAttackBehaviour::Attack(Ref<IAttackReceiver> receiver) {
    const AnimatedAttackDataPtr data = CurrentAttackData();
    if (!m_Animator || !data) return;
    // The clip is swapped before the enter parameters are set, so that the transition they start
    // finds this move's clip in place.
    if (!data->m_OverrideName.empty()) m_Animator->OverrideClip(data->m_OverrideName, data->m_AttackClip);
    data->EnterConditions(m_Animator.Get());
    GenerateAttack(data, receiver);
}

void AnimatedAttackBehaviour::GenerateAttack(const AnimatedAttackDataPtr& data, const Ref<IAttackReceiver>& receiver) {
    // At time 10 with a delay of 0.4 the attack is due at 10.4.
    AttackPtr attack = AttackManager::Instance()->Create(receiver, this, Time::Now() + data->m_AttackDelay);
    RepeatAttackTimer = data->Length();
    LastReceiver = receiver;
    // The map is keyed by the bare pointer, which must be read before the next line moves its
    // owner into `pending`.
    attackInfos[attack.get()] = data;
    pending.push_back(std::move(attack));
}

void AnimatedAttackBehaviour::Stop() {
    if (const AnimatedAttackDataPtr data = CurrentAttackData()) data->ExitCondition(m_Animator.Get());
    // Comes after the exit parameters, which need the current move. The repeat timer is left to
    // run out; the physics step then finds no move and schedules nothing.
    m_AttackIndex = ErrorAttackIndex;
}

float AnimatedAttackBehaviour::Damage() {
    const AnimatedAttackDataPtr data = CurrentAttackData();
    return data ? data->Damage() : 0.0f;
}

std::vector<AttackModifierPtr> AnimatedAttackBehaviour::Modifiers() {
    const AnimatedAttackDataPtr data = CurrentAttackData();
    return data ? data->Modifiers() : std::vector<AttackModifierPtr>{};
}

void AnimatedAttackBehaviour::ResultHandler(Game::Attack& attack, AttackResult) {
    const auto found = attackInfos.find(&attack);
    if (found == attackInfos.end()) return;
    // Uses the move recorded at scheduling, since the current one may have changed or been stopped
    // in the meantime.
    found->second->ExitCondition(m_Animator.Get());
    attackInfos.erase(found);
    std::erase_if(pending, [&](const AttackPtr& each) { return each.get() == &attack; });
}

void AnimatedAttackBehaviour::OnPhysicsStep() {
    if (RepeatAttackTimer < 0) return;
    RepeatAttackTimer -= Time::Step;
    if (RepeatAttackTimer > 0) return;
    const AnimatedAttackDataPtr data = CurrentAttackData();
    // GenerateAttack winds the timer up again; without a move or a receiver it ends below 0 and
    // the repeats cease. Repeats do not set the enter parameters again.
    if (data && LastReceiver) GenerateAttack(data, LastReceiver);
}

void AnimatedAttackBehaviour::OnFrame() {
    if (const AnimatedAttackDataPtr data = CurrentAttackData()) data->StayConditions(m_Animator.Get());
}

float ProgressAttackModifier::LastCurveTime() const {
    return MultiplayCurve.Keys().empty() ? 0.0f : MultiplayCurve.Keys().back().Time;
}

float ProgressAttackModifier::Scale() const {
    const int progress = Progress();
    // Negative progress leaves the damage unscaled.
    if (progress < 0) return 1;
    const float t = static_cast<float>(progress);
    if (t <= LastCurveTime()) return MultiplayCurve.Evaluate(t);
    // With the last key at 10, a coefficient of 0.1 and an offset of 1, progress 10 is still read
    // from the curve, while 15 gives 0.1 * 15 + 1 = 2.5.
    return InfiniteCoef * t + InfiniteOffset;
}

float ProgressAttackModifier::PreModify(const Game::Attack& attack) const {
    return attack.Damage() * Scale();
}

float ProgressAttackModifier::PostModify(const Game::Attack& attack) const {
    // Returns the damage as it stands, so the scale is applied in the first stage alone.
    return attack.Damage();
}

int SurvivalAttackModifier::Progress() const {
    // Integer division drops the started minute: 59 gives 0 and 125 gives 2.
    return SurvivalTimer::CurrentTimeToInt() / 60;
}

int WaveAttackModifier::Progress() const {
    return ArenaWave::Number();
}

}
