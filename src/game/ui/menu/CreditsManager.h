#pragma once

#include "game/Game.h"

namespace Engine {
class Label;
class Widget;
}

namespace Game {

/// Rolls the credits and the list of music upward, fading as they go, over and over.
class CreditsManager : public Component {
public:
    static constexpr float WaitTimeAfterFinishedLines = 3;

    std::vector<std::string> CreditsLines;
    float ScrollSpeed = 1;  ///< Pixels a frame.
    Template TextSample;    ///< A label; its height is the distance between lines.
    Ref<Widget> StartTextPosition;
    Ref<Widget> EndTextPosition;  ///< Where a line has faded.
    Ref<SceneObject> CreditsPanel;
    Template RadioManagerPrefub;  ///< Optional.

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;

private:
    struct Line {
        Ref<Label> Text;
        float Born = 0;
    };

    void AppendMusicList();
    bool HasRoomForLine() const;
    void CreateNextLine();
    void MoveLines();

    float textLifeTime = 0;
    Ref<Widget> lastInitedText;
    std::size_t currentLineIndex = 0;
    float waitTimer = 0;
    std::vector<Line> initedTexts;
};

}
