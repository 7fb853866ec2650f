/*
 * Shows the stations on the map while the game is paused, and makes the chosen one pulse.
 * Activation pauses the game, switches the marks to their metro sprites and centres the map;
 * deactivation undoes this. The choice itself lives in the manager as TerminusMetro: CheckSelected
 * turns it into mark states, and OnFrame reads it to animate the icon.
 */
#include "game/world/metro/MetroPanel.h"

#include "engine/render/sprites/SpriteRenderer.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/ui/MenuPanelManager.h"
#include "game/ui/UIGame.h"
#include "game/ui/map/MarkForMiniMap.h"
#include "game/ui/map/MiniMap.h"
#include "game/world/metro/MetroManager.h"

namespace Game {

MetroManager& MetroPanel::Manager() {
    // Looked up on first use and kept.
    if (!manager) manager = MetroManager::Instance();
    return *manager;
}

void MetroPanel::Open() {
    const Ref<Player> player = PlayerInteractionsManager::Instance()->Player();
    // The player may have died by the time the entry cutscene hands over.
    if (player && player->Dead) return;
    MenuManager->OpenPanel(MetroPaneleAnimator);
}

void MetroPanel::OnActivated() {
    shown = true;
    UIGame::Instance()->Pause();
    Vec3 middle{};
    for (const Ref<Metro>& station : Manager().Metros) {
        if (station->MetroMark) station->MetroMark->SetMetroSprite(MetroMapSprite);
        // Each station adds its share of the mean, with height flattened: two stations at x 100
        // and 300 add 50 and 150, which centres the map at 200.
        middle += Flat(station->Object().Position()) / static_cast<float>(Manager().Metros.size());
    }
    // The map opens round the player; the stations are what is to be seen here.
    if (const Ref<MiniMap> map = MiniMap::Instance(); map && !Manager().Metros.empty()) map->Object().SetPosition(middle);
    CheckSelected();
}

void MetroPanel::OnDeactivated() {
    // Cleared as it is read, so the game is resumed once for each activation, and not at all if
    // the panel was never activated.
    if (!std::exchange(shown, false)) return;
    UIGame::Instance()->Resume();
    for (const Ref<Metro>& station : Manager().Metros) {
        if (!station || !station->MetroMark) continue;
        station->MetroMark->IconScale = NormalScale;
        station->MetroMark->SetNormalSprite();
    }
    // Forgotten so that the next opening starts a fresh pulse, even for the same station.
    animatedMetro = nullptr;
    if (const Ref<MiniMap> map = MiniMap::Instance()) map->ChangeMapSize(false);
}

void MetroPanel::CheckSelected() {
    if (!Object().IsActive()) return;
    const MetroManager& metro = Manager();
    for (const Ref<Metro>& station : metro.Metros) {
        MetroMarkForMiniMap* mark = station->MetroMark ? &*station->MetroMark : nullptr;
        if (!mark) continue;
        // Tested first, so a station that is both terminus and current shows as selected.
        if (station == metro.TerminusMetro) {
            mark->Select();
        } else if (station == metro.CurrentMetro) {
            mark->SetCurrent();
        } else {
            mark->DisableSelected();
        }
    }
}

void MetroPanel::OnFrame() {
    if (Manager().TerminusMetro) AnimateMetro();
}

void MetroPanel::AnimateMetro() {
    const Ref<Metro> terminus = Manager().TerminusMetro;
    // When the choice changes, this frame only restores the old icon's size; the next one finds no
    // animated station and starts the new pulse.
    if (animatedMetro && animatedMetro != terminus) {
        if (animatedMetro->MetroMark) animatedMetro->MetroMark->IconScale = NormalScale;
        animatedMetro = nullptr;
        return;
    }
    // Each choice pulses from the start.
    if (!animatedMetro) timer = 0;
    animatedMetro = terminus;
    if (!terminus || !terminus->MetroMark) return;
    MetroMarkForMiniMap& mark = *terminus->MetroMark;

    // The physics step's length, which the pause does not stop.
    timer += Time::Step;
    // Shares of the remaining gap closed in each frame: at a step of 0.02 the colour closes 0.16
    // of it and the size 0.04, so a first frame takes the scale from 1 to 1.04 on its way to 2.
    const float colourShare = Clamp01(8 * Time::Step);
    const float scaleShare = Clamp01(2 * Time::Step);
    // With a pulse of 2 seconds, the timer's first second heads for StartColor and the larger
    // size, the second for EndColor and the normal size.
    const bool swelling = timer < AnimationSettings.timePerFrame * 0.5f;
    const Color colour = swelling ? AnimationSettings.StartColor : AnimationSettings.EndColor;
    const float scale = swelling ? NormalScale * AnimationSettings.Scale : NormalScale;
    mark.SetTint(Lerp(mark.Tint(), colour, colourShare));
    mark.IconScale = Lerp(mark.IconScale, scale, scaleShare);
    if (timer > AnimationSettings.timePerFrame) timer = 0;
}

}
