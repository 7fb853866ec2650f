#pragma once

#include "engine/audio/AudioSource.h"
#include "game/Game.h"

namespace Engine {
class BoxCollider;
}

namespace Game {

/// A zone whose looping sounds play while the player is in it, and give way to a zone nested below it.
class AmbientSoundPoint : public Component {
public:
    enum class ZoneType { Sphere, Box };

    struct AmbientPoint {
        std::string Name;
        AudioClipPtr AmbientSound;
        float MaxVolume = 0;
        float MinVolume = 0;
        float CurrentVolume = 0;
        Ref<Engine::AudioSource> AudioSource;
    };

    /// The sources hang under the child of this name of the zone's topmost ancestor.
    static constexpr const char* PointsParetName = "AudioSorses";

    ZoneType CurrZoneType = ZoneType::Sphere;
    float SwitchingDistance = 10;  ///< A sphere's radius; a box takes the mean of its sizes.
    Vec3 BoxRect{};
    TemplateOf<AudioSource> AmbiantPointPrefab;
    std::vector<AmbientPoint> AmbientPoints;
    bool IsPlaing = false;

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnVolumeEnter(Collider&) override;
    void OnVolumeExit(Collider&) override;

private:
    static constexpr const char* AmbiantSoundLayerName = "AmbiantSound";
    static constexpr float MuteLerpSpeed = 0.5f;
    static constexpr float DetectTimeOut = 0.5f;
    static constexpr float MuteLerpSensitivity = 0.9f;  ///< Beyond this share of its distance a zone is quiet.
    static constexpr float SwithOfset = 20;             ///< A box's trigger is on within its distance plus this.

    void SetUp();
    void SetUpPoint(AmbientPoint& point, int index);
    void SetGameVolume(float volume);
    void Detect();
    bool CheckChildsPoints() const;
    void StartSounds();
    void StopSounds();
    /// One step of every sound toward its quietest or its loudest. True when all are there.
    bool Mute(bool mute);
    Routine SoftStop();

    Ref<BoxCollider> BoxTrigger;
    std::vector<Ref<AmbientSoundPoint>> ambientSoundPoints;  ///< This zone and those below it.
    Task softStop;
    float currentVolume = 0;
    bool muting = false;
};

}
