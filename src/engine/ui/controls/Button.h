#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/ui/touch/Pointer.h"

namespace Engine {

/// A widget that answers to touch. All that is drawn in it darkens while it is held and pales while it is off.
class Control : public Component, public IPressHandler {
public:
    bool Interactable = true;  ///< A control that is not still swallows touches.

    /// Also takes the groups above it into account.
    bool IsInteractable() const;
    bool IsHeld() const { return fingers > 0; }
    /// What its picture is multiplied by.
    virtual Color Shade() const;

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;

protected:
    void OnDeactivated() override { fingers = 0; }

private:
    int fingers = 0;
};

class Button : public Control, public IClickHandler {
public:
    Event<> Clicked;  ///< Raising it from code acts as a tap, whatever the button's state.

    /// A tap from code: nothing happens unless the button is shown and interactable.
    void Click();

    void OnPointerClick(const PointerEvent&) override { Click(); }
};

class Toggle : public Control, public IClickHandler {
public:
    Ref<SceneObject> OnLook;   ///< Shown while it is on.
    Ref<SceneObject> OffLook;  ///< Optional.
    Event<bool> Changed;       ///< By the player only.

    bool IsOn() const { return on; }
    void SetOn(bool value);

    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnCreated() override { SetOn(on); }

private:
    bool on = false;
};

}
