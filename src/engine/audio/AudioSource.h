#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A volume shared by several sources.
struct AudioGroup {
    std::string Name;
    float Volume = 1;
};

/// How a positional sound fades between its two distances.
enum class AudioRolloff { Natural, Linear };

/// Plays one clip, and any number of one-shots over it. It follows unscaled time, and behaves the same with or without
/// a sound card. Deactivating or disabling it stops everything that it plays.
class AudioSource : public Component {
public:
    static constexpr int DefaultOrder = EngineOrder;

    float Volume = 1;  ///< Heard clamped to 0..1.
    float Pitch = 1;   ///< Playback speed; 0 holds the clip where it is.
    bool Loop = false;
    bool PlayOnActivation = false;
    bool Positional = false;  ///< Panned and faded by its place relative to the listener.
    float MinDistance = 5;    ///< Full volume within this many metres.
    float MaxDistance = 80;   ///< Silent beyond this many metres.
    AudioRolloff Rolloff = AudioRolloff::Natural;
    std::shared_ptr<AudioGroup> Group;

    const AudioClipPtr& Clip() const { return main.Clip; }
    /// A different clip stops and rewinds the source; the same clip changes nothing.
    void SetClip(AudioClipPtr clip);

    /// Starts the clip: from the position set since the last stop, otherwise from its beginning.
    void Play();
    /// Starts when `AudioSystem::Clock()` reaches `clockTime`, and counts as playing meanwhile.
    void PlayScheduled(double clockTime);
    /// Plays `clip` once over whatever else is playing, at `Volume` times `volumeScale`.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);
    /// Ends the clip and the one-shots, and rewinds.
    void Stop();
    /// True while the clip or a one-shot plays.
    bool IsPlaying() const { return playing || !oneShots.empty(); }

    float Position() const { return static_cast<float>(main.Position); }  ///< Seconds into the clip.
    void SetPosition(float seconds);

    /// Plays `clip` once at a place, on an object of its own that goes away afterwards.
    static void PlayClipAtPoint(AudioClipPtr clip, Vec3 position, float volume = 1);

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnAppPause(bool paused) override;

private:
    friend class AudioSystem;

    struct Playback {
        AudioClipPtr Clip;
        double Position = 0;
        float VolumeScale = 1;
        std::uint64_t Id = 0;  ///< New at every start and seek, which is how the device knows to jump.
    };

    void Enlist();
    void Advance(double clock, float seconds);

    Playback main;
    std::vector<Playback> oneShots;
    double startTime = 0;
    bool playing = false;
    bool listed = false;  ///< Known to the AudioSystem.
    bool positionChosen = false;
    bool destroyWhenDone = false;
};

/// The ears. The one activated last is used; without any, positional sounds are heard as if they were not.
class AudioListener : public Component {
protected:
    void OnActivated() override;
    void OnDeactivated() override;
};

}
