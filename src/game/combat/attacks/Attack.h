#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "game/Game.h"

namespace Game {

class Attack;
class AttackModifier;
class AttackProtector;

enum class AttackResult { Miss, Damage, Death, Fail };

using AttackModifierPtr = std::shared_ptr<const AttackModifier>;
using AttackProtectorPtr = std::shared_ptr<const AttackProtector>;
using AttackPtr = std::shared_ptr<Attack>;

/// What scheduled attacks land on.
class IAttackReceiver {
public:
    virtual ~IAttackReceiver() = default;
    virtual std::vector<AttackProtectorPtr> Protectors() const = 0;
    virtual bool CanBeAttaked(const Ref<class IAttackSource>& source) const = 0;
    virtual AttackResult ProcessDamage(Attack& attack) = 0;
};

/// What schedules attacks, and hears how each one went.
class IAttackSource {
public:
    virtual ~IAttackSource() = default;
    virtual float Damage() = 0;
    virtual std::vector<AttackModifierPtr> Modifiers() = 0;
    virtual bool CanAttack(const Ref<IAttackReceiver>& receiver) const = 0;
    virtual void ResultHandler(Attack& attack, AttackResult result) = 0;
};

/// May the attack still land?
using ValidateFunction = std::function<bool()>;
using DamageHandler = std::function<AttackResult(float damage)>;
using AttackResultHandler = std::function<void(Attack&, AttackResult)>;

/// Changes an attack's damage. No attack path applies one yet: the game modes scale their enemies themselves.
class AttackModifier {
public:
    virtual ~AttackModifier() = default;
    virtual float PreModify(const Attack& attack) const = 0;
    virtual float PostModify(const Attack& attack) const = 0;
};

class AttackProtector {
public:
    virtual ~AttackProtector() = default;
    virtual float PreProtection(const Attack& attack) const = 0;
    virtual float PostProtection(const Attack& attack) const = 0;
};

/// One blow or shot, due to land once on its receiver.
class Attack {
public:
    Attack(float damage, Ref<IAttackReceiver> receiver, Ref<IAttackSource> source,
           std::vector<AttackModifierPtr> modifiers = {});
    Attack(float damage, ValidateFunction validateInvoke, Ref<IAttackReceiver> receiver, Ref<IAttackSource> source,
           std::vector<AttackModifierPtr> modifiers = {});
    Attack(float damage, ValidateFunction validateInvoke, bool invoked, Ref<IAttackReceiver> receiver,
           Ref<IAttackSource> source, std::vector<AttackModifierPtr> modifiers = {});
    /// The damage and the modifiers alone, not yet invoked.
    static Attack CopyOf(const Attack& other);

    float Damage() const { return m_Damage; }
    const std::vector<AttackModifierPtr>& Modifiers() const { return m_ModifierCollection; }
    const Ref<IAttackReceiver>& Receiver() const { return m_Receiver; }
    const Ref<IAttackSource>& Source() const { return m_Source; }
    bool IsInvoked() const { return m_IsInvoked; }
    bool IsValidateInvoke() const { return !m_ValidateInvokeFunction || m_ValidateInvokeFunction(); }

    /// Lands, once. A receiver or a source that has been destroyed meanwhile counts as none.
    void Invoke();

private:
    float m_Damage = 0;
    std::vector<AttackModifierPtr> m_ModifierCollection;
    ValidateFunction m_ValidateInvokeFunction;
    Ref<IAttackReceiver> m_Receiver;
    Ref<IAttackSource> m_Source;
    bool m_IsInvoked = false;
};

/// Attacks ordered by time. Every query is a copy, so the stack may change while a result is walked.
class AttackStack {
public:
    static constexpr float ErrorTime = Infinity;

    void Add(const AttackPtr& attack, float time);
    /// At the time of the latest physics step.
    void Add(const AttackPtr& attack);
    void Remove(const AttackPtr& attack);
    void Clear();
    float GetTime(const AttackPtr& attack) const;
    std::size_t Count() const { return m_SortedList.size(); }

    std::vector<AttackPtr> GetAttacks() const { return m_SortedList; }
    /// Those due at `time` or earlier.
    std::vector<AttackPtr> GetAttacksBefore(float time) const;
    /// Those due at `time` or later.
    std::vector<AttackPtr> GetAttacksAfter(float time) const;
    /// Those due from `fromTime` to `toTime`, both included.
    std::vector<AttackPtr> GetAttacksInPeriod(float fromTime, float toTime) const;

private:
    /// The first place whose time is not below `time`.
    std::size_t FirstAtOrAfter(float time) const;
    /// The first place whose time is above `time`.
    std::size_t FirstAfter(float time) const;
    std::vector<AttackPtr> Range(std::size_t from, std::size_t to) const;

    std::vector<float> m_Times;  ///< Ascending.
    std::vector<AttackPtr> m_SortedList;
};

struct AttackWithTime {
    AttackPtr m_Attack;
    float m_Time = Time::PhysicsNow();
};

/// A modifier and its chance, in percent.
class AttackModifierProbability {
public:
    AttackModifierProbability(AttackModifierPtr modifier, float probability)
        : m_modifier(std::move(modifier)), m_probability(probability) {}

    const AttackModifierPtr& Modifier() const { return m_modifier; }
    float Probability() const { return m_probability; }
    void SetProbability(float value) { m_probability = Clamp(value, 0.0f, 100.0f); }

private:
    AttackModifierPtr m_modifier;
    float m_probability = 0;
};

/// Modifiers with their chances, from which each attack draws its own.
class AttackModifierCollection {
public:
    AttackModifierCollection() = default;
    AttackModifierCollection(std::vector<AttackModifierProbability> probabilities)
        : m_modifierProbabilities(std::move(probabilities)) {}

    bool HasModifier(const AttackModifierPtr& modifier);
    /// 0 for one that is not listed.
    float GetPropobility(const AttackModifierPtr& modifier);
    void SetPropobility(const AttackModifierPtr& modifier, float probability);
    /// A listed chance p becomes p + (100 - p) / 100 × added.
    void AddPropobility(const AttackModifierPtr& modifier, float added);
    std::vector<AttackModifierPtr> GenerateModifiers();
    int GenerateModifiersNonAlloc(std::span<AttackModifierPtr> results);
    void GenerateModifiersToList(std::vector<AttackModifierPtr>& list);
    /// Makes the chances add up to 100.
    void Normalize();

private:
    Engine::OrderedMap<AttackModifierPtr, float>& Dictionary();
    AttackModifierProbability* Find(const AttackModifierPtr& modifier);

    std::vector<AttackModifierProbability> m_modifierProbabilities;
    /// In the list's order, which is the order in which an attack draws its modifiers.
    Engine::OrderedMap<AttackModifierPtr, float> m_probabilitiesDictionary;
    bool dictionaryBuilt = false;
};

}
