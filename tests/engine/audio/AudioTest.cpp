/*
 * Checks audio sources in two ways. AudioTest runs without an output device, so playback is
 * followed by position and state alone, with clips that fail the test if their samples are asked
 * for. HeardAudioTest opens a loopback device, renders short stretches and compares the peaks in
 * both ears.
 */
#include "engine/audio/AudioSystem.h"
#include "support/WorldTest.h"

#include <thread>

namespace Engine {
namespace {

AudioClipPtr Tone(float length) {
    return std::make_shared<AudioClip>("Tone", length, 1, [length] {
        std::vector<float> samples(static_cast<std::size_t>(length * AudioClip::SampleRate));
        // One wave takes 100 samples, as 100 * 0.02 * Pi is a full turn, at half of full scale.
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = 0.5f * std::sin(static_cast<float>(i % 100) * 0.02f * Pi);
        return samples;
    });
}

AudioClipPtr NeverHeard(float length) {
    return std::make_shared<AudioClip>("Unheard", length, 1, [] {
        ADD_FAILURE() << "Generated without a device";
        return std::vector<float>{};
    });
}

class AudioTest : public WorldTest {
protected:
    static constexpr float Frame = 0.02f;
    AudioSource& source = SceneObject::Create("Speaker").Add<AudioSource>();
};

TEST_F(AudioTest, PlaysFromAChosenPositionAtItsPitchEvenWhilePaused) {
    Time::SetScale(0);
    source.SetClip(NeverHeard(3));
    source.Pitch = 2;
    source.SetPosition(1);
    source.Play();
    RunFor(0.5s);
    // From 1 at double pitch, 0.5 s reaches 2, and 0.6 s more would reach 3.2, past the clip's end
    // at 3. The looped run covers 4 from the start again and wraps to 1.
    EXPECT_NEAR(source.Position(), 2, 2 * Frame);
    RunFor(0.6s);
    EXPECT_FALSE(source.IsPlaying());

    source.Loop = true;
    source.Play();
    RunFor(2s);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Position(), 1, 2 * Frame);
}

TEST_F(AudioTest, OnlyADifferentClipStopsIt) {
    source.SetClip(NeverHeard(3));
    source.Play();
    source.SetClip(source.Clip());
    EXPECT_TRUE(source.IsPlaying());
    // Another clip object counts as different, though it is alike in name and length.
    source.SetClip(NeverHeard(3));
    EXPECT_FALSE(source.IsPlaying());

    source.SetClip(nullptr);
    source.Play();
    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, OneShotsLeaveTheClipAloneAndDeactivationEndsBoth) {
    source.SetClip(NeverHeard(1));
    source.Play();
    RunFor(0.5s);
    source.PlayOneShot(NeverHeard(2));
    EXPECT_NEAR(source.Position(), 0.5f, Frame);
    RunFor(1s);
    // The clip ended at 1 s, so at 1.5 s only the one-shot, which runs until 2.5 s, keeps the
    // source playing.
    EXPECT_TRUE(source.IsPlaying());

    source.Play();
    source.Object().SetActive(false);
    source.Object().SetActive(true);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, AScheduledStartCountsAsPlayingAndWaits) {
    source.SetClip(NeverHeard(3));
    source.PlayScheduled(AudioSystem::Clock() + 1);
    RunFor(0.9s);
    EXPECT_TRUE(source.IsPlaying());
    // A source that waits for its time reports that it is playing, so the position is what shows
    // that it has not begun.
    EXPECT_EQ(source.Position(), 0);
    RunFor(0.6s);
    EXPECT_NEAR(source.Position(), 0.5f, Frame);
}

TEST_F(AudioTest, AClipAtAPointClearsUpAfterItself) {
    AudioSource::PlayClipAtPoint(NeverHeard(1), {});
    RunFor(0.9s);
    EXPECT_EQ(Scenes::FindAll<AudioSource>().size(), 2u);
    RunFor(0.2s);
    EXPECT_EQ(Scenes::FindAll<AudioSource>().size(), 1u);
}

class HeardAudioTest : public AudioTest {
protected:
    void SetUp() override {
        output = AudioDevice::OpenLoopback();
        ASSERT_TRUE(output);
        ears.Add<AudioListener>();
        source.Positional = source.Loop = true;
        source.SetClip(Tone(1));
        source.Play();
        // Goes on once sound has arrived, or after 1000 tries. The source loops, so it cannot run
        // out meanwhile.
        for (int wait = 0; wait < 1000 && Listen().x == 0; ++wait) std::this_thread::sleep_for(5ms);
    }

    /// The peaks in the left and the right ear.
    Vec2 Listen() {
        RunFrames();
        output->RenderLoopback(0.05f);  // Gains glide to their new values.
        const std::vector<float> samples = output->RenderLoopback(0.02f);
        Vec2 peaks;
        // Samples alternate between left and right, so even indices belong to x.
        for (std::size_t i = 0; i < samples.size(); ++i) peaks[i % 2] = std::max(peaks[i % 2], std::abs(samples[i]));
        return peaks;
    }

    Vec2 ListenTo(Vec3 place) {
        source.Object().SetPosition(place);
        return Listen();
    }

    // A reference into the running system, so opening the device in SetUp gives that system its
    // output.
    std::unique_ptr<AudioDevice>& output = World::Service<AudioSystem>().Output;
    SceneObject& ears = SceneObject::Create("Ears");
};

TEST_F(HeardAudioTest, ASoundIsLouderOnItsOwnSideAndFadesWithDistance) {
    const Vec2 near = ListenTo({6, 0, 0});
    EXPECT_GT(near.y, 2 * near.x);
    EXPECT_GT(near.x, 0.01f);

    const Vec2 far = ListenTo({30, 0, 0});
    EXPECT_GT(far.y, 0);
    EXPECT_LT(far.y, near.y / 3);
    EXPECT_EQ(ListenTo({source.MaxDistance + 1, 0, 0}), Vec2{});

    // Facing the other way puts the same place on the left.
    ears.SetRotation(Euler(0, 180, 0));
    const Vec2 turned = ListenTo({6, 0, 0});
    EXPECT_GT(turned.x, 2 * turned.y);
}

TEST_F(HeardAudioTest, VolumesMultiplyAndADestroyedSourceFallsSilent) {
    source.Positional = false;
    const float full = ListenTo({500, 0, 0}).x;
    ASSERT_GT(full, 0.1f);

    // A volume of 7 must count as no more than full, so the group's 0.5 alone halves the peak.
    source.Volume = 7;
    source.Group = std::make_shared<AudioGroup>(AudioGroup{"Ambience", 0.5f});
    EXPECT_NEAR(Listen().x, full / 2, 0.01f);

    source.Object().Destroy();
    RunFrames();
    EXPECT_EQ(Listen(), Vec2{});
}

}
}
