/*
 * Plays a cutscene's frames one after another and tells the caller how it ended. Init opens the
 * panel and starts the first frame; parts report back through EndScene, and CheckFrame moves on
 * when the frame is over. The normal end runs the first callback, while a frame's timeout aborts
 * everything and runs the forced one. The init flag marks a running cutscene, and reports that
 * arrive without it are ignored.
 */
#include "game/missions/cutscenes/CutsceneManager.h"

#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerDieManager.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/missions/cutscenes/CutscenePanel.h"

namespace Game {

void Cutscene::EndScene(bool isCheck) {
    // Cleared before the report, or CheckFrame would still count this part as playing.
    IsPlaying = false;
    if (isCheck && mainManager) mainManager->CheckFrame(*this);
}

void CutsceneManager::Init(Callback cb, Callback forcedCallback) {
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance())
        player = interactions->Player();
    if (const Ref<CutscenePanel> panel = CutscenePanel::Instance()) panel->Open();
    sceneIndex = 0;
    callback = std::move(cb);
    fCallback = std::move(forcedCallback);
    init = true;
    // Before the first frame, which may end the whole cutscene at once.
    ListenToDeath(true);
    // With no frames there is nothing for StartMove to index; the callback still runs.
    if (Scenes.empty()) return StopScene();
    StartMove();
}

void CutsceneManager::ListenToDeath(bool on) {
    const Ref<PlayerDieManager> deaths = PlayerDieManager::Instance();
    if (!deaths) return;
    // Dropping the old subscription first keeps a repeated Init from subscribing twice.
    deaths->PlayerDiedEvent.Unsubscribe(this, &CutsceneManager::OnPlayerDied);
    if (on) deaths->PlayerDiedEvent.Subscribe(this, &CutsceneManager::OnPlayerDied);
}

void CutsceneManager::StartMove() {
    const int started = sceneIndex;
    // A part may end the frame inside its start, and the next frame begin; this loop stays on its own frame.
    const std::vector<Ref<Cutscene>> parts = Scenes[started].Scenes;
    for (const Ref<Cutscene>& part : parts) {
        if (!part) continue;
        part->Init(*this);
        part->StartScene();
    }
    // If frame 0 ended inside its own start, sceneIndex is already 1 and the inner call has set
    // frame 1's time, which must not be overwritten.
    if (sceneIndex == started && init) timer = Scenes[started].Time;
}

const CutsceneManager::Frame* CutsceneManager::NextFrame() const {
    return sceneIndex + 1 < std::ssize(Scenes) ? &Scenes[sceneIndex + 1] : nullptr;
}

void CutsceneManager::CheckFrame(Cutscene& scene) {
    if (!init) return;
    const Frame& frame = Scenes[sceneIndex];
    if (scene.IsMainAction && frame.EndMainAction) return StopFrame();
    const bool playing = std::ranges::any_of(frame.Scenes, [](const Ref<Cutscene>& part) { return part && part->IsPlaying; });
    if (!playing) StopFrame();
}

void CutsceneManager::StopFrame() {
    for (const Ref<Cutscene>& part : Scenes[sceneIndex].Scenes) {
        // False, because a check here could call StopFrame again from inside this loop.
        if (part && part->IsPlaying) part->EndScene(false);
    }
    if (sceneIndex + 1 < std::ssize(Scenes)) {
        ++sceneIndex;
        StartMove();
    } else {
        StopScene();
    }
}

void CutsceneManager::StopScene() {
    ListenToDeath(false);
    // Cleared before the callback, so a second stop does not close the panel or call back again.
    if (std::exchange(init, false)) {
        if (const Ref<CutscenePanel> panel = CutscenePanel::Instance()) panel->Close();
        if (callback) callback();
    }
}

void CutsceneManager::StopAllFrame() {
    ListenToDeath(false);
    if (init) {
        if (const Ref<CutscenePanel> panel = CutscenePanel::Instance()) panel->Close();
    }
    init = false;
    if (fCallback) fCallback();
    for (Frame& frame : Scenes) {
        for (const Ref<Cutscene>& part : frame.Scenes) {
            if (part && part->IsPlaying) part->EndScene(false);
        }
    }
}

void CutsceneManager::OnFrame() {
    if (!init) return;
    timer -= Time::Delta();
    // A frame that outlasts its Time ends the whole cutscene, not just itself.
    if (timer <= 0) StopAllFrame();
}

}
