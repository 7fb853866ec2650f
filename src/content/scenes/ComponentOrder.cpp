#include "engine/scene/ComponentOrder.h"

#include "content/scenes/GameScenes.h"
#include "game/characters/factions/FactionsManager.h"
#include "game/core/MainThreadExecuter.h"
#include "game/core/benchmark/PerformanceDetectingManager.h"
#include "game/core/flow/MenuPreSetter.h"
#include "game/core/pool/PoolManager.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/missions/events/GameEventManager.h"
#include "game/progression/counters/PlayerInfoManager.h"
#include "game/progression/stats/LevelManager.h"
#include "game/ui/UIGame.h"
#include "game/ui/map/MiniMap.h"

namespace Content {

void SetUpComponentOrder() {
    // clang-format off
    const auto first = ComponentOrder::Kinds<
        PlayerInfoManager,
        MainThreadExecuter,
        PoolManager,
        MenuPreSetter,
        PerformanceDetectingManager,
        UIGame,
        MiniMap,
        PointSoundManager,
        GameEventManager,
        FactionsManager,
        LevelManager
    >();
    const auto last = ComponentOrder::Kinds<
    >();
    // clang-format on
    ComponentOrder::Set(first, last);
}

}
