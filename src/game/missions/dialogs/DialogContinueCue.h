#pragma once

#include "game/Game.h"

namespace Engine {
class Graphic;
}

namespace Game {

class DialogManager;

/// Dims the dialog's advance button while a line types out and lights it, beating gently, once the line stands
/// whole. So a press that only completes the typing is seen to have done something, and the next one is asked for.
class DialogContinueCue : public Component {
public:
    Ref<DialogManager> Dialogs;
    Ref<Graphic> Icon;
    float TypingAlpha = 0.35f;    ///< Of the icon's own alpha.
    float BeatScale = 0.1f;       ///< Growth of the icon at the top of a beat, as a share of its size.
    float BeatsPerSecond = 1.5f;  ///< In real time, since the world stands still.

protected:
    void OnStarted() override;
    void OnLateFrame() override;

private:
    float fullAlpha = 1;
};

}
