/*
 * Registers two studio screens of the Game scene; the second starts from the same opened roulette
 * and shows a prize over it.
 */
#include "content/gallery/Exhibit.h"
#include "content/screens/Screens.h"
#include "game/modes/roulette/RouletteController.h"
#include "game/modes/roulette/RoulettePanel.h"

namespace Content {

namespace {

void OpenRoulette() {
    WaveRouletteController& store = *WaveRouletteController::Instance();
    store.Spins(3);
    store.m_ShowButton->Clicked();
    RunWorld(0.6f);
}

const Exhibit roulette("roulette", [](Studio& studio) {
    studio.Screen("roulette", "Game", OpenRoulette);
    studio.Screen("roulette-prize", "Game", [] {
        OpenRoulette();
        RoulettePanel& panel = *Scenes::Find<RoulettePanel>();
        // Takes the first cell's prize, so the panel must already have cells.
        panel.m_GetPrizePanel->Show(*panel.Cells().front()->Prize());
        RunWorld(0.6f);
    });
});

}

}
