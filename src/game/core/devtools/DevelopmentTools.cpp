#include "game/core/devtools/DevelopmentTools.h"

#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/ui/text/Label.h"
#include "game/characters/player/PlayerManager.h"
#include "game/core/flow/Constants.h"
#include "game/core/profile/BaseProfile.h"

namespace Game {

void FPSCounter::OnStarted() {
    fpsNextPeriod = Time::UnscaledNow() + fpsMeasurePeriod;
    text = Object().Get<Label>();
}

void FPSCounter::OnFrame() {
    ++fpsAccumulator;
    if (Time::UnscaledNow() <= fpsNextPeriod) return;
    currentFps = static_cast<int>(static_cast<float>(fpsAccumulator) / fpsMeasurePeriod);
    fpsAccumulator = 0;
    fpsNextPeriod += fpsMeasurePeriod;
    if (text) text->Text = fmt::format(fmt::runtime(display), currentFps);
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

void DPSMeter::OnHit(DamageType, Ref<HitEntity>, float damage, Vec3, Vec3, float) {
    curDmg += damage;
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
