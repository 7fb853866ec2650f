#pragma once

#include "game/Game.h"

namespace Game {

class CutsceneManager;

/// One part of a cutscene frame. The frame's parts run side by side; each reports its end to the manager.
class Cutscene : public Component {
public:
    std::string Name;           ///< For designers.
    bool IsMainAction = false;  ///< Its end may end the frame early.
    bool IsPlaying = false;

    virtual void Init(CutsceneManager& manager) { mainManager = manager; }
    virtual void StartScene() { IsPlaying = true; }
    /// With `isCheck`, the manager looks whether the frame is over.
    virtual void EndScene(bool isCheck);

protected:
    Ref<CutsceneManager> mainManager;
};

}
