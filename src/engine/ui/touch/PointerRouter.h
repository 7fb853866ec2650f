#pragma once

#include <map>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/ui/touch/Pointer.h"

namespace Engine {

/// Follows each finger from the widget that it pressed until it is lifted.
class PointerRouter : public Tracked {
public:
    PointerRouter();

private:
    struct Gesture {
        PointerEvent Pointer;
        Ref<SceneObject> Pressed;
        Ref<SceneObject> Dragged;
        std::vector<Ref<IPressHandler>> Holders;  ///< Get their up even if they are hidden by then.
        bool Dragging = false;
        bool Inside = true;
    };

    void OnTouch(TouchPhase phase, const Touch& touch);
    void OnWheel(float notches);
    void Press(const Touch& touch);
    static void Move(Gesture& gesture);
    static void Lift(Gesture& gesture, bool mayClick);
    static void LetGo(Gesture& gesture);

    std::map<int, std::shared_ptr<Gesture>> gestures;
};

}
