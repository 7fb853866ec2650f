#pragma once

#include "game/Game.h"

namespace Game {

/// Turns experience into levels, and each level into an upgrade point.
class LevelManager : public Component {
public:
    int ExpForFirstLevel = 1000;
    float PercenOfExpForNextLevel = 0.1f;  ///< Growth per level, as a fraction.
    int ExpForNextLevel = 0;               ///< What it takes to leave the current level.
    Event<> OnLevelUpAction;

    static Ref<LevelManager> Instance() { return instance; }

    /// One large gain can raise several levels; what is carried over gets no second bonus.
    void AddExperience(int exp, bool useVIPmult = false);
    void LevelUp();
    int CalculateExpForLvl(int lvl, int exp) const;

protected:
    void OnCreated() override;

private:
    void UpdateExpForNextLevel();

    static inline Ref<LevelManager> instance;
};

}
