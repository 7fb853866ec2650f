/*
 * Shows one warning at a time and blinks its banner by starting the opposite alpha fade whenever
 * the running one has reached its limit.
 */
#include "game/ui/DangerIndicator.h"

#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"

namespace Game {

void DangerIndicator::OnCreated() {
    if (!instance) instance = this;
    if (Panel) panelImage = Panel->Get<Image>();
    if (!panelImage) Log::Error("Set panel for danger indicator and check that panel have component 'Image'");
    Deactivate();
}

void DangerIndicator::Activate(std::string message) {
    if (std::exchange(IsActive, true)) return;
    Text->Text = std::move(message);
    Panel->SetActive(true);
}

void DangerIndicator::Deactivate() {
    if (std::exchange(IsActive, false)) Panel->SetActive(false);
}

void DangerIndicator::OnFrame() {
    if (!IsActive || !panelImage) return;
    const float alpha = panelImage->Tint.A;
    // Waits for the running fade to arrive. With limits 0 and 1, a rising alpha of 0.4 returns
    // here, and 1 turns the fade around.
    if (increase ? alpha < MaxAlpha : alpha > MinAlpha) return;
    increase = !increase;
    panelImage->CrossFadeAlpha(increase ? MaxAlpha : MinAlpha, Duration);
}

}
