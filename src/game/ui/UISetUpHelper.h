#pragma once

#include "game/progression/stats/UpgradeManager.h"

namespace Game {

/// Kept on an interface root: the upgrade tabs that a player body set up under it hands to the scene's upgrades.
class UISetUpHelper : public Component {
public:
    std::vector<UpgradePanel> Panels;
};

}
