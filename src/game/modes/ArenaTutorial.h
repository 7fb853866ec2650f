#pragma once

#include "engine/platform/Settings.h"
#include "engine/scene/Event.h"
#include "engine/scene/World.h"

namespace Game {

/// The guided first visit to the arena.
class ArenaTutorial {
public:
    enum class TutorialState { None, ClickTutorial, WinArena, RoulettleClick, End };

    static constexpr std::string_view StateKey = "ArenaTutorial";

    /// Raised with each new state.
    static inline Engine::PerRun<Engine::Event<TutorialState>> OnChangeState;

    static TutorialState State() { return *m_State; }
    /// A state that differs from the present one is kept and announced.
    static void State(TutorialState state) {
        if (state == *m_State) return;
        m_State = state;
        (*OnChangeState)(state);
    }

    static void ClearAll() { Engine::Settings::Delete(StateKey); }

private:
    static inline Engine::PerRun<TutorialState> m_State{TutorialState::None};
};

constexpr std::string_view StoredTypeOf(ArenaTutorial::TutorialState) {
    return "Varnok.GameModes.ArenaTutorial+TutorialState";
}

}
