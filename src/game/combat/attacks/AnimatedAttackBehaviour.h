#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/animation/AnimationAssets.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/OrderedMap.h"
#include "engine/animation/graphs/ParameterId.h"
#include "engine/math/Curve.h"
#include "game/combat/attacks/Attack.h"

namespace Engine {
class Animator;
}

namespace Game {

/// One animator parameter and the value it is to take.
struct AnimatorControllerParameter {
    enum class Kind { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

    std::string m_Name;
    Kind m_Type = Kind::Trigger;
    float m_FloatValue = 0;
    int m_IntValue = 0;
    bool m_BoolValue = false;

    static AnimatorControllerParameter Float(std::string name, float value) {
        return {std::move(name), Kind::Float, value};
    }
    static AnimatorControllerParameter Int(std::string name, int value) {
        return {std::move(name), Kind::Int, 0, value};
    }
    static AnimatorControllerParameter Bool(std::string name, bool value) {
        return {std::move(name), Kind::Bool, 0, 0, value};
    }
    static AnimatorControllerParameter Trigger(std::string name) { return {std::move(name), Kind::Trigger}; }

    const std::string& Name() const { return m_Name; }
    Kind Type() const { return m_Type; }
    float FloatValue() const { return m_FloatValue; }
    int IntValue() const { return m_IntValue; }
    bool BoolValue() const { return m_BoolValue; }

    void Apply(Animator* animator) const;
};

/// How hard an attack hits, and which modifiers it may carry.
class AttackData {
public:
    float m_MinDamage = 0;
    float m_MaxDamage = 0;
    AttackModifierCollection m_ModifierCollection;

    virtual ~AttackData() = default;
    /// Drawn anew for each attack.
    float Damage() const;
    std::vector<AttackModifierPtr> Modifiers() { return m_ModifierCollection.GenerateModifiers(); }
};

/// An attack that a clip performs: the clip replaces a placeholder of the animator's graph.
class AnimatedAttackData : public AttackData {
public:
    std::string Name;
    ClipPtr m_AttackClip;
    float m_AttackDelay = 0;  ///< Seconds from the start of the move to the moment it lands.
    std::string m_OverrideName;
    std::vector<AnimatorControllerParameter> m_EnterConditions;
    std::vector<AnimatorControllerParameter> m_StayConditions;  ///< Set in every frame while it is the current attack.
    std::vector<AnimatorControllerParameter> m_ExitConditions;  ///< Set when one lands and when the attacker stops.
    float m_NormalizeDelay = 0;

    const ClipPtr& Clip() const { return m_AttackClip; }
    float Delay() const { return m_AttackDelay; }
    const std::string& OverrideName() const { return m_OverrideName; }
    /// Offered to designers; no attack reads it.
    float NormalizeDelay() const { return m_NormalizeDelay; }
    /// The clip's length in seconds, or 0.
    float Length() const;
    virtual void EnterConditions(Animator* animator) const { ApplyAll(m_EnterConditions, animator); }
    virtual void StayConditions(Animator* animator) const { ApplyAll(m_StayConditions, animator); }
    virtual void ExitCondition(Animator* animator) const { ApplyAll(m_ExitConditions, animator); }

private:
    static void ApplyAll(const std::vector<AnimatorControllerParameter>& parameters, Animator* animator);
};
using AnimatedAttackDataPtr = std::shared_ptr<AnimatedAttackData>;

/// A move made with a weapon in hand. It attacks as any other move; the weapon is there for the looks.
class WeaponAnimatedAttackData : public AnimatedAttackData {
public:
    Template m_WeaponPrefab;
    Engine::OrderedMap<Ref<Animator>, Ref<SceneObject>> CreatedWeapon;  ///< The weapon made for each animator.
};

/// How an enemy's weapon looks and sounds.
class WeaponData {
public:
    Template m_ModelPrefab;
    AudioClipPtr m_SoundAttack;
    Template m_Tracer;
    float m_ScatterAngle = 0;  ///< Degrees.

    const Template& ModelPrefab() const { return m_ModelPrefab; }
    const AudioClipPtr& SoundAttack() const { return m_SoundAttack; }
    const Template& Tracer() const { return m_Tracer; }
    float ScatterAngle() const { return m_ScatterAngle; }
};

/// Attacks its receiver with one of its moves, once per clip length, until it is stopped.
class AnimatedAttackBehaviour : public Component, public IAttackSource {
public:
    static constexpr int ErrorAttackIndex = -1;

    Ref<Animator> m_Animator;
    float RepeatAttackTimer = -1;  ///< Seconds to the next repeat; negative while none runs.
    Ref<IAttackReceiver> LastReceiver;

    const std::vector<AnimatedAttackDataPtr>& Attacks() const { return m_Attacks; }
    void SetAttacks(std::vector<AnimatedAttackDataPtr> attacks) { m_Attacks = std::move(attacks); }
    /// -1 without a valid current attack.
    int CurrentAttackIndex() const;
    /// Takes -1 or a valid index, and ignores anything else.
    void SetCurrentAttackIndex(int index);
    AnimatedAttackDataPtr CurrentAttackData() const;

    void Attack(Ref<IAttackReceiver> receiver, int attackIndex);
    void Attack(Ref<IAttackReceiver> receiver);
    /// Attacks already scheduled still land.
    void Stop();

    float Damage() override;
    std::vector<AttackModifierPtr> Modifiers() override;
    bool CanAttack(const Ref<IAttackReceiver>&) const override { return true; }
    void ResultHandler(Game::Attack& attack, AttackResult result) override;

protected:
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    void GenerateAttack(const AnimatedAttackDataPtr& data, const Ref<IAttackReceiver>& receiver);

    std::vector<AnimatedAttackDataPtr> m_Attacks;
    int m_AttackIndex = ErrorAttackIndex;
    std::map<const Game::Attack*, AnimatedAttackDataPtr> attackInfos;  ///< Scheduled, not yet landed.
    std::vector<AttackPtr> pending;                                    ///< Keeps the keys of `attackInfos` alive.
};

/// Scales damage with the progress of a game mode: along a curve, and linearly past its last key.
class ProgressAttackModifier : public AttackModifier {
public:
    Curve MultiplayCurve;
    float InfiniteCoef = 0;
    float InfiniteOffset = 1;

    /// The largest key time; worked out when the asset is enabled.
    float LastCurveTime() const;
    float Scale() const;
    float PreModify(const Game::Attack& attack) const override;
    float PostModify(const Game::Attack& attack) const override;

protected:
    virtual int Progress() const = 0;
};

/// By whole minutes of the survival clock.
class SurvivalAttackModifier : public ProgressAttackModifier {
protected:
    int Progress() const override;
};

/// By the arena wave.
class WaveAttackModifier : public ProgressAttackModifier {
protected:
    int Progress() const override;
};

}
