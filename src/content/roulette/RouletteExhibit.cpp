#include "content/gallery/Exhibit.h"
#include "content/screens/Screens.h"
#include "game/modes/roulette/RouletteController.h"
#include "game/modes/roulette/RoulettePanel.h"

namespace Content {

namespace {

void Run(float seconds) {
    constexpr float Frame = 1.f / 60;
    for (float time = 0; time < seconds; time += Frame) World::Current().RunFrame(Frame);
}

void OpenRoulette() {
    WaveRouletteController& store = *WaveRouletteController::Instance();
    store.Spins(3);
    store.m_ShowButton->Clicked();
    Run(0.6f);
}

const Exhibit roulette("roulette", [](Studio& studio) {
    studio.Screen("roulette", "Game", OpenRoulette);
    studio.Screen("roulette-prize", "Game", [] {
        OpenRoulette();
        RoulettePanel& panel = *Scenes::Find<RoulettePanel>();
        panel.m_GetPrizePanel->Show(*panel.Cells().front()->Prize());
        Run(0.6f);
    });
});

}

}
