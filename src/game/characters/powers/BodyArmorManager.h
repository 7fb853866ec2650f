#pragma once

#include "game/Game.h"
#include "game/progression/stats/CharacterStat.h"

namespace Game {

/// The player's body armour, kept in the profile, and the refills of armour and health from bought stock.
class BodyArmorManager : public Component {
public:
    CharacterStat BodyArmor{"BodyArmor"};  ///< Its name is its key in the profile.

    /// None in a scene without a player.
    static Ref<BodyArmorManager> Instance() { return Scenes::FindCached(instance); }

    /// Negative for damage. Armour that runs out is replaced from stock.
    void Change(float amount);
    /// With true, puts on a new armour from stock, whatever is left of the old.
    void EnableSlider(bool value);
    /// The same, unless the armour is whole.
    void ResurrectBodyArmor();
    /// Heals the player with a kit from stock, unless unhurt.
    void ResurrectHealth();

protected:
    void OnCreated() override { instance = this; }
    void OnActivated() override;
    void OnStarted() override;
    void OnDeactivated() override { Store(); }
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { Store(); }

private:
    void RefillFromStock();
    /// The bar is up while there is any armour.
    void ShowBar() const;
    void Store() const;

    static inline Ref<BodyArmorManager> instance;
};

}
