/*
 * Runs the current mode's interpreters through their steps and keeps a static facade in front of
 * whichever manager the scene has. The component registers itself when created and withdraws when
 * destroyed. Requests go down from the facade to the manager, while the manager's events come back
 * up through forwarders and are raised again for the facade's listeners. The facade keeps its own
 * copy of activation and mode, which carries them from one manager to the next.
 */
#include "game/modes/GameModeManager.h"

#include <algorithm>

namespace Game {

namespace {

bool Holds(const std::vector<RuleInterpreterPtr>& set, const RuleInterpreterPtr& interpreter) {
    return std::ranges::find(set, interpreter) != set.end();
}

}

void GameModeManager::CurrentMod(GameModePtr value) {
    if (value == m_CurrentGameMode) return;
    // While inactive no interpreter is running, so only the list is swapped. When active, going
    // from A, B to B, C begins C, then ends A, and B runs on undisturbed.
    const std::vector<RuleInterpreterPtr> old = m_activated ? interpreters : std::vector<RuleInterpreterPtr>{};
    interpreters = InterpreterSet(value.get());
    if (m_activated) {
        const std::vector<RuleInterpreterPtr> beginning = interpreters;
        for (const RuleInterpreterPtr& interpreter : beginning) {
            if (!Holds(old, interpreter)) interpreter->RuleBegin();
        }
        for (const RuleInterpreterPtr& interpreter : old) {
            if (!Holds(beginning, interpreter)) interpreter->RuleEnd();
        }
    }
    // Set only after the handover, so an interpreter that asks for the mode while beginning or
    // ending still gets the old one.
    m_CurrentGameMode = value;
    changeGameMode(std::move(value));
}

void GameModeManager::Activate() {
    if (m_activated) return;
    // Set before the walk, so a nested call returns at once and a mode change made by a beginning
    // rule is handed over as an active one.
    m_activated = true;
    // A rule may change the mode from inside its step, so the walk keeps its own list.
    for (const RuleInterpreterPtr& interpreter : std::vector(interpreters)) interpreter->RuleBegin();
    activate();
}

void GameModeManager::Deactivate() {
    if (!m_activated) return;
    // Cleared before the walk, so a rule that changes the mode while ending begins no new
    // interpreters.
    m_activated = false;
    for (const RuleInterpreterPtr& interpreter : std::vector(interpreters)) interpreter->RuleEnd();
    deactivate();
}

void GameModeManager::Restart() {
    if (m_activated) {
        for (const RuleInterpreterPtr& interpreter : std::vector(interpreters)) interpreter->RuleRestart();
    } else {
        Activate();
    }
    restart();
}

void GameModeManager::Final() {
    if (m_activated) final();
}

void GameModeManager::OnCreated() {
    // Registering may activate this manager at once, while its interpreter list is still empty.
    // The mode taken over below then begins its rules as a change on an active manager.
    Manager::Include(this);
    if (!m_VariableGameMode) return;
    m_VariableGameMode->ChangeGameMode.Subscribe(this, &GameModeManager::ChangeGameMOde);
    CurrentMod(m_VariableGameMode->GetGameMode());
}

void GameModeManager::OnFrame() {
    if (!m_activated || !m_CurrentGameMode) return;
    for (const RuleInterpreterPtr& interpreter : std::vector(interpreters)) interpreter->RuleProcess();
}

void GameModeManager::OnDestroyed() {
    // Ending the rules while still registered lets the facade forward the event and forget the
    // activation; in the reverse order it would start the next manager by itself.
    Deactivate();
    Manager::Exclude(this);
}

void Manager::Detach(IGameModeManager& manager) {
    // All forwarders share the facade as receiver, so one call per event removes them.
    Facade& state = State();
    manager.OnActivate().UnsubscribeAll(&state);
    manager.OnDeactivate().UnsubscribeAll(&state);
    manager.OnRestart().UnsubscribeAll(&state);
    manager.OnFinal().UnsubscribeAll(&state);
    manager.OnChangeGameMode().UnsubscribeAll(&state);
}

void Manager::Include(IGameModeManager* manager) {
    Facade& state = State();
    IGameModeManager* previous = Current();
    if (previous) {
        Detach(*previous);
        state.m_activated = previous->IsActivated();
        state.m_currentGameMode = previous->CurrentMod();
    }
    state.m_currentManager = manager;
    if (!manager) return;

    auto forwardActivate = [&state] {
        state.m_activated = true;
        state.OnActivate();
    };
    // With no previous manager, the remembered activation has yet to be announced, so the
    // forwarder is attached before activating.
    if (!previous) {
        manager->OnActivate().Subscribe(&state, forwardActivate);
        if (state.m_activated) manager->Activate();
    } else {
        // The previous manager's activation was announced already.
        if (state.m_activated) manager->Activate();
        manager->OnActivate().Subscribe(&state, forwardActivate);
    }
    // The forwarders keep the facade's copy in step, so it is already right when the manager goes.
    manager->OnChangeGameMode().Subscribe(&state, [&state](GameModePtr mode) {
        state.m_currentGameMode = mode;
        state.OnChangeGameMode(std::move(mode));
    });
    manager->OnDeactivate().Subscribe(&state, [&state] {
        state.m_activated = false;
        state.OnDeactivate();
    });
    manager->OnRestart().Subscribe(&state, [&state] { state.OnRestart(); });
    manager->OnFinal().Subscribe(&state, [&state] { state.OnFinal(); });

    // The manager's own mode wins over the remembered one. Changes made before the forwarder was
    // attached are caught here too.
    if (state.m_currentGameMode != manager->CurrentMod()) {
        state.m_currentGameMode = manager->CurrentMod();
        state.OnChangeGameMode(state.m_currentGameMode);
    }
}

void Manager::Exclude(IGameModeManager* manager) {
    // A manager that was already replaced can't unregister its successor when it is destroyed
    // late.
    if (!manager || manager != Current()) return;
    Detach(*manager);
    State().m_currentManager = nullptr;
}

GameModePtr Manager::CurrentMod() {
    IGameModeManager* manager = Current();
    return manager ? manager->CurrentMod() : nullptr;
}

void Manager::CurrentMod(GameModePtr mode) {
    State().m_currentGameMode = mode;
    if (IGameModeManager* manager = Current()) manager->CurrentMod(std::move(mode));
}

bool Manager::IsActivated() {
    IGameModeManager* manager = Current();
    return manager ? manager->IsActivated() : State().m_activated;
}

void Manager::Activate() {
    // Remembered even without a manager, so the next one to register is activated.
    State().m_activated = true;
    IGameModeManager* manager = Current();
    if (manager && !manager->IsActivated()) manager->Activate();
}

void Manager::Deactivate() {
    State().m_activated = false;
    IGameModeManager* manager = Current();
    if (manager && manager->IsActivated()) manager->Deactivate();
}

void Manager::Restart() {
    IGameModeManager* manager = Current();
    // The manager's own restart would start an inactive game, so that case is stopped here.
    if (manager && manager->IsActivated()) manager->Restart();
}

void Manager::Final() {
    IGameModeManager* manager = Current();
    if (manager && manager->IsActivated()) manager->Final();
}

}
