#include "game/ui/tutorial/TrainingManager.h"

#include "game/core/profile/BaseProfile.h"

namespace Game {

void TrainingManager::ClearCompletedTrainingsInfo() {
    BaseProfile::ClearArray(CompletedTrainingsKey);
}

}
