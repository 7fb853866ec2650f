/*
 * Keeps track of the current room: Enter first exits the old one, so going from A to B raises
 * OnChangeCurrent twice, with none and then with B.
 */
#include "game/world/doors/ClosedRoom.h"

namespace Game {

void ClosedRoom::SetCurrent(Ref<ClosedRoom> room) {
    if (*m_current == room) return;
    m_current = room;
    OnChangeCurrent()(room);
}

void ClosedRoom::Enter() {
    if (!CanEnter()) return;
    if (const Ref<ClosedRoom> other = Current()) other->Exit();
    SetCurrent(this);
    m_OnEnterEvent();
    EnterFunction();
}

void ClosedRoom::Exit() {
    // A room that is not current still raises its exit event.
    if (Current() == this) SetCurrent(nullptr);
    m_OnExitEvent();
    ExitFunction();
}

void ClosedRoom::OnDestroyed() {
    if (*m_current == this) m_current = Ref<ClosedRoom>();
}

}
