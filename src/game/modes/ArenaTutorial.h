#pragma once

#include <optional>

#include "engine/platform/Settings.h"
#include "engine/scene/Event.h"
#include "game/Game.h"

namespace Engine {
class Button;
}

namespace Game {

class RoulettePanel;

/// The guided first visit to the arena: pointing fingers lead the player to the training mode, through its fight, to a
/// free spin of the prize wheel and back out, while the buttons that would lead astray are switched off. The state is
/// static, so that the quest that starts the visit and the rules of the fight can move it on; the component on the
/// arena interface shows it.
class ArenaTutorial : public Component {
public:
    enum class TutorialState { None, ClickTutorial, WinArena, RoulettleClick, End };

    static constexpr std::string_view CompletedKey = "ArenaTutorial";
    static constexpr std::string_view StateKey = CompletedKey;

    Ref<SceneObject> m_FingerToTutorial;
    Ref<SceneObject> m_FingerToRestart;
    Ref<SceneObject> m_FingerToBackInMenu;
    Ref<SceneObject> m_FingerToBackInGame;
    Ref<SceneObject> m_FingerToRoulette;
    Ref<SceneObject> m_FingerToBackRoulette;
    Ref<Button> m_EnterStartButton;
    Ref<Button> m_EnterBackButton;
    Ref<Button> m_EnterTutorialButton;
    Ref<Button> m_ResultBackButton;
    Ref<Button> m_ResultRestartButton;
    Ref<Button> m_RouletteBackButton;
    Ref<RoulettePanel> roulettePanel;

    /// Raised with each new state.
    static inline PerRun<Event<TutorialState>> OnChangeState;

    static TutorialState State() { return *m_State; }
    /// A state that differs from the present one is kept, announced and shown.
    static void State(TutorialState state);

    /// Set once the tutorial has been finished; kept as an int.
    static bool IsCompleted();
    static void IsCompleted(bool value);
    static void ClearAll() { Settings::Delete(CompletedKey); }

    /// The prize wheel was spun: its back button now ends the tutorial.
    static void SpinHandler();
    static void ClickRouletteBack();

    static Ref<ArenaTutorial> Instance() { return *instance; }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void Present(TutorialState state);
    void ShowFingers(bool shown, std::initializer_list<Ref<SceneObject>> fingers);
    static void Interactable(bool value, std::initializer_list<Ref<Button>> buttons);
    void ListenToTheRouletteBack(bool listen);
    void ListenToTheSpin(bool listen);
    /// The free spin of an unfinished tutorial goes again, never below 0 chips.
    static void TakeBackTheFreeSpin();

    static inline PerRun<TutorialState> m_State{TutorialState::None};
    static inline PerRun<std::optional<bool>> m_ArenaIsCompited;
    static inline PerRun<bool> RouletteWas{false};
    static inline PerRun<bool> SpinWasGiven{false};  ///< A free spin is out and the tutorial not finished.
    static inline PerRun<Ref<ArenaTutorial>> instance;
};

constexpr std::string_view StoredTypeOf(ArenaTutorial::TutorialState) {
    return "Varnok.GameModes.ArenaTutorial+TutorialState";
}

}
