#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/render/Assets.h"
#include "game/Game.h"

namespace Engine {
class Image;
class Label;
}

namespace Game {

/// The radio of the player's vehicle. A station resumes where it would be had it played on.
class RadioManager : public Component {
public:
    struct RadioStation {
        std::string Name;
        SpritePtr LogoSprite;
        std::vector<AudioClipPtr> AudioClips;
        int CurrentClipIndex = 0;
        bool StationEnabled = false;  ///< It has played before.
        float LastTime = 0;           ///< The game time at which the player last switched away.
        float LastClipTime = 0;       ///< Where its clip was then.
    };

    /// No clip is joined in its last so many seconds.
    static constexpr float ClipOffset = 1.5f;

    Ref<SceneObject> RadioPanel;
    Ref<Image> RadioLogoImage;
    Ref<Label> RadioNameText;
    std::vector<RadioStation> Stations;
    bool BlockRadio = false;

    static Ref<RadioManager> Instance() { return instance; }

    /// On a random station.
    void EnableRadio();
    void DisableRadio();
    void NextStation() { TuneBy(1); }
    void PrevStation() { TuneBy(-1); }
    void NextClip();
    void EnableStation();
    void DisableStation();
    /// An offset of 0 is a random place, and a negative one the beginning.
    void TurnClipFromPlace(float timeOffset, bool isStop);
    /// In start..end-1, and never `exclusion` unless there is no choice.
    static int GetRandomIndex(int start, int end, int exclusion);

protected:
    void OnCreated() override { instance = this; }
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    static inline Ref<RadioManager> instance;

    RadioStation& Station() { return Stations.at(currentRadioIndex); }
    const AudioClipPtr& CurrentClip() { return Station().AudioClips.at(Station().CurrentClipIndex); }
    void TuneBy(int step);
    void PickAnotherClip();

    Ref<AudioSource> audioSource;
    int currentRadioIndex = 0;
    bool isPlay = false;
    float prevRadioInput = 0;
};

}
