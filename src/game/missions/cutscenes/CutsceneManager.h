#pragma once

#include "game/missions/cutscenes/Cutscene.h"

namespace Game {

class Player;

/// Plays a cutscene as a row of frames. A frame ends when all its parts have ended, or when its main action has;
/// a frame that outlasts its time limit aborts the whole cutscene, and so does the player's death.
class CutsceneManager : public Component {
public:
    using Callback = Engine::Callback<>;

    struct Frame {
        std::string Name;
        std::vector<Ref<Cutscene>> Scenes;  ///< Run together.
        float Time = 10;                    ///< Seconds before the cutscene is aborted.
        bool EndMainAction = false;         ///< The frame ends as soon as a main action does.
    };

    std::vector<Frame> Scenes;

    /// Starts from the first frame, also when running. `cb` follows the last frame; `forcedCallback` an abort.
    void Init(Callback cb, Callback forcedCallback);
    /// Called by a part that has ended.
    void CheckFrame(Cutscene& scene);
    void StopFrame();
    void StopScene();
    /// Aborts.
    void StopAllFrame();

    bool Inited() const { return init; }
    int CurrentIndex() const { return sceneIndex; }
    /// The next frame, if any.
    const Frame* NextFrame() const;

protected:
    void OnFrame() override;
    void OnDestroyed() override { ListenToDeath(false); }

private:
    void StartMove();
    void ListenToDeath(bool on);
    void OnPlayerDied(float) { StopAllFrame(); }

    Callback callback;
    Callback fCallback;
    int sceneIndex = 0;
    bool init = false;
    Ref<Game::Player> player;
    float timer = 0;
};

}
