#pragma once

#include "content/Content.h"
#include "engine/audio/AudioClip.h"

namespace Engine {
class AudioSource;
}

namespace Game {
class TalkingObject;
}

namespace Content {

enum class Voice { Low, High, Gruff, Robot };

/// A positional source at head height, heard within `range` metres, that follows the sound setting.
AudioSource& AddSpeaker(SceneObject& parent, std::string name, float range);
/// Every call of every kind in that voice.
std::vector<Engine::AudioClipPtr> VoiceLines(Voice voice);
/// A speaker with that voice's calls of every kind.
TalkingObject& AddVoice(SceneObject& person, Voice voice);

}
