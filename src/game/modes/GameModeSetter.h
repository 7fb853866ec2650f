#pragma once

#include "game/Game.h"
#include "game/modes/GameMode.h"

namespace Game {

/// Something that an interface control calls to choose the mode to play.
class GameModeSetter : public Component {
public:
    virtual void SetGameMod() = 0;
};

/// Puts one fixed mode into a changeable getter, which announces it to the mode manager listening there.
class SingleGameModeSetter : public GameModeSetter {
public:
    Ref<VariableGameModeGetter> m_ModeGetter;
    GameModePtr m_SettableGameMode;

    void SetGameMod() override {
        if (m_ModeGetter) m_ModeGetter->SetGameMode(m_SettableGameMode);
    }
};

}
