#pragma once

#include "engine/animation/graphs/ParameterId.h"
#include "game/Game.h"

namespace Engine {
class Animator;
}

namespace Game {

class CutsceneManager;
class ClosedRoom;

/// A door moved by its animator's bools "Open" and "Close". Its clips set the two flags when a movement ends.
class DoorAnimator : public Component {
public:
    enum class DoorState { Opening, FullOpen, Closing, FullClose, Stopped };

    // Set by the clips alone.
    bool m_IsFullOpen = false;
    bool m_IsFullClose = false;

    Event<> OnDoorOpen;
    Event<> OnDoorClose;

    bool IsFullOpen() const { return m_IsFullOpen; }
    bool IsFullClose() const { return m_IsFullClose; }
    DoorState State() const { return m_State; }
    void SetState(DoorState state) { m_State = state; }
    Ref<Animator> MyAnimator();

    /// For clip events and interface controls.
    void Open();
    void Close();
    void GenerateHash();

    virtual bool CanOpen() { return m_State != DoorState::FullOpen; }
    virtual bool CanClose() { return m_State != DoorState::FullClose; }
    virtual void OpenDoor();
    virtual void CloseDoor();

protected:
    void OnLateFrame() override;
    void OnCreated() override { GenerateHash(); }

    DoorState m_State = DoorState::Stopped;
    ParameterId OpenDoorHash;
    ParameterId CloseDoorHash;

private:
    void Move(bool open);

    Ref<Animator> m_Animator;
};

/// Opens when the player walks into its volume and closes when the player leaves, unless a car stands in it.
class DoorOpenerOnlyPlayer : public DoorAnimator {
public:
    bool IsDebug = false;
    std::vector<Ref<Collider>> bigDynamicColliders;  ///< Cars and other large bodies in the doorway.

    /// Whether the collider's own object is the player's body, whichever body that is now.
    virtual bool CheckPlayerCollider(const Collider& collider);
    /// First forgets whatever has gone from the doorway without being seen to leave.
    bool CheckCarsLack();
    bool LayerIsBigDynamic(int layerNumber) const;
    /// Clip event.
    void TurnSoundOn();

    bool CanOpen() override { return DoorAnimator::CanOpen() && CheckCarsLack(); }
    bool CanClose() override { return DoorAnimator::CanClose() && CheckCarsLack(); }

protected:
    void OnVolumeEnter(Collider& other) override;
    void OnVolumeExit(Collider& other) override;
    void OnLateFrame() override;

private:
    bool StillInDoorway(const Collider& collider) const;
    void PlayerLeft();

    /// The player's collider while it stands in the doorway. A teleport switches it off and on, which ends its
    /// pair without an exit, so the door looks each frame whether the player is still there.
    Ref<Collider> playerInDoorway;
    bool playerInside = false;
};

class IPlayerExit {
public:
    virtual ~IPlayerExit() = default;
    virtual void PlayerExit() = 0;
};

/// A player's door that plays a cutscene once it stands open, and another when the player asks to leave.
class DoorOpenerAnimatablePlayer : public DoorOpenerOnlyPlayer, public IPlayerExit {
public:
    Ref<CutsceneManager> m_EnterCutsceneManager;
    Ref<CutsceneManager> m_ExitCutsceneManager;
    Event<> OnEnterEvent;
    Event<> OnExitEvent;

    /// For an interface control.
    void PlayerExit() override;
    virtual bool CanEnterAnimate();
    virtual bool CanExitAnimate() { return true; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

    virtual void OpenHanlder();
    virtual void EnterHandler() { OnEnterEvent(); }
    virtual void ExitHandler() { OnExitEvent(); }
};

/// The way into a closed room: entering and leaving through it make the room current and not.
class RoomAnimatableDoor : public DoorOpenerAnimatablePlayer {
public:
    Ref<ClosedRoom> m_closedRoom;

    bool CanOpen() override;

protected:
    void EnterHandler() override;
    void ExitHandler() override;
};

}
