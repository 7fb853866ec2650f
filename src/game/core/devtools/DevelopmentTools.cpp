/*
 * Measures frame rate and damage, kills or swaps the player, places templates, counts physics
 * steps and wipes the stored settings. The tools are independent of each other; the meters keep
 * small counters that a frame or physics callback checks and a finished window resets. The
 * settings wipe spans a scene change: Click wipes at once, sets a flag and loads the menu, and
 * WipeIfAsked wipes again when the unload event arrives.
 */
#include "game/core/devtools/DevelopmentTools.h"

#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/ui/text/Label.h"
#include "game/characters/player/PlayerManager.h"
#include "game/core/flow/Constants.h"
#include "game/core/profile/BaseProfile.h"
#include "game/input/Controls.h"
#include "game/world/respawners/ObjectRespawner.h"

namespace Game {

void FPSCounter::OnStarted() {
    fpsNextPeriod = Time::UnscaledNow() + fpsMeasurePeriod;
    text = Object().Get<Label>();
}

void FPSCounter::OnFrame() {
    ++fpsAccumulator;
    if (Time::UnscaledNow() <= fpsNextPeriod) return;
    // 30 frames in the half second show as 60.
    currentFps = static_cast<int>(static_cast<float>(fpsAccumulator) / fpsMeasurePeriod);
    fpsAccumulator = 0;
    // Stepping from the planned end, not from now, keeps a late frame from shifting the later
    // windows.
    fpsNextPeriod += fpsMeasurePeriod;
    if (text) text->Text = fmt::format(fmt::runtime(display), currentFps);
}

void DebugController::OnStarted() {
    DebugMode = Device::Current().IsDevelopmentBuild;
}

void DebugController::OnFrame() {
    if (!DebugMode) return;
    _timeFps += Time::UnscaledDelta();
    ++_framesCount;
    if (_timeFps <= 1) return;
    // Divides by the time really counted, since the last frame overshoots the second: 60 frames in
    // 1.2 s give 50.
    _fps = static_cast<float>(_framesCount) / _timeFps;
    _timeFps = 0;
    _framesCount = 0;
}

std::string DebugController::Readout() const {
    if (!AdvancedMode) return std::to_string(RoundToInt(_fps));
    const Device& device = Device::Current();
    return fmt::format("{:.0f} fps \n XInput: {:.2f} \n YInput: {:.2f} \nScreen: {}x{} DPI: {:.0f}", _fps,
                       Controls::GetAxis("Horizontal"), Controls::GetAxis("Vertical"), device.ScreenWidth,
                       device.ScreenHeight, device.ScreenDensity);
}

void DebugController::OnDevGui() {
    if (DebugMode) DevGui::TextAt({0, 0}, Readout(), FontSize, Colors::Green);
}

void PlayerKiller::OnCreated() {
    if (KillButton) KillButton->SetActive(Device::Current().IsDevelopmentBuild);
}

void PlayerKiller::OnFrame() {
    if (Keyboard::WentDown(KillKey)) KillPlayer();
}

void PlayerKiller::KillPlayer() {
    if (const Ref<HitEntity> target = PlayerManager::Instance()->PlayerAsTarget()) target->Die();
}

namespace {

PerRun<bool> wipeAfterUnload;
PerRun<bool> listensForUnload;

void WipeIfAsked(const std::string&) {
    // The subscription stays in place, so unloads that no click asked to wipe after must pass
    // through here untouched.
    if (!*wipeAfterUnload) return;
    *wipeAfterUnload = false;
    // This also empties what the managers that outlive scenes hold in memory, which they would store again.
    BaseProfile::ClearBaseProfileWithoutSystemSettings();
    Settings::DeleteAll();
}

}

void ClearPrefsButton::Click() {
    Settings::DeleteAll();
    // The managers store what they hold as the scene ends, so the store is wiped once more after it has gone, before
    // the menu reads it and begins the first run again.
    *wipeAfterUnload = true;
    // Subscribes only once; each further click would otherwise add another call per unload.
    if (!*listensForUnload) {
        *listensForUnload = true;
        Scenes::Unloaded().Subscribe(&WipeIfAsked);
    }
    Scenes::Load(EnumName(Constants::Scenes::Menu));
}

void PlayerSwitchTest::StartTest() {
    PlayerManager::Instance()->SwitchPlayer(NewPlayerPref);
}

void PlayerSwitchTest::StopTest() {
    PlayerManager::Instance()->ResetPlayer();
}

void PrefabsSetuper::SetMeUp() {
    created.clear();
    for (const Ref<SceneObject>& holder : Holders) {
        if (!holder) continue;
        const Ref<ObjectRespawner> respawner = holder->Get<ObjectRespawner>();
        // A respawner decides alone: if its own template is empty, the holder gets nothing rather
        // than Prefab.
        const Template& prefab = respawner ? respawner->ObjectPrefab : Prefab;
        if (!prefab) continue;
        SceneObject& copy = prefab.Instantiate(*holder);
        copy.SetPositionAndRotation(holder->Position(), holder->Rotation());
        created.push_back(copy);
    }
}

void PrefabsSetuper::DeleteLastCreated() {
    for (const Ref<SceneObject>& copy : created) {
        if (copy) copy->DestroyNow();
    }
    created.clear();
}

bool OneFrameFixedUpdate::IsSameFrameCountFrame() {
    // Three calls in one frame return false, true, true and bring the count to 1, 2, 3.
    const bool same = IsSameFrame();
    if (same) ++_fixedCounts;
    return same;
}

bool OneFrameFixedUpdate::IsSameFrame() {
    const std::int64_t now = Time::FrameCount();
    if (now == frame) return true;
    _fixedCounts = 1;
    frame = now;
    return false;
}

void DPSMeter::OnHit(DamageType, Ref<HitEntity>, float damage, Vec3, Vec3, float) {
    curDmg += damage;
    // Nothing here clears this again, so after the first hit the windows follow one another, and
    // one without hits logs zero.
    TimerStarted = true;
}

void DPSMeter::OnPhysicsStep() {
    if (!TimerStarted) return;
    if (timer < time) {
        timer += Time::Delta();
        return;
    }
    Log::Info("Total damage: {} DPS: {} ({})", curDmg, curDmg / time, Object().Name);
    curDmg = 0;
    timer = 0;
}

}
