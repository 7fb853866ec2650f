#pragma once

#include <span>

#include "game/Game.h"

namespace Game {

struct LevelInfo {
    int StarsCount = 0;
    bool IsAvailable = false;
};

/// The stored record of each level. Levels are numbered from 1.
namespace LevelsProfile {

inline constexpr std::string_view LevelInfo_isAvaiable = "LevelInfo.isAvaiable";
inline constexpr std::string_view LevelInfo_StarsCount = "LevelInfo.StarsCount";

std::string GetLevelId(int level, std::string_view param);
LevelInfo GetLevelInfo(int level);
void SetLevelInfo(int level, const LevelInfo& info);

}

/// Shows as many of the stars as were earned, and hides none.
void ShowStars(std::span<const Ref<SceneObject>> stars, int earned);

}
