/*
 * Plays sounds from a source four units in front of a listener and measures what a recorder picks
 * up while the scene steps. Most checks compare loudness, so they hold for noise whose exact
 * samples don't matter. Others cover playback time, WAV files and the way from the microphone
 * through a stream to the source.
 */
#include "backends/openal/SoundRecorder.h"
#include "content/sounds/Synth.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Microphone.h"
#include "platform/audio/WavFile.h"
#include "support/Loudness.h"
#include "support/SceneTest.h"

#include <numeric>

namespace Halvesk {
namespace {

/// What the mixer's dither stays below.
constexpr float Silence = 0.0001f;

class AudioTest : public SceneTest {
protected:
    AudioTest() { head.Add<AudioListener>(); }
    // The volume is static and would otherwise stay at 0 for the tests that follow.
    ~AudioTest() override { AudioListener::volume = 1; }

    static float Heard() {
        const SoundRecorder recorder;
        Step(0.3f);
        return Loudness(recorder.Samples()).mean;
    }

    SceneObject& head = NewObject("Head");
    int renderings = 0;
    // Counts how often the samples are really made, which shows whether a clip is rendered before
    // anyone needs it.
    AudioClipRef hiss = Synth::Clip("Hiss", 1, [this] {
        ++renderings;
        return Synth::Noise(1).LowPass(5000);
    });
    AudioSource& source = NewObject("Source", {0, 0, 4}).Add<AudioSource>(hiss, 0.3f);
};

TEST_F(AudioTest, KeepsTimeByLengthAndPitchWithoutADeviceOrSamples) {
    Time::SetScale(0);
    source.pitch = 2;
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    Step(0.4f);
    // At pitch 2 the one-second clip lasts 0.5 s. Playing again at 0.4 s must start over, or the
    // clip would have ended before the pause. The last 0.15 s then carry it from 0.8 past its end,
    // even though the time scale is 0.
    source.Play();
    Step(0.4f);
    source.Pause();
    Step(1);
    EXPECT_FALSE(source.IsPlaying());
    source.Resume();
    EXPECT_NEAR(source.PlaybackTime(), 0.8f, 0.03f);
    Step(0.15f);
    source.Resume();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(renderings, 0);
}

TEST_F(AudioTest, OneShotsOverlapAndDeactivatingEndsEverything) {
    source.Play();
    Step(0.6f);
    source.PlayOneShot(hiss);
    Step(0.2f);
    EXPECT_NEAR(source.PlaybackTime(), 0.8f, 0.03f);
    // Now at 1.4 s, the main clip has ended at 1 s, but the one-shot begun at 0.6 s lasts until
    // 1.6 s.
    Step(0.6f);
    EXPECT_TRUE(source.IsPlaying());
    source.Object().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ASoundOnTheLeftIsLouderInTheLeftChannelOfARecordedFile) {
    const std::filesystem::path file = dataFolder.Path() / "heard.wav";
    const auto energyOf = [&](int channel) {
        const std::vector<float> samples = ReadWavFile(file, channel).value();
        EXPECT_NEAR(samples.size(), AudioSampleRate / 2, 2);
        // The product of the samples with themselves is the sum of their squares, so a factor of 4
        // here means twice the amplitude.
        return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0f);
    };
    // The source lies along +Z, which is on the left of a head that has turned right.
    for (const auto& [yaw, nearChannel] : {std::pair(90, 0), std::pair(-90, 1)}) {
        head.SetEulerAngles({0, yaw, 0});
        const SoundRecorder recorder;
        source.Play();
        Step(0.5f);
        ASSERT_TRUE(WriteWavFile(file, recorder.Samples(), SoundRecorder::Channels));
        EXPECT_GT(energyOf(nearChannel), 4 * energyOf(1 - nearChannel));
    }
}

TEST_F(AudioTest, DistanceListenerVolumeAndGroupsMultiply) {
    // The readings together take longer than the one-second clip.
    source.loop = true;
    source.Play();
    const float near = Heard();
    ASSERT_GT(near, 0.01f);
    source.Object().SetPosition({0, 0, 4 * source.minDistance});
    EXPECT_NEAR(Heard() / near, 0.25f, 0.03f);

    AudioListener::volume = 0;
    EXPECT_LT(Heard(), Silence);
    source.ignoreListenerVolume = true;
    source.mixerGroup = std::make_shared<MixerGroup>(MixerGroup{-6});
    // Four times the minimum distance leaves a quarter, and -6 dB halves that to 0.125. The
    // listener's volume of 0 no longer counts.
    EXPECT_NEAR(Heard() / near, 0.125f, 0.02f);
    source.maxDistance = 3 * source.minDistance;
    EXPECT_LT(Heard(), Silence);
}

TEST_F(AudioTest, ManyMoreSoundsThanChannelsLeaveTheLoudest) {
    for (int i = 0; i < 200; ++i) {
        // The loud sound comes late, so handing out channels in order of arrival would lose it.
        source.PlayOneShot(hiss, i == 150 ? 1 : 0.002f);
    }
    EXPECT_GT(Heard(), 0.02f);
}

TEST_F(AudioTest, AVolleyOfLoudSoundsDoesNotClip) {
    const SoundRecorder recorder;
    for (int shot = 0; shot < 30; ++shot) {
        source.PlayOneShot(hiss, 2);
        // The shots start a frame apart and the clip lasts a second, so they pile up until all
        // thirty sound together.
        StepFrames();
    }
    EXPECT_LT(Loudness(recorder.Samples()).peak, 0.9f);
}

TEST_F(AudioTest, ARoarDoesNotClipFromAnySide) {
    source.clip = Synth::Clip("Roar", 1, [] { return Synth::Voice(1, 110, {.growl = 1}).Drive(4); });
    source.volume = 0.45f;
    for (int yaw = 0; yaw < 360; yaw += 30) {
        head.SetEulerAngles({0, yaw, 0});
        const SoundRecorder recorder;
        source.Play();
        Step(0.4f);
        EXPECT_LT(Loudness(recorder.Samples()).peak, 0.9f) << yaw;
    }
}

TEST_F(AudioTest, AFileSpeaksThroughTheMicrophoneIntoAStream) {
    const std::filesystem::path file = dataFolder.Path() / "voice.wav";
    const AudioClipRef tone = Synth::Clip("Tone", 0.2f, [] { return Synth::Tone(Synth::Wave::Sine, 0.2f, 400); });
    ASSERT_TRUE(WriteWavFile(file, tone->Samples(), 1));
    ASSERT_TRUE(Microphone::FeedFromFile(file));
    source.stream = std::make_shared<AudioStream>();
    source.Play();
    Microphone::OnSamples.Add(&source, [&](std::span<const float> samples) { source.stream->Write(samples); });

    const SoundRecorder recorder;
    // Only the tail is measured, because the recording also holds the earlier sentences and
    // pauses.
    const auto lastHeard = [&] { return Loudness(recorder.Samples().last(AudioSampleRate / 5)).mean; };
    for (int sentence = 0; sentence < 2; ++sentence) {
        Microphone::SetRecording(true);
        Step(0.6f);
        // The mean of a rectified sine is 2 / Pi of its amplitude, here 0.9. The tone lasts just
        // 0.2 s, so a level after 0.6 s also shows that the file repeats.
        EXPECT_NEAR(Microphone::Level(), 0.9f * 2 / Pi, 0.01f);
        EXPECT_GT(lastHeard(), 0.03f);
        Microphone::SetRecording(false);
        Step(0.4f);
        EXPECT_EQ(Microphone::Level(), 0);
        EXPECT_LT(lastHeard(), Silence);
    }
    // The microphone is shared, so later tests must not inherit this file as input.
    Microphone::SetInput(nullptr);
}

TEST_F(AudioTest, ADamagedFileIsRefusedOrReadAsFarAsItGoes) {
    const std::filesystem::path file = dataFolder.Path() / "damaged.wav";
    ASSERT_TRUE(WriteWavFile(file, hiss->Samples().first(8), 1));
    // Cuts one byte at a time, from one short of the full size down to an empty file. Even the
    // first cut damages the eighth sample, so fewer than 8 may come back.
    for (auto size = std::filesystem::file_size(file); size-- > 0;) {
        std::filesystem::resize_file(file, size);
        EXPECT_LT(ReadWavFile(file).value_or(std::vector<float>{}).size(), 8u);
    }
    EXPECT_FALSE(Microphone::FeedFromFile(file));
}

} // namespace
} // namespace Halvesk
