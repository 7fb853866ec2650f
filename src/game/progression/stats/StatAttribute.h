#pragma once

#include <algorithm>
#include <string>

#include "engine/render/Assets.h"
#include "game/core/BaseListScriptable.h"
#include "game/progression/stats/StatsList.h"

namespace Game {

/// A figure that the shop shows for an item.
struct StatAttribute {
    StatsList StatType = StatsList::none;
    float Value = 0;
};

/// How the shop pictures and names a stat.
struct StatIcon {
    Engine::SpritePtr Icon;
    StatsList StatType = StatsList::none;
    std::string ShowedName;
};

struct StatIconList : BaseListScriptable<StatIcon> {
    /// An empty record for a stat that is not listed.
    StatIcon GetDefinition(StatsList statType) const {
        const auto found = std::ranges::find(m_Details, statType, &StatIcon::StatType);
        return found == m_Details.end() ? StatIcon{} : *found;
    }
};

/// Something that an item offers beyond its figures.
struct AdditionalFeature {
    Engine::SpritePtr Sprite;
    std::string Description;
};

}
