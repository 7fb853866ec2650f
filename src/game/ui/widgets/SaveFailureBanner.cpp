#include "game/ui/widgets/SaveFailureBanner.h"

#include "engine/platform/Settings.h"
#include "engine/ui/text/Label.h"

namespace Game {

void SaveFailureBanner::OnFrame() {
    using Engine::Settings::SaveFailure;
    const SaveFailure failure = Engine::Settings::LastSaveFailure();
    Panel->SetActive(failure != SaveFailure::None);
    if (failure == SaveFailure::None) return;
    Text->Text =
        failure == SaveFailure::DiskFull ? "Progress cannot be saved: the disk is full" : "Progress cannot be saved";
}

}
