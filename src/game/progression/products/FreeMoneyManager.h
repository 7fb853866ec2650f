#pragma once

#include "game/Game.h"
#include "game/core/SlowUpdateProc.h"

namespace Game {

/// Offers money or gems for an ad, through a button that shows only while the offer is possible.
class FreeMoneyManager : public Component {
public:
    bool ByGems = false;
    Ref<SceneObject> MoneyButton;

    virtual void ButtonClick();

protected:
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    virtual void ShowOffer(bool isPossible) { MoneyButton->SetActive(isPossible); }

private:
    void SlowUpdate();

    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, 1};
};

/// The same, but it withdraws the button at the press, and can grey it out rather than hide it.
class FreeMoneyManagerImproved : public FreeMoneyManager {
public:
    bool HideOnDeactivate = false;

    void ButtonClick() override;

protected:
    void ShowOffer(bool isPossible) override;
};

}
