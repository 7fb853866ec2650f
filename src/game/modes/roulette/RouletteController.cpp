/*
 * Keeps one mode's chip count in memory and in the settings, and mirrors it on the open button and
 * the counter label. Stored chips are read once Register has accepted the store.
 */
#include "game/modes/roulette/RouletteController.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "game/modes/roulette/RoulettePanel.h"

namespace Game {

void RouletteController::Spins(int value) {
    const bool changed = value != m_RouletteChips;
    m_RouletteChips = m_RouletteHash = value;
    ShowChips();
    // Until OnCreated has registered the store, a new count stays in memory only.
    if (changed && registered) Save();
}

void RouletteController::ShowChips() {
    const int chips = m_RouletteChips;
    if (chips > 0 && m_ChipsIndicator) m_ChipsIndicator->Text = std::to_string(chips);
    if (m_ShowButton && m_ShowButton->Object().IsActiveSelf() != (chips > 0))
        m_ShowButton->Object().SetActive(chips > 0);
}

void RouletteController::SetCurrent() {
    if (m_RoulettePanel) m_RoulettePanel->Controller(this);
}

void RouletteController::OnCreated() {
    if (!Register()) {
        Object().Destroy();
        return;
    }
    registered = true;
    if (Settings::Has(ChipsKey())) {
        m_RouletteChips = Settings::GetInt(ChipsKey());
        m_RouletteHash = Settings::GetInt(CheetKey(), 0);
        // A missing check value reads as 0, so 5 stored chips without one end as 0.
        if (m_RouletteHash != m_RouletteChips) {
            m_RouletteChips = m_RouletteHash = 0;
            Save();
        }
    }
    ShowChips();
}

void RouletteController::OnDestroyed() {
    // A rejected duplicate must neither save its own count over the live store's nor clear the
    // registered instance.
    if (!registered) return;
    Save();
    Unregister();
}

void RouletteController::Save() const {
    // An int's hash is the int itself.
    Settings::SetInt(ChipsKey(), m_RouletteChips);
    Settings::SetInt(CheetKey(), m_RouletteChips);
}

}
