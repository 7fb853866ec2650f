#pragma once

#include "engine/ui/DevGui.h"
#include "engine/ui/touch/Pointer.h"
#include "game/Game.h"

namespace Engine {
class Label;
}

// Tools for trying out the interface and the catalogue. The game's own code calls none of them; the development build
// places them.
namespace Game {

/// Sends a line to the message log every second while it works, and spins two interface objects every frame.
class TestUI : public Component {
public:
    static constexpr float TurnPerFrame = 15;        ///< Degrees of `UIObject` about its z axis.
    static constexpr float CanvasTurnPerFrame = 10;  ///< Degrees of `UIObjectOnCanvas`.

    Ref<SceneObject> UIObject;
    Ref<SceneObject> UIObjectOnCanvas;

    void Work() { work = !work; }
    void Rotate() { rotate = !rotate; }
    void RotateCanvas() { rotateCanvas = !rotateCanvas; }

protected:
    void OnFrame() override;

private:
    static constexpr float LinePeriod = 1;  ///< Seconds of game time between two lines.

    float timer = 0;
    bool work = false;
    bool rotate = false;
    bool rotateCanvas = false;
};

/// Four developer windows in three skins, showing every kind of immediate-mode control: a general sampler in the
/// orange and the retro skin, a settings sampler and a scrolled list in the metal skin. They can be dragged about.
class SkinTest : public DevOverlay {
public:
    DevSkin thisOrangeGUISkin;
    DevSkin thisMetalGUISkin;
    DevSkin thisAmigaGUISkin;  ///< The retro one.

    void OnDevGui() override;
    // What the controls hold, shared by the windows.
    float SliderValue() const { return hSliderValue; }
    float ScrollValue() const { return hScrollbarValue; }

private:
    static constexpr int ListRows = 20;

    void Sampler();
    void SettingsSampler();
    void ListWindow();

    std::string textFieldString = "Im a textfield";
    std::string textAreaString;
    bool toggleValue = false;
    float hSliderValue = 0.5f;
    float hScrollbarValue = 0.5f;
    bool softShadows = false;
    bool particleEffects = false;
    bool enemyShadows = false;
    bool objectGlow = false;
    bool listItem = false;  ///< One toggle for every row of the list.
};

/// Lists the catalogue's items in the log, or empties the catalogue.
class TestItemSystem : public Component {
public:
    void ShowAllItems();
    /// Leaves the shop and everything else that looks items up with nothing to find, until the scene is loaded again.
    void ClearAllItems();
};

/// Shows one of its objects at a time, and the shown one's name in its label; a button moves on to the next.
class CameraSwitch : public Component {
public:
    std::vector<Ref<SceneObject>> objects;
    Ref<Label> text;

    /// The next object, after the last the first.
    void NextCamera();
    int Current() const { return currentActiveObject; }

protected:
    void OnActivated() override;

private:
    void ShowName();

    int currentActiveObject = 0;
};

/// A click on its interface object loads the scene that is running afresh, in the background.
class LevelReset : public Component, public IClickHandler {
public:
    void OnPointerClick(const PointerEvent& pointer) override;
};

}
