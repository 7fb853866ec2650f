#include "engine/scene/ComponentOrder.h"

#include "content/scenes/GameScenes.h"
#include "game/camera/CameraManager.h"
#include "game/camera/collision/CameraCollision.h"
#include "game/camera/effects/EffectManager.h"
#include "game/characters/factions/FactionsManager.h"
#include "game/characters/player/DontGoThroughThings.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerDieManager.h"
#include "game/characters/player/PlayerManager.h"
#include "game/characters/ragdoll/RagdollWakeUper.h"
#include "game/characters/sensors/WaterSensor.h"
#include "game/combat/ammo/AmmoManager.h"
#include "game/combat/attacks/AttackManager.h"
#include "game/core/MainThreadExecuter.h"
#include "game/core/benchmark/PerformanceDetectingManager.h"
#include "game/core/flow/MenuPreSetter.h"
#include "game/core/pool/PoolManager.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/input/InputManager.h"
#include "game/input/widgets/AxisWidget.h"
#include "game/missions/events/GameEventManager.h"
#include "game/modes/GameModeManager.h"
#include "game/progression/ads/AdsController.h"
#include "game/progression/counters/PlayerInfoManager.h"
#include "game/progression/pickups/PickUpManager.h"
#include "game/progression/shop/ShopManager.h"
#include "game/progression/stats/LevelManager.h"
#include "game/ui/UIGame.h"
#include "game/ui/map/MiniMap.h"
#include "game/world/respawners/ObjectRespawner.h"
#include "game/world/sectors/SectorManager.h"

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
        LevelManager,
        RagdollWakeUper,  // Poses the hips that the camera follows.
        AxisWidget,  // The hub then reads this frame's finger, not the last one's.
        InputManager,
        CameraCollision,
        EffectManager,
        CameraManager,
        SectorManager,
        PlayerDieManager,
        WaterSensor,      // Bodies act on what it has felt in the same step.
        DontGoThroughThings,
        Player,
        PlayerManager,    // Initialises the player's body as it is created.
        AmmoManager,
        PickUpManager,
        AdsController,
        ShopManager,      // Equips the player, and comes before every readout.
        AttackManager     // Lands the blows of a frame before their attackers keep their moves going.
    >();
    const auto last = ComponentOrder::Kinds<
        GameModeManager,  // Torn down before the pool, the map, the death manager and the HUD that its rules use.
        ObjectRespawner
    >();
    // clang-format on
    ComponentOrder::Set(first, last);
}

}
