/*
 * Moves doors through animator bools and reports the end of each movement. Clips set the full-open
 * and full-closed flags, and the late frame turns a new flag into a state and an event. The
 * player's door adds a doorway volume that tracks the player and large bodies. The animated door
 * starts a cutscene from the open event, and the cutscene's callbacks lead on to entering or
 * leaving the closed room. CanOpen is narrowed by derived classes, so a door opens only if every
 * level agrees.
 */
#include "game/world/doors/DoorAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/characters/player/PlayerManager.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/missions/cutscenes/CutsceneManager.h"
#include "game/world/doors/ClosedRoom.h"

namespace Game {

Ref<Animator> DoorAnimator::MyAnimator() {
    if (!m_Animator) m_Animator = Object().Get<Animator>();
    return m_Animator;
}

void DoorAnimator::GenerateHash() {
    OpenDoorHash = "Open";
    CloseDoorHash = "Close";
}

void DoorAnimator::Open() {
    if (CanOpen()) OpenDoor();
}

void DoorAnimator::Close() {
    if (CanClose()) CloseDoor();
}

void DoorAnimator::Move(bool open) {
    Animator& animator = *MyAnimator();
    if (!animator.IsEnabled()) animator.SetEnabled(true);
    animator.SetBool(OpenDoorHash, open);
    animator.SetBool(CloseDoorHash, !open);
}

void DoorAnimator::OpenDoor() {
    Move(true);
    // If the clip's flag is already set, the state goes straight to FullOpen, so the late frame
    // sees no change and does not raise OnDoorOpen again.
    m_State = m_IsFullOpen ? DoorState::FullOpen : DoorState::Opening;
}

void DoorAnimator::CloseDoor() {
    Move(false);
    m_State = m_IsFullClose ? DoorState::FullClose : DoorState::Closing;
}

void DoorAnimator::OnLateFrame() {
    // A flag may stay set for many frames; comparing it with the state, which is updated at once,
    // lets the event through only on the first of them.
    if (m_IsFullOpen && m_State != DoorState::FullOpen) {
        m_State = DoorState::FullOpen;
        MyAnimator()->SetBool(OpenDoorHash, false);
        OnDoorOpen();
    }
    if (m_IsFullClose && m_State != DoorState::FullClose) {
        m_State = DoorState::FullClose;
        MyAnimator()->SetBool(CloseDoorHash, false);
        OnDoorClose();
    }
}

bool DoorOpenerOnlyPlayer::CheckPlayerCollider(const Collider& collider) {
    const Ref<Player> player = PlayerManager::CurrentPlayer();
    return player && &collider.Object() == &player->Object();
}

bool DoorOpenerOnlyPlayer::LayerIsBigDynamic(int layerNumber) const {
    return LayerMask::Named({"BigDynamic"}).Has(layerNumber);
}

bool DoorOpenerOnlyPlayer::StillInDoorway(const Collider& collider) const {
    // A collider that is not live counts as gone. A door with no collider of its own has nothing
    // to compare with, so it keeps each live one.
    if (!collider.IsLive()) return false;
    const Ref<Collider> doorway = Object().Get<Collider>();
    return !doorway || doorway->WorldBounds().Intersects(collider.WorldBounds());
}

bool DoorOpenerOnlyPlayer::CheckCarsLack() {
    // A car that blows up or goes back to its pool in the doorway never reports leaving it.
    std::erase_if(bigDynamicColliders,
                  [this](const Ref<Collider>& collider) { return !collider || !StillInDoorway(*collider); });
    return bigDynamicColliders.empty();
}

void DoorOpenerOnlyPlayer::TurnSoundOn() {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (!interactions) return;
    PointSoundManager::Instance()->PlaySoundAtPoint(interactions->GetPlayerPosition(), TypeOfSound::OpenDoorSound);
}

void DoorOpenerOnlyPlayer::OnVolumeEnter(Collider& other) {
    if (IsDebug) Log::Info("Enter");
    if (LayerIsBigDynamic(other.Object().Layer()) &&
        std::ranges::find(bigDynamicColliders, Ref(other)) == bigDynamicColliders.end())
        bigDynamicColliders.push_back(other);
    if (!CheckPlayerCollider(other)) return;
    playerInDoorway = other;
    playerInside = true;
    if (CanOpen()) OpenDoor();
}

void DoorOpenerOnlyPlayer::OnVolumeExit(Collider& other) {
    if (IsDebug) Log::Info("Exit");
    // Forgotten before the player is dealt with, because PlayerLeft closes the door only if the
    // list is empty.
    if (LayerIsBigDynamic(other.Object().Layer())) std::erase(bigDynamicColliders, Ref(other));
    if (CheckPlayerCollider(other)) PlayerLeft();
}

void DoorOpenerOnlyPlayer::OnLateFrame() {
    DoorAnimator::OnLateFrame();
    // When playerInside is set but playerInDoorway is empty, the collider itself has gone, which
    // counts as leaving.
    if (!playerInside) return;
    // One that is switched off for a while (a fall) may come back where it was; only one that stands elsewhere left.
    if (!playerInDoorway || (playerInDoorway->IsLive() && !StillInDoorway(*playerInDoorway))) PlayerLeft();
}

void DoorOpenerOnlyPlayer::PlayerLeft() {
    playerInDoorway = {};
    playerInside = false;
    if (CanClose()) CloseDoor();
}

void DoorOpenerAnimatablePlayer::OnCreated() {
    // This override replaces DoorAnimator's OnCreated, so it has to set the parameter ids itself;
    // Move would otherwise use ids that were never assigned.
    GenerateHash();
    OnDoorOpen.Subscribe(this, &DoorOpenerAnimatablePlayer::OpenHanlder);
}

void DoorOpenerAnimatablePlayer::OnDestroyed() {
    OnDoorOpen.Unsubscribe(this, &DoorOpenerAnimatablePlayer::OpenHanlder);
}

bool DoorOpenerAnimatablePlayer::CanEnterAnimate() {
    const Ref<Player> player = PlayerManager::CurrentPlayer();
    return player && player->IsEnabled();
}

void DoorOpenerAnimatablePlayer::OpenHanlder() {
    if (!m_EnterCutsceneManager || !CanEnterAnimate()) return;
    // Either callback leads to the same handler, and the call is virtual, so a RoomAnimatableDoor
    // runs its own version and enters the room.
    m_EnterCutsceneManager->Init({this, &DoorOpenerAnimatablePlayer::EnterHandler},
                                 {this, &DoorOpenerAnimatablePlayer::EnterHandler});
}

void DoorOpenerAnimatablePlayer::PlayerExit() {
    if (!m_ExitCutsceneManager) return;
    m_ExitCutsceneManager->Init({this, &DoorOpenerAnimatablePlayer::ExitHandler},
                                {this, &DoorOpenerAnimatablePlayer::ExitHandler});
}

bool RoomAnimatableDoor::CanOpen() {
    // By default a room refuses entry while it is current, so its door does not open for a player
    // who is already inside.
    return DoorOpenerAnimatablePlayer::CanOpen() && m_closedRoom->CanEnter();
}

void RoomAnimatableDoor::EnterHandler() {
    DoorOpenerAnimatablePlayer::EnterHandler();
    m_closedRoom->Enter();
}

void RoomAnimatableDoor::ExitHandler() {
    // Listeners of OnExitEvent run first, before the room is told to exit.
    DoorOpenerAnimatablePlayer::ExitHandler();
    m_closedRoom->Exit();
}

}
