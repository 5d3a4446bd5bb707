/*
 * Feeds a pure tone to one player's microphone and measures how much of that tone the other player
 * hears, with push-to-talk off and on, with the speaker muted, and with the listener's voice chat
 * off.
 */
#include "platform/audio/AudioClip.h"
#include "platform/audio/WavFile.h"
#include "support/Friends.h"

#include <gtest/gtest.h>

#include <complex>
#include <numbers>

namespace Halvesk {
namespace {

/// Between two notes, so the music has little of it.
constexpr float ToneRadiansPerSample = 2 * std::numbers::pi_v<float> * 1210 / AudioSampleRate;

// Writes one second of mono sound, with a peak of 12,000 out of 32,767, or about 0.37. A failed
// ASSERT_TRUE leaves this function but not the test that called it.
void WriteTone(const std::filesystem::path& file) {
    std::vector<std::int16_t> samples(AudioSampleRate);
    for (std::size_t index = 0; index < samples.size(); ++index) {
        samples[index] = static_cast<std::int16_t>(12'000 * std::sin(ToneRadiansPerSample * static_cast<float>(index)));
    }
    ASSERT_TRUE(WriteWavFile(file, samples, 1));
}

// Correlates the samples with the tone's frequency, so other sounds largely cancel and the phase
// does not matter. A tone of amplitude 0.3 over n samples sums to about 0.15 n, and the factor 2
// restores 0.3.
float ToneAmplitude(const std::vector<float>& samples) {
    std::complex<float> sum;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        sum += samples[index] * std::polar(1.0f, ToneRadiansPerSample * static_cast<float>(index));
    }
    return 2 * std::abs(sum) / static_cast<float>(samples.size());
}

TEST(VoiceChatTest, AToneIsHeardWhileItsSpeakerHoldsTheButtonAndIsNotMuted) {
    constexpr float Audible = 0.03f;
    constexpr float Inaudible = 0.005f;
    const TemporaryFolder folder;
    WriteTone(folder.Path() / "tone.wav");
    Friends party;
    Client& speaker = party.Add("Robin", {"--microphone", folder.Path() / "tone.wav"});
    Client& listener = party.Add("Marian");
    party.Host(speaker);
    party.Join(listener);

    // The first second lets a changed switch take effect. Then the loudest of twelve slices of a
    // tenth of a second counts, so a gap in some of them does no harm.
    const auto heard = [&] {
        const std::filesystem::path recording = folder.Path() / "heard.wav";
        party.Step(1);
        float loudest = 0;
        for (int turn = 0; turn < 12; ++turn) {
            speaker.Step(0.1f);
            speaker.Do("sync");
            listener.Do("sync");
            listener.Do("listen " + recording.string() + " 0.1");
            loudest = std::max(loudest, ToneAmplitude(ReadWavFile(recording).value()));
        }
        return loudest;
    };
    const auto timesNamed = [&] { return std::ranges::count(listener.Texts(), "Robin"); };

    EXPECT_LT(heard(), Inaudible) << "before push-to-talk";
    // Robin's name may stand in the listener's menu anyway, so later counts are compared with this
    // one: one more while he is heard, the same when muted.
    const auto namedWhileSilent = timesNamed();
    speaker.Do("input left.primary 1");
    EXPECT_GT(heard(), Audible);
    EXPECT_EQ(timesNamed(), namedWhileSilent + 1);

    listener.Click("Mute");
    EXPECT_LT(heard(), Inaudible) << "muted";
    EXPECT_EQ(timesNamed(), namedWhileSilent);
    listener.Click("Mute");
    EXPECT_GT(heard(), Audible);

    // The speaker still holds the button and is no longer muted, so the silence must come from
    // this setting.
    listener.Click("Settings");
    listener.Click("VoiceChat");
    EXPECT_LT(heard(), Inaudible) << "with the listener's voice chat off";
}

} // namespace
} // namespace Halvesk
