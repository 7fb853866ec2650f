#pragma once

#include "game/Game.h"

namespace Game {

/// A room that the player is in or not. One room at most is current.
class ClosedRoom : public Component {
public:
    using ChangeCurrent = Event<Ref<ClosedRoom>>;

    Event<> m_OnEnterEvent;
    Event<> m_OnExitEvent;

    static Ref<ClosedRoom> Current() { return *m_current; }
    /// Raised with the new current room, none when a room is left.
    static ChangeCurrent& OnChangeCurrent() { return *onChangeCurrent; }

    void Enter();
    void Exit();
    virtual bool CanEnter() const { return Current() != this; }

protected:
    virtual void EnterFunction() {}
    virtual void ExitFunction() {}
    /// Leaves without a word when the room goes while the player is in it: its listeners may be gone too.
    void OnDestroyed() override;

private:
    static void SetCurrent(Ref<ClosedRoom> room);

    static inline PerRun<Ref<ClosedRoom>> m_current;
    static inline PerRun<ChangeCurrent> onChangeCurrent;
};

}
