#pragma once

#include "engine/ui/touch/Pointer.h"
#include "game/Game.h"

namespace Engine {
class ButtonHandler;
}

namespace Game {

class JoyPad;
class TouchPad;

/// The fire button. While it is held, its finger turns the view in place of the look pad.
class LookControlsSwitcher : public Component, public IPressHandler {
public:
    Ref<Game::TouchPad> TouchPad;
    Ref<Game::JoyPad> JoyPad;
    Ref<Engine::ButtonHandler> ButtonHandler;
    std::vector<std::string> InputButtons{"Aim", "Fire"};

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent&) override { Release(); }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override { Release(); }
    void OnAppFocus(bool) override { Release(); }

private:
    void Release();
};

}
