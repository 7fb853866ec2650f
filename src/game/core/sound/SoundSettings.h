#pragma once

#include "game/core/sound/SoundManager.h"

namespace Engine {
class Slider;
}

namespace Game {

/// What a scene's volume sliders call. At start it lets every listener of the scene hear both volumes once.
class LocalSoundManager : public Component {
public:
    void SetSoundVolume(float value) { SoundManager::Instance()->SetSoundValue(value); }
    void SetMusicVolume(float value) { SoundManager::Instance()->SetMusicValue(value); }

protected:
    void OnStarted() override;
};

/// Beside a toggle: switches one volume off and on, and shows whether it is above 0.
class SoundButtonToggle : public Component {
public:
    Ref<Slider> ValueSlider;  ///< Optional.
    SoundManager::SoundType Type = SoundManager::SoundType::Sound;

    /// Bind it to the toggle's `Changed`.
    void ToggleAction(bool isChecked);
    void ValueChanged(float value);

protected:
    void OnCreated() override;
    void OnStarted() override;
};

/// Beside a slider: starts it at the stored volume.
class SoundSliderController : public Component {
public:
    SoundManager::SoundType SoundType = SoundManager::SoundType::Sound;

protected:
    void OnCreated() override;
};

}
