/*
 * Polls the settings store each frame and shows or hides the panel to match the last failure.
 */
#include "game/ui/widgets/SaveFailureBanner.h"

#include "engine/platform/Settings.h"
#include "engine/ui/text/Label.h"

namespace Game {

void SaveFailureBanner::OnFrame() {
    using Engine::Settings::SaveFailure;
    const SaveFailure failure = Engine::Settings::LastSaveFailure();
    const bool failing = failure != SaveFailure::None;
    if (Panel->IsActiveSelf() != failing) Panel->SetActive(failing);
    if (!failing) return;
    const char* text =
        failure == SaveFailure::DiskFull ? "Progress cannot be saved: the disk is full" : "Progress cannot be saved";
    // Written only on a change, so a lasting failure does not set the label again each frame.
    if (Text->Text != text) Text->Text = text;
}

}
