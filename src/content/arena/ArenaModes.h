#pragma once

#include <memory>

#include "game/modes/GameMode.h"
#include "game/modes/roulette/RouletteRules.h"
#include "game/modes/rules/NPCGeneratorInterpreter.h"
#include "game/modes/rules/RuleKinds.h"
#include "game/modes/ui/GameModeUI.h"

// The arena modes as data: one asset per rule, shared by the modes that list it, made once per run.
namespace Content::Arena {

struct ModeAssets {
    // The rules that every mode shares.
    std::shared_ptr<Game::DeadIsEndGameInterpreter> Death;
    std::shared_ptr<Game::MenuIsEndGameInterpreter> Menu;
    std::shared_ptr<Game::MapSettingInterpreter> Map;
    std::shared_ptr<Game::TeleportLoadSceneInterpreter> Scene;

    std::shared_ptr<Game::WaveNPCGeneratorInterpreter> WaveEnemies;
    std::shared_ptr<Game::NonstopNPCGeneratorInterpreter> SurvivalEnemies;
    std::shared_ptr<Game::TutorialNPCGeneratorInterpreter> TutorialEnemies;
    std::shared_ptr<Game::WaveResultTableInterpreter> WaveTable;
    std::shared_ptr<Game::SurvivalResultTableInterpreter> SurvivalTable;
    std::shared_ptr<Game::SurvivalTimerInterpreter> SurvivalClock;
    std::shared_ptr<Game::ZombiePosionInterpreter> Poison;
    std::shared_ptr<Game::TutorialInterpreter> TutorialDialog;
    std::shared_ptr<Game::SurvivorRouletteRule> SurvivalChips;
    std::shared_ptr<Game::WaveRouletteRule> WaveChips;

    Game::GameModePtr Waves, Survival, Tutorial;
    std::shared_ptr<Game::VariableGameModeGetter> Getter;
    Game::VisualGameModePtr WavesLook, SurvivalLook, TutorialLook;
    Game::InfoManagerPtr WaveInfo, SurvivalInfo;

    ModeAssets();
    ~ModeAssets();
};

/// The run's one set, made at first use.
ModeAssets& Assets();

}
