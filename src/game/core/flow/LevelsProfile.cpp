/*
 * Stores each level's record as two separate profile values, which default to locked and no stars.
 */
#include "game/core/flow/LevelsProfile.h"

#include "game/core/profile/BaseProfile.h"

namespace Game {

// The stars of level 3 are kept under "LevelInfo_3_LevelInfo.StarsCount". A change to this format
// or to the constants would lose saved progress.
std::string LevelsProfile::GetLevelId(int level, std::string_view param) {
    return fmt::format("LevelInfo_{}_{}", level, param);
}

LevelInfo LevelsProfile::GetLevelInfo(int level) {
    const bool available = BaseProfile::ResolveValue(GetLevelId(level, LevelInfo_isAvaiable), false);
    return {BaseProfile::ResolveValue(GetLevelId(level, LevelInfo_StarsCount), 0), available};
}

void LevelsProfile::SetLevelInfo(int level, const LevelInfo& info) {
    const Settings::Batch batch;
    BaseProfile::StoreValue(info.IsAvailable, GetLevelId(level, LevelInfo_isAvaiable));
    BaseProfile::StoreValue(info.StarsCount, GetLevelId(level, LevelInfo_StarsCount));
}

void ShowStars(std::span<const Ref<SceneObject>> stars, int earned) {
    // A negative count is taken as 0, since the view must not get one; a count above the number of
    // stars shows them all.
    for (const Ref<SceneObject>& star : stars | std::views::take(std::max(earned, 0))) star->SetActive(true);
}

}
