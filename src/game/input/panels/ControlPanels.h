/*
 * Declares the panels for characters and vehicles, built from two reusable behaviours: AimingPanel
 * switches the move and look widgets, and BoardingPanel delays the get-out button. A panel that
 * needs both stacks the first on the second, so one OnOpen or OnClose call runs through the whole
 * chain. The tank, helicopter and mech panels also keep a static handle to themselves, set on
 * listing or on creation, whichever comes first.
 */
#pragma once

#include "game/input/panels/ControlPanel.h"

namespace Engine {
class Image;
}

namespace Game {

class ControlButtonManager;
class JoyPad;
class Joystick;
class TouchPad;

/// The widgets with which one moves, looks and aims.
struct AimingControls {
    Ref<JoyPad> AimJoystick;  ///< Enabled only by the fire button.
    Ref<TouchPad> RotatePad;
    Ref<Joystick> MoveJoystick;

    void EnableWidgets(bool open) const;
};

// Takes its base as a parameter so that the same widget switching can sit on a plain panel, a
// sub-panel or a boarding panel. An override in a derived class must call this one, or the widgets
// keep their state.
template <class Panel>
class AimingPanel : public Panel, public AimingControls {
public:
    void OnOpen() override {
        EnableWidgets(true);
        Panel::OnOpen();
    }

    void OnClose() override {
        EnableWidgets(false);
        Panel::OnClose();
    }
};

class CharacterControlPanel : public AimingPanel<ControlPanel> {};
class CharacterFlyControlPanel : public AimingPanel<ControlPanel> {};
// Being a SubPanel keeps it out of the manager's map, so it cannot clash there with a panel of the
// same type.
class SubCharacterPanel : public AimingPanel<SubPanel> {};

class CarControlPanel : public ControlPanel {
public:
    void OnOpen() override { EnableSticks(true); }
    void OnClose() override { EnableSticks(false); }

private:
    void EnableSticks(bool open) const;
};

/// A vehicle's panel that offers the way out only once the hero is in.
class BoardingPanel : public ControlPanel {
public:
    Ref<SceneObject> GetOutButton;
    // At 0 the button is still shown through the timer rather than directly by OnOpen.
    float GetInAnimationLength = 0;  ///< Seconds.

    void OnOpen() override;
    void OnClose() override;

private:
    void DefferedGetOutButtonActivate() { GetOutButton->SetActive(true); }
};

class BikeControlPanel : public BoardingPanel {
public:
    std::vector<Ref<Joystick>> Joysticks;
    Ref<ControlButtonManager> ButtonManager;

    void OnOpen() override;
    void OnClose() override;

private:
    void EnableWidgets(bool open) const;
};

// Inherits the sticks, the pedals and the delayed get-out button unchanged.
class TankControlPanel : public BikeControlPanel {
public:
    Ref<Image> ReloadIndicator;

    /// None until the controls have been set up.
    static Ref<TankControlPanel> Instance() { return instance; }

    void OnListed() override { instance = this; }

protected:
    void OnCreated() override { instance = this; }

private:
    static inline Ref<TankControlPanel> instance;
};

class HelicopterControlPanel : public AimingPanel<BoardingPanel> {
public:
    Ref<Image> ReloadIndicator;

    HelicopterControlPanel() { GetInAnimationLength = 5; }

    // Fails before the panel has been listed or created, unlike the tank's, which then returns
    // none.
    static Ref<HelicopterControlPanel> Instance() {
        return instance.OrFail("HelicopterControlPanel is not initialized");
    }

    /// Also hides the get-out button.
    void SetComponentActiveStatus(bool status) const;
    void OnListed() override { instance = this; }

protected:
    void OnCreated() override { instance = this; }

private:
    static inline Ref<HelicopterControlPanel> instance;
};

class MechControlPanel : public AimingPanel<BoardingPanel> {
public:
    Ref<Image> ReloadIndicator;
    Ref<SceneObject> RotateLeft;
    Ref<SceneObject> RotateRight;

    static Ref<MechControlPanel> Instance() { return instance.OrFail("MechControlPanel is not initialized"); }

    // Opening the panel does not show these buttons. They appear on this call and stay until the
    // panel closes.
    void EnableToSideRotationButtons() const { ShowRotationButtons(true); }
    void OnClose() override;
    void OnListed() override { instance = this; }

protected:
    void OnCreated() override { instance = this; }

private:
    static inline Ref<MechControlPanel> instance;

    void ShowRotationButtons(bool shown) const;
};

}
