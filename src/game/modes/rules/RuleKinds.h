#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/missions/dialogs/Dialog.h"
#include "game/modes/ResultTable.h"
#include "game/modes/RuleInterpreter.h"
#include "game/modes/rules/NPCGeneratorInterpreter.h"

namespace Engine {
struct SceneOperation;
}

namespace Game {

class Player;

/// The player's death ends the game, and leaves him dead until a rule revives him.
class DeadIsEndGameInterpreter : public RuleInterpreter {
public:
    void RuleBegin() override;
    void RuleEnd() override;

private:
    void PlayerDied(float timeOfDeath);
};

/// Leaving for the menu ends the game, so that its records are kept.
class MenuIsEndGameInterpreter : public RuleInterpreter {
public:
    void RuleBegin() override;
    void RuleEnd() override;
};

/// Switches the minimap's signal for the length of the mode.
class MapSettingInterpreter : public RuleInterpreter {
public:
    bool m_HasSignal = true;

    void RuleBegin() override;
    void RuleEnd() override;

private:
    bool m_Activate = false;
    bool m_OldSignal = true;
};

/// Loads a scene beside the city for the length of the mode, behind the waiting panel.
class LoadSceneInterpreter : public RuleInterpreter {
public:
    std::string m_LoadableScene;

    /// The asset is enabled: it follows the scene's loads and unloads from now on.
    virtual void OnActivated();
    virtual void OnDeactivated();

    void RuleBegin() override;
    void RuleEnd() override;

    bool IsSceneLoaded() const { return m_loaded; }

protected:
    /// Called twice by one load: when the scene has loaded, and when the waiting panel lets go.
    virtual void OnLoaded();
    static void ContinueGame();
    void StartLoad();

private:
    bool NeedToLoad();
    void SceneLoaded(const std::string& name);
    void SceneUnloaded(const std::string& name);

    std::shared_ptr<SceneOperation> asyncLoadSceneOperation;
    std::shared_ptr<SceneOperation> asyncUnloadSceneOperation;
    bool m_loaded = false;
};

/// Loads the arena and brings the player into it, alive.
class TeleportLoadSceneInterpreter : public LoadSceneInterpreter {
public:
    SpatialPoint playerPoint;

    void RuleBegin() override;
    void RuleRestart() override;
    bool PlayerInPosition() const;

protected:
    void OnLoaded() override;

private:
    static void ReviveThePlayer();
};

/// Makes a mode's result table the one shown.
class ResultTableInterpreter : public RuleInterpreter {
public:
    ResultTableObject DefaultResultTable;

    virtual void OnActivated() {}
    void RuleBegin() override;
    void RuleEnd() override;

protected:
    const ResultTablePtr& Table();

private:
    ResultTablePtr m_ResultTable;
};

/// Its table holds the player's best wave.
class WaveResultTableInterpreter : public ResultTableInterpreter {
public:
    void OnActivated() override;
};

class SurvivalResultTableInterpreter : public ResultTableInterpreter {
public:
    void OnActivated() override;
};

/// Runs the survival clock, which records the time at the game's end.
class SurvivalTimerInterpreter : public RuleInterpreter {
public:
    void RuleBegin() override;
    void RuleEnd() override;
    void RuleRestart() override;

private:
    void StopTimer();
};

/// Shows the tutorial's dialog a little after the fight begins.
class TutorialInterpreter : public RuleInterpreter {
public:
    static constexpr float m_DeferredCall = 2;  ///< Seconds before the dialog.
    Dialog m_TutorialDialog;

    void RuleBegin() override;
    void RuleEnd() override;
    void RuleRestart() override { RuleBegin(); }

private:
    Routine WaitAndShow();

    bool HasCoroutine = false;
};

/// The survival mode's poison: it builds up while the player hurts no zombie and, once full, eats his health.
class ZombiePosionInterpreter : public RuleInterpreter {
public:
    float IncreaseTime = 5;                ///< Seconds without a hit before it builds up.
    float DecreaseTime = 3;                ///< Taken off by each hit or kill.
    float MaxTime = 10;                    ///< The full level.
    float PercentDamagePerSecond = 0.05f;  ///< Share of the maximum health, while full.
    std::shared_ptr<NPCGeneratorInterpreter> ZombieGenerator;

    void RuleBegin() override;
    void RuleProcess() override;
    void RuleEnd() override;
    void RuleRestart() override;

    float LastDamageTime = 0;

private:
    void GenerateHandler(Ref<HitEntity> entity);
    void DegenerateHandler(Ref<HitEntity> entity);
    void Follow(const Ref<HitEntity>& entity);
    void Unfollow(const Ref<HitEntity>& entity);
    /// Enemies that the rule has heard of and not yet let go; a restart can return them to the pool alive.
    void UnfollowAll();
    void DieHandler();
    void DamageHandler(float damage, Ref<HitEntity> owner);
    void Relieve();

    std::vector<Ref<HitEntity>> followed;
};

}
