#include "content/sounds/PointSounds.h"

#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "game/core/sound/PointSoundManager.h"

namespace Content {

namespace {

/// Within `fullVolumeRange` metres of the listener a sound is not faded; beyond `range` it is not heard.
Template Speaker(const std::string& name, float fullVolumeRange, float range) {
    return Template::Shared(name, [=](SceneObject& root) {
        AudioSource& source = root.Add<AudioSource>();
        source.Positional = range > 0;
        source.MinDistance = fullVolumeRange;
        source.MaxDistance = range;
    });
}

Template NearSpeaker() {
    return Speaker("PointSound", 8, 70);
}
Template FarSpeaker() {
    return Speaker("PointSound3D", 20, 220);
}
/// For what is said to the player, wherever it is played.
Template Announcer() {
    return Speaker("FlatSound", 0, 0);
}

Template SpeakerFor(TypeOfSound type) {
    switch (type) {
        case TypeOfSound::Explosion:
        case TypeOfSound::StrongCarHit: return FarSpeaker();
        case TypeOfSound::GetAchievment:
        case TypeOfSound::GetCollectionItem:
        case TypeOfSound::Fail: return Announcer();
        default: return nullptr;
    }
}

void AddTakes(PointSoundManager& player, const std::string& name, TypeOfSound type, const Template& speaker) {
    for (const AudioClipPtr& clip : Sounds::Takes(name)) {
        player.AudioClips.push_back({.name = name, .specificPointSound = speaker, .clip = clip, .type = type});
    }
}

}

void AddPointSounds(SceneObject& object) {
    PointSoundManager& player = object.Add<PointSoundManager>();
    player.pointSound = NearSpeaker();
    player.SamplePointSound3D = FarSpeaker();

    for (const TypeOfSound type : EnumValues<TypeOfSound>()) {
        if (type != TypeOfSound::None) AddTakes(player, EnumName(type), type, SpeakerFor(type));
    }
    // Its number lies beyond those whose names the compiler gives us.
    AddTakes(player, "OpenDoorSound", TypeOfSound::OpenDoorSound, nullptr);
    AddTakes(player, "QwestFailed", TypeOfSound::None, Announcer());
    AddTakes(player, "Hit", TypeOfSound::None, nullptr);
}

}
