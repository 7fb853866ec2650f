/*
 * Carries out single attacks, keeps attacks in order of time, and rolls which modifiers an attack
 * carries. An Attack hands itself to its receiver and reports the result to its source.
 * AttackStack holds times and attacks in two parallel vectors sorted by time, which makes its
 * period queries binary searches; an entry must have the same index in both.
 * AttackModifierCollection pairs an editable list of percentages with a dictionary built from it
 * on first use, and its setters write to both.
 */
#include "game/combat/attacks/Attack.h"

#include <algorithm>

#include "engine/math/Random.h"

namespace Game {

Attack::Attack(float damage, Ref<IAttackReceiver> receiver, Ref<IAttackSource> source,
               std::vector<AttackModifierPtr> modifiers)
    : Attack(damage, nullptr, false, std::move(receiver), std::move(source), std::move(modifiers)) {}

Attack::Attack(float damage, ValidateFunction validateInvoke, Ref<IAttackReceiver> receiver, Ref<IAttackSource> source,
               std::vector<AttackModifierPtr> modifiers)
    : Attack(damage, std::move(validateInvoke), false, std::move(receiver), std::move(source), std::move(modifiers)) {}

Attack::Attack(float damage, ValidateFunction validateInvoke, bool invoked, Ref<IAttackReceiver> receiver,
               Ref<IAttackSource> source, std::vector<AttackModifierPtr> modifiers)
    : m_Damage(damage),
      m_ModifierCollection(std::move(modifiers)),
      m_ValidateInvokeFunction(std::move(validateInvoke)),
      m_Receiver(std::move(receiver)),
      m_Source(std::move(source)),
      m_IsInvoked(invoked) {}

Attack Attack::CopyOf(const Attack& other) {
    // Takes over the damage and the modifiers alone. The copy counts as not yet invoked, and with
    // neither receiver nor source, invoking it ends in Fail and tells nobody.
    return Attack(other.m_Damage, nullptr, nullptr, other.m_ModifierCollection);
}

void Attack::Invoke() {
    if (m_IsInvoked) return;
    // A refused validation or a missing receiver still uses up the one invocation, and the source
    // hears of the Fail as of any other result.
    const AttackResult result =
        !IsValidateInvoke() || !m_Receiver ? AttackResult::Fail : m_Receiver->ProcessDamage(*this);
    if (m_Source) m_Source->ResultHandler(*this, result);
    m_IsInvoked = true;
}

std::size_t AttackStack::FirstAtOrAfter(float time) const {
    // For times 1, 2, 2, 3 and a search for 2 this gives index 1, while FirstAfter gives 3. The
    // choice between the two decides whether attacks at exactly that time fall inside a range.
    return static_cast<std::size_t>(std::ranges::lower_bound(m_Times, time) - m_Times.begin());
}

std::size_t AttackStack::FirstAfter(float time) const {
    return static_cast<std::size_t>(std::ranges::upper_bound(m_Times, time) - m_Times.begin());
}

std::vector<AttackPtr> AttackStack::Range(std::size_t from, std::size_t to) const {
    if (from >= to) return {};
    return {m_SortedList.begin() + static_cast<std::ptrdiff_t>(from),
            m_SortedList.begin() + static_cast<std::ptrdiff_t>(to)};
}

void AttackStack::Add(const AttackPtr& attack, float time) {
    // An attack is listed once, so adding it again moves it to the new time. This has to precede
    // the search, because a removal shifts the indices.
    Remove(attack);
    // Among equal times the newcomer goes in front of those already there.
    const std::size_t at = FirstAtOrAfter(time);
    m_Times.insert(m_Times.begin() + static_cast<std::ptrdiff_t>(at), time);
    m_SortedList.insert(m_SortedList.begin() + static_cast<std::ptrdiff_t>(at), attack);
}

void AttackStack::Add(const AttackPtr& attack) {
    Add(attack, Time::PhysicsNow());
}

void AttackStack::Remove(const AttackPtr& attack) {
    const auto found = std::ranges::find(m_SortedList, attack);
    if (found == m_SortedList.end()) return;
    // The time goes first, while `found` still yields the index; erasing from m_SortedList
    // invalidates it.
    m_Times.erase(m_Times.begin() + (found - m_SortedList.begin()));
    m_SortedList.erase(found);
}

void AttackStack::Clear() {
    m_Times.clear();
    m_SortedList.clear();
}

float AttackStack::GetTime(const AttackPtr& attack) const {
    const auto found = std::ranges::find(m_SortedList, attack);
    // An attack that is not listed gives ErrorTime, which callers have to tell apart from a real
    // time.
    return found == m_SortedList.end() ? ErrorTime : m_Times[static_cast<std::size_t>(found - m_SortedList.begin())];
}

std::vector<AttackPtr> AttackStack::GetAttacksBefore(float time) const {
    // The bound is inclusive here and in GetAttacksAfter, so an attack at exactly `time` is
    // returned by both.
    return Range(0, FirstAfter(time));
}

std::vector<AttackPtr> AttackStack::GetAttacksAfter(float time) const {
    return Range(FirstAtOrAfter(time), m_SortedList.size());
}

std::vector<AttackPtr> AttackStack::GetAttacksInPeriod(float fromTime, float toTime) const {
    // A reversed period holds nothing; equal ends give the attacks at exactly that time.
    if (toTime < fromTime) return {};
    return Range(FirstAtOrAfter(fromTime), FirstAfter(toTime));
}

Engine::OrderedMap<AttackModifierPtr, float>& AttackModifierCollection::Dictionary() {
    // The list is read once. After that, a change to it must also be written to the dictionary, or
    // lookups and rolls go on using the old percentage. If a modifier is listed twice, its last
    // entry wins.
    if (!dictionaryBuilt) {
        for (const AttackModifierProbability& entry : m_modifierProbabilities) {
            m_probabilitiesDictionary[entry.Modifier()] = entry.Probability();
        }
        dictionaryBuilt = true;
    }
    return m_probabilitiesDictionary;
}

AttackModifierProbability* AttackModifierCollection::Find(const AttackModifierPtr& modifier) {
    const auto found = std::ranges::find(m_modifierProbabilities, modifier, &AttackModifierProbability::Modifier);
    // Points into the vector, so it must not be kept across an insertion or removal.
    return found == m_modifierProbabilities.end() ? nullptr : &*found;
}

bool AttackModifierCollection::HasModifier(const AttackModifierPtr& modifier) {
    return Dictionary().contains(modifier);
}

float AttackModifierCollection::GetPropobility(const AttackModifierPtr& modifier) {
    const auto found = Dictionary().find(modifier);
    return found == Dictionary().end() ? 0.0f : found->second;
}

void AttackModifierCollection::SetPropobility(const AttackModifierPtr& modifier, float probability) {
    if (AttackModifierProbability* entry = Find(modifier)) {
        entry->SetProbability(probability);
        // Read back from the entry instead of using the argument, so both places hold the value
        // that the entry really kept.
        Dictionary()[modifier] = entry->Probability();
        return;
    }
    m_modifierProbabilities.emplace_back(modifier, probability);
    Dictionary()[modifier] = probability;
}

void AttackModifierCollection::AddPropobility(const AttackModifierPtr& modifier, float added) {
    const AttackModifierProbability* entry = Find(modifier);
    if (!entry) {
        SetPropobility(modifier, added);
        return;
    }
    const float p = entry->Probability();
    // Adds a share of what is missing to 100: at 50 percent, adding 20 gives 50 + 0.5 * 20 = 60.
    // An entry at 100 stays there, however much is added.
    SetPropobility(modifier, p + (100 - p) / 100 * added);
}

std::vector<AttackModifierPtr> AttackModifierCollection::GenerateModifiers() {
    std::vector<AttackModifierPtr> chosen;
    GenerateModifiersToList(chosen);
    return chosen;
}

void AttackModifierCollection::GenerateModifiersToList(std::vector<AttackModifierPtr>& list) {
    list.clear();
    for (const auto& [modifier, percent] : Dictionary()) {
        // Each modifier gets its own draw, so the result may hold none of them or all. At 0
        // percent it cannot be chosen.
        if (Random::Range(0.0f, 100.0f) < percent) list.push_back(modifier);
    }
}

int AttackModifierCollection::GenerateModifiersNonAlloc(std::span<AttackModifierPtr> results) {
    std::size_t count = 0;
    for (const auto& [modifier, percent] : Dictionary()) {
        // A full span ends the walk, and the remaining modifiers get no draw. Slots beyond the
        // returned count keep their old content.
        if (count == results.size()) break;
        if (Random::Range(0.0f, 100.0f) < percent) results[count++] = modifier;
    }
    return static_cast<int>(count);
}

void AttackModifierCollection::Normalize() {
    std::erase_if(m_modifierProbabilities, [](const AttackModifierProbability& entry) { return !entry.Modifier(); });
    // Without entries there is nothing to scale, and the share below would divide by 0.
    if (m_modifierProbabilities.empty()) return;
    float sum = 0;
    for (const AttackModifierProbability& entry : m_modifierProbabilities) sum += entry.Probability();
    const float share = 100.0f / static_cast<float>(m_modifierProbabilities.size());
    for (AttackModifierProbability& entry : m_modifierProbabilities) {
        // Keeps the proportions and brings the sum to 100: 10 and 30 become 25 and 75. When the
        // sum is not above 0 there are no proportions to keep, so four entries get 25 each.
        entry.SetProbability(sum > 0 ? 100 / sum * entry.Probability() : share);
        Dictionary()[entry.Modifier()] = entry.Probability();
    }
}

}
