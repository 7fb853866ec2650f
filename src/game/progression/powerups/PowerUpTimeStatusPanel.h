/*
 * Declares a panel that matches its entries to the active power-ups when it is activated and then
 * periodically from the physics step, so a change may show up to about one period late.
 */
#pragma once

#include "engine/base/OrderedMap.h"
#include "game/Game.h"
#include "game/core/SlowUpdateProc.h"

namespace Engine {
class AspectFitter;
class GridLayout;
}

namespace Game {

class GameItemPowerUp;
class PowerUpTimeStatusItem;

/// The HUD's list of running power-ups.
class PowerUpTimeStatusPanel : public Component {
public:
    static constexpr float CheckActualPowerUpPeriod = 2;

    Ref<SceneObject> ContentContainer;
    TemplateOf<PowerUpTimeStatusItem> StatusItemPrefab;
    Ref<AspectFitter> RatioFitter;
    Ref<GridLayout> GridLayoutGroup;
    float AdditionalAspectRatio = 0.5f;
    int MaxShowedItemsCount = 0;         ///< 0 for no limit.
    int MinRemainingDurationToShow = 0;  ///< When positive, only those with at most this many seconds left show.

    void CheckActualPowerUp();
    // Only adds entries; ended ones stay until CheckActualPowerUp drops them.
    void FillContent();

protected:
    void OnActivated() override { CheckActualPowerUp(); }
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }

private:
    void DropEnded();

    // Holds one entry for each power-up shown. The entries are borrowed from the pool, so erasing
    // one here has to go with returning it.
    OrderedMap<Ref<GameItemPowerUp>, Ref<PowerUpTimeStatusItem>> powerUpToStatus;
    SlowUpdateProc slowUpdateProc{[this] { CheckActualPowerUp(); }, CheckActualPowerUpPeriod};
};

}
