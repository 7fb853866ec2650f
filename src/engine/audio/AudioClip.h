#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// An immutable sound. It holds a recipe rather than samples, so making one costs nothing until it is heard.
class AudioClip {
public:
    static constexpr int SampleRate = 44100;

    /// Returns `Length()` seconds of interleaved samples in -1..1. Runs on a worker thread.
    using Generator = std::function<std::vector<float>()>;

    AudioClip(std::string name, float length, int channels, Generator generator)
        : name(std::move(name)), length(length), channels(channels), generator(std::move(generator)) {}

    const std::string& Name() const { return name; }
    float Length() const { return length; }    ///< Seconds.
    int Channels() const { return channels; }  ///< 1 or 2. A stereo clip fades with distance but is not panned.
    std::vector<float> Generate() const { return generator(); }

private:
    std::string name;
    float length;
    int channels;
    Generator generator;
};

/// Clips are compared by identity. An empty one is accepted everywhere, and is silent.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}
