#pragma once

#include "game/combat/attacks/Attack.h"

namespace Game {

/// Lands scheduled attacks in the first frame whose game time reaches theirs. It lives for the whole run.
class AttackManager : public Component {
public:
    float AutoClearTime = 100;  ///< Seconds between clearings of the history.
    float Timer = 0;            ///< Seconds to the next clearing.
    AttackStack AllAttackStack;
    AttackStack NeedInvokeAttackStack;

    /// Makes one, kept across scenes, when there is none.
    static Ref<AttackManager> Instance();

    /// With the source's damage and modifiers as they are now, due at game time `time`.
    AttackPtr Create(Ref<IAttackReceiver> receiver, Ref<IAttackSource> source, float time);
    AttackPtr Create(Ref<IAttackReceiver> receiver, Ref<IAttackSource> source) {
        return Create(std::move(receiver), std::move(source), Time::PhysicsNow());
    }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    static inline Ref<AttackManager> instance;
};

}
