#pragma once

#include "engine/render/Assets.h"
#include "game/Game.h"

namespace Game {

class Qwest;

/// One line of the pause menu's quest list: mark the quest, or give it up.
class QwestUIRecord : public Component {
public:
    Ref<Game::Qwest> Qwest;  ///< None while the line shows no quest.

    void RecordClick();
    void CancelQwest();
};

/// The pause menu's list of running quests. Record 0 says that none runs.
class QwestPanelManager : public Component {
public:
    SpritePtr markSprite;     ///< The background of the marked quest's line.
    SpritePtr defaultSprite;  ///< Of the others.
    std::vector<Ref<QwestUIRecord>> Records;

    void OnPanelOpen() { ReloadRecords(); }
    void ReloadRecords();
    void ReviewRecords();

protected:
    void OnActivated() override { OnPanelOpen(); }
};

/// The setting of the on-screen quest arrow.
class QwestArrowToggle : public Component {
public:
    void Toggle(bool isChecked);

protected:
    void OnCreated() override;
};

}
