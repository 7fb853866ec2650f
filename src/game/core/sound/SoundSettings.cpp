/*
 * Connects the settings controls to SoundManager: sliders and toggles write through it, and
 * toggles also listen to it so that they follow changes made elsewhere.
 */
#include "game/core/sound/SoundSettings.h"

#include "engine/ui/controls/Slider.h"

namespace Game {

void LocalSoundManager::OnStarted() {
    // Stores the same value again for the sake of its event, which reaches listeners that
    // subscribed in OnCreated.
    SetSoundVolume(SoundManager::Instance()->GetSoundValue());
    SetMusicVolume(SoundManager::Instance()->GetMusicValue());
}

void SoundButtonToggle::OnCreated() {
    SoundManager::Instance()->AddValueChangeByType(Type, {this, &SoundButtonToggle::ValueChanged});
}

void SoundButtonToggle::OnStarted() {
    ValueChanged(SoundManager::Instance()->GetValueByType(Type));
}

void SoundButtonToggle::ValueChanged(float value) {
    if (const Ref<Toggle> toggle = Object().Get<Toggle>()) toggle->SetOn(value > 0);
}

void SoundButtonToggle::ToggleAction(bool isChecked) {
    constexpr float VolumeAfterSilence = 0.5f;
    SoundManager& sounds = *SoundManager::Instance();
    const float stored = sounds.GetValueByType(Type);
    // Switching off stores 0, so the former level is lost: from 0.3, off and on again gives 0.5.
    // Switching on while 0.3 is still stored keeps 0.3.
    const float audible = stored > 0 ? stored : VolumeAfterSilence;
    const float volume = isChecked ? audible : 0;
    sounds.SetValueByType(volume, Type);
    // When switching on, a slider already above 0 stays where it is.
    if (ValueSlider && (!isChecked || ValueSlider->Value() == 0)) ValueSlider->SetValue(volume);
}

void SoundSliderController::OnCreated() {
    Object().Get<Slider>()->SetValue(SoundManager::Instance()->GetValueByType(SoundType));
}

}
