#pragma once

#include "engine/audio/AudioClip.h"
#include "game/Game.h"
#include "game/core/SlowUpdateProc.h"
#include "game/core/pool/IInitable.h"

namespace Engine {
class AudioSource;
}

namespace Game {

class DummyDriver;

/// Wails and flashes, on the roof and on the map, for as long as an officer sits at the wheel.
class PoliceSiren : public Component, public IInitable {
public:
    Ref<SceneObject> BlueLight;
    Ref<SceneObject> RedLight;
    Ref<SceneObject> BlueMark;
    Ref<SceneObject> RedMark;
    float ChangeLightTime = 0.5f;  ///< Seconds.
    Ref<AudioSource> SirenAudioSource;
    AudioClipPtr SirenSound;

    void Init() override;
    void DeInit() override;

protected:
    void OnCreated() override;
    void OnPhysicsStep() override;

private:
    void CheckDriver();
    void ChangeLight();
    Routine ChangeMarks();

    Ref<DummyDriver> currentDummyDriver;
    SlowUpdateProc slowUpdateProc{[this] { ChangeLight(); }, ChangeLightTime};
    bool working = false;
    bool activeRedLight = false;
    bool activeRedMark = false;
};

}
