/*
 * Moves the guided arena visit from state to state and makes the fingers and buttons match each
 * one. Every change goes through the static setter, which keeps and announces the state and lets
 * the living component present it. The wheel's spin and its back button are listened to only from
 * the roulette step on, and together they lead to the end state. That state records completion and
 * passes straight on to none, whose branch undoes what the other states set up.
 */
#include "game/modes/ArenaTutorial.h"

#include "engine/ui/controls/Button.h"
#include "game/modes/roulette/RouletteController.h"
#include "game/modes/roulette/RoulettePanel.h"

namespace Game {

void ArenaTutorial::State(TutorialState state) {
    if (state == *m_State) return;
    m_State = state;
    (*OnChangeState)(state);
    // A listener may have moved the state on meanwhile.
    if (const Ref<ArenaTutorial> tutorial = Instance()) tutorial->Present(*m_State);
}

bool ArenaTutorial::IsCompleted() {
    // The setting is read until an answer is cached; a missing key or a stored 0 counts as not
    // completed.
    if (!*m_ArenaIsCompited) m_ArenaIsCompited = Settings::Has(CompletedKey) && Settings::GetInt(CompletedKey) > 0;
    return **m_ArenaIsCompited;
}

void ArenaTutorial::IsCompleted(bool value) {
    m_ArenaIsCompited = value;
    Settings::SetInt(CompletedKey, value ? 1 : 0);
}

void ArenaTutorial::OnCreated() {
    // A second component removes itself before claiming the instance, so its own destruction
    // leaves the first one's state alone.
    if (Instance()) {
        Object().DestroyNow();
        return;
    }
    instance = this;
}

void ArenaTutorial::OnStarted() {
    // The flag is static and can outlast a component, so a spin still out from an earlier visit is
    // withdrawn first.
    TakeBackTheFreeSpin();
}

void ArenaTutorial::OnDestroyed() {
    if (Instance() != this) return;
    // This must come before the instance is cleared, because the setter presents through it;
    // otherwise the buttons would stay off and the free spin would stay out.
    State(TutorialState::None);
    instance = nullptr;
}

void ArenaTutorial::ShowFingers(bool shown, std::initializer_list<Ref<SceneObject>> fingers) {
    for (const Ref<SceneObject>& finger : fingers) {
        if (finger) finger->SetActive(shown);
    }
}

void ArenaTutorial::Interactable(bool value, std::initializer_list<Ref<Button>> buttons) {
    for (const Ref<Button>& button : buttons) {
        if (button) button->Interactable = value;
    }
}

void ArenaTutorial::ListenToTheRouletteBack(bool listen) {
    if (!m_RouletteBackButton) return;
    // Dropping the old subscription first leaves one handler at most, however often listening is
    // switched on.
    m_RouletteBackButton->Clicked.UnsubscribeAll(this);
    if (listen) m_RouletteBackButton->Clicked.Subscribe(this, [] { ClickRouletteBack(); });
}

void ArenaTutorial::ListenToTheSpin(bool listen) {
    if (!roulettePanel) return;
    roulettePanel->OnSpin.UnsubscribeAll(this);
    if (listen) roulettePanel->OnSpin.Subscribe(this, [] { SpinHandler(); });
}

void ArenaTutorial::TakeBackTheFreeSpin() {
    const Ref<SurvivalRouletteController> store = SurvivalRouletteController::Instance();
    if (!*SpinWasGiven || !store || store->Spins() < 1) return;
    store->Spins(store->Spins() - 1);
    SpinWasGiven = false;
}

void ArenaTutorial::Present(TutorialState state) {
    switch (state) {
        case TutorialState::ClickTutorial:
            ShowFingers(true, {m_FingerToTutorial});
            if (m_EnterTutorialButton) m_EnterTutorialButton->Object().SetActive(true);
            Interactable(false, {m_EnterStartButton, m_EnterBackButton});
            return;
        case TutorialState::WinArena:
            ShowFingers(true, {m_FingerToRestart});
            Interactable(false, {m_ResultBackButton});
            return;
        case TutorialState::RoulettleClick:
            // The player's 2 chips become 3 here. Without a controller the flag stays unset, so
            // nothing is taken back later.
            if (const Ref<SurvivalRouletteController> store = SurvivalRouletteController::Instance()) {
                store->Spins(store->Spins() + 1);
                SpinWasGiven = true;
            }
            ShowFingers(false, {m_FingerToTutorial, m_FingerToRestart});
            ShowFingers(true, {m_FingerToBackInMenu, m_FingerToBackInGame, m_FingerToRoulette});
            Interactable(false, {m_ResultRestartButton});
            Interactable(true, {m_ResultBackButton});
            Interactable(false, {m_EnterTutorialButton});
            Interactable(true, {m_EnterBackButton});
            // The wheel can't be left until the spin handler switches this button on again.
            Interactable(false, {m_RouletteBackButton});
            ListenToTheSpin(true);
            ListenToTheRouletteBack(true);
            return;
        case TutorialState::End:
            IsCompleted(true);
            // The flag must be cleared before moving to none, whose branch would otherwise take a
            // chip for a finished tutorial.
            SpinWasGiven = false;
            State(TutorialState::None);
            return;
        case TutorialState::None: break;
    }
    // Only none gets here. It resets everything whatever state came before, so the visit can be
    // broken off at any step.
    ShowFingers(false, {m_FingerToTutorial, m_FingerToRestart, m_FingerToBackInMenu, m_FingerToBackInGame,
                        m_FingerToRoulette, m_FingerToBackRoulette});
    if (m_EnterTutorialButton) m_EnterTutorialButton->Object().SetActive(false);
    Interactable(true, {m_EnterStartButton, m_EnterBackButton, m_EnterTutorialButton, m_ResultRestartButton,
                        m_ResultBackButton, m_RouletteBackButton});
    TakeBackTheFreeSpin();
    ListenToTheSpin(false);
    ListenToTheRouletteBack(false);
    RouletteWas = false;
}

void ArenaTutorial::SpinHandler() {
    const Ref<ArenaTutorial> tutorial = Instance();
    if (tutorial) {
        Interactable(true, {tutorial->m_RouletteBackButton});
        tutorial->ListenToTheSpin(false);
        tutorial->ShowFingers(true, {tutorial->m_FingerToBackRoulette});
    }
    // Spent: leaving now must not take one of the player's own chips in its place.
    SpinWasGiven = false;
    RouletteWas = true;
}

void ArenaTutorial::ClickRouletteBack() {
    // A click before the spin is ignored, so the tutorial can't end with the free spin unused.
    if (!*RouletteWas) return;
    State(TutorialState::End);
    if (const Ref<ArenaTutorial> tutorial = Instance()) tutorial->ListenToTheRouletteBack(false);
    RouletteWas = false;
}

}
