/*
 * Files each new attack in two stacks: a pending one, which the frame update lands and empties,
 * and a history, which is only wiped when its timer runs out.
 */
#include "game/combat/attacks/AttackManager.h"

namespace Game {

Ref<AttackManager> AttackManager::Instance() {
    if (instance) return instance;
    SceneObject& holder = SceneObject::Create("AttackManager");
    holder.KeepAcrossScenes();
    return holder.Add<AttackManager>();
}

void AttackManager::OnCreated() {
    instance = this;
}

AttackPtr AttackManager::Create(Ref<IAttackReceiver> receiver, Ref<IAttackSource> source, float time) {
    const float damage = source ? source->Damage() : 0.0f;
    std::vector<AttackModifierPtr> modifiers = source ? source->Modifiers() : std::vector<AttackModifierPtr>{};
    auto attack = std::make_shared<Attack>(damage, std::move(receiver), std::move(source), std::move(modifiers));
    AllAttackStack.Add(attack, time);
    NeedInvokeAttackStack.Add(attack, time);
    return attack;
}

void AttackManager::OnFrame() {
    // The query returns a copy, so an attack that a landing one schedules does not disturb this
    // loop; it waits for the next frame even if already due.
    for (const AttackPtr& attack : NeedInvokeAttackStack.GetAttacksBefore(Time::Now())) {
        attack->Invoke();
        NeedInvokeAttackStack.Remove(attack);
    }
    Timer -= Time::Delta();
    if (Timer < 0) {
        AllAttackStack.Clear();
        Timer = AutoClearTime;
    }
}

}
