/*
 * Runs the siren, roof lights and map marks of a police car. Init only loads the clip and
 * schedules CheckDriver, which starts the show if it finds a driver. DeInit ends it, whether
 * called directly, by the driver's exit event or by his return to the pool. The lights are timed
 * by physics steps, the marks by frames.
 */
#include "game/vehicles/car/PoliceSiren.h"

#include "engine/audio/AudioSource.h"
#include "game/core/pool/PoolManager.h"
#include "game/vehicles/DummyDriver.h"

namespace Game {
namespace {

constexpr int ChangeMarkerWaitingFrame = 15;
/// Whoever takes the vehicle from the pool seats its driver within this time.
constexpr float DriverCheckDelay = 0.2f;

}

void PoliceSiren::OnCreated() {
    slowUpdateProc.UpdateTime = ChangeLightTime;
    DeInit();
}

void PoliceSiren::Init() {
    if (SirenSound) SirenAudioSource->SetClip(SirenSound);
    After(DriverCheckDelay, &PoliceSiren::CheckDriver);
}

void PoliceSiren::DeInit() {
    SirenAudioSource->Stop();
    SirenAudioSource->SetClip(nullptr);
    for (const Ref<SceneObject>& flash : {RedLight, BlueLight, RedMark, BlueMark}) flash->SetActive(false);
    if (currentDummyDriver) currentDummyDriver->DummyExitEvent.Unsubscribe(this, &PoliceSiren::DeInit);
    currentDummyDriver = nullptr;
    working = false;
    StopAllRoutines();
    // Drops a pending CheckDriver too, so a car put away within the delay does not start wailing
    // afterwards.
    CancelAllCalls();
}

void PoliceSiren::CheckDriver() {
    currentDummyDriver = Object().GetInChildren<DummyDriver>();
    if (!currentDummyDriver) return;
    currentDummyDriver->DummyExitEvent.Subscribe(this, &PoliceSiren::DeInit);
    // An officer who is thrown out raises no exit event.
    const auto onReturn = [this, puppet = currentDummyDriver](SceneObject&) {
        // The siren may have moved on to another driver by then, whom this one's return must not
        // silence.
        if (currentDummyDriver == puppet) DeInit();
    };
    PoolManager::Instance()->AddBeforeReturnEvent(currentDummyDriver, {this, onReturn});
    SirenAudioSource->Play();
    Start(ChangeMarks());
    working = true;
}

void PoliceSiren::OnPhysicsStep() {
    if (working) slowUpdateProc.ProceedOnFixedUpdate();
}

void PoliceSiren::ChangeLight() {
    activeRedLight = !activeRedLight;
    RedLight->SetActive(activeRedLight);
    BlueLight->SetActive(!activeRedLight);
}

Routine PoliceSiren::ChangeMarks() {
    while (true) {
        activeRedMark = !activeRedMark;
        RedMark->SetActive(activeRedMark);
        BlueMark->SetActive(!activeRedMark);
        // At 60 frames per second the marks swap 4 times a second.
        for (int frame = 0; frame < ChangeMarkerWaitingFrame; ++frame) co_await EndOfFrame();
    }
}

}
