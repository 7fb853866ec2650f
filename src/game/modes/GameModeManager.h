#pragma once

#include "game/Game.h"
#include "game/modes/GameMode.h"

namespace Game {

/// What the facade `Manager` needs of the scene's mode manager.
class IGameModeManager {
public:
    virtual ~IGameModeManager() = default;

    virtual GameModePtr CurrentMod() const = 0;
    virtual void CurrentMod(GameModePtr value) = 0;
    virtual bool IsActivated() const = 0;

    virtual Event<>& OnActivate() = 0;
    virtual Event<>& OnDeactivate() = 0;
    virtual Event<>& OnRestart() = 0;
    virtual Event<>& OnFinal() = 0;
    virtual Event<GameModePtr>& OnChangeGameMode() = 0;

    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void Restart() = 0;
    virtual void Final() = 0;
};

/// Holds the scene's current mode and drives its interpreters: begin, every frame, end and restart. A game that has
/// ended (`Final`) keeps its interpreters in place until the player restarts or leaves.
class GameModeManager : public Component, public IGameModeManager {
public:
    Ref<VariableGameModeGetter> m_VariableGameMode;

    /// Always the interpreter set of the current mode, active or not.
    const std::vector<RuleInterpreterPtr>& ValidateRuleInterpreters() const { return interpreters; }

    GameModePtr CurrentMod() const override { return m_CurrentGameMode; }
    /// Hands over between the two modes' interpreters when active: the new ones begin before the old ones end.
    void CurrentMod(GameModePtr value) override;
    bool IsActivated() const override { return m_activated; }

    Event<>& OnActivate() override { return activate; }
    Event<>& OnDeactivate() override { return deactivate; }
    Event<>& OnRestart() override { return restart; }
    Event<>& OnFinal() override { return final; }
    Event<GameModePtr>& OnChangeGameMode() override { return changeGameMode; }

    void Activate() override;
    void Deactivate() override;
    /// Activates an inactive manager first; `OnRestart` follows in both cases.
    void Restart() override;
    /// Announces the game's end; the mode stays active.
    void Final() override;

    void ChangeGameMOde(GameModePtr mode) { CurrentMod(std::move(mode)); }

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    std::vector<RuleInterpreterPtr> interpreters;
    bool m_activated = false;
    GameModePtr m_CurrentGameMode;
    Event<> activate, deactivate, restart, final;
    Event<GameModePtr> changeGameMode;
};

/// The modes' one door for the interface and the rules. It remembers the activation and the mode asked for while no
/// manager exists, and outlives the scenes.
class Manager {
public:
    Manager() = delete;

    static void Include(IGameModeManager* manager);
    static void Exclude(IGameModeManager* manager);

    /// The registered manager's mode: none without one, whatever was remembered.
    static GameModePtr CurrentMod();
    static void CurrentMod(GameModePtr mode);
    static bool IsActivated();

    static void Activate();
    static void Deactivate();
    /// Only for a registered, active manager.
    static void Restart();
    static void Final();

    static Event<>& OnActivate() { return State().OnActivate; }
    static Event<>& OnDeactivate() { return State().OnDeactivate; }
    static Event<>& OnRestart() { return State().OnRestart; }
    static Event<>& OnFinal() { return State().OnFinal; }
    static Event<GameModePtr>& OnChangeGameMode() { return State().OnChangeGameMode; }

private:
    /// The receiver of the forwarders, so that they can be detached from a manager as one.
    struct Facade : Tracked {
        Ref<IGameModeManager> m_currentManager;
        bool m_activated = false;
        GameModePtr m_currentGameMode;
        Event<> OnActivate, OnDeactivate, OnRestart, OnFinal;
        Event<GameModePtr> OnChangeGameMode;
    };

    static Facade& State() { return *facade; }
    static IGameModeManager* Current() { return State().m_currentManager.Get(); }
    static void Detach(IGameModeManager& manager);

    static inline PerRun<Facade> facade;
};

}
