/*
 * Mixes the game's sounds into memory through an OpenAL loopback device, which renders when asked
 * instead of in real time. Each Play passes the frame to an ordinary OpenAlMixer, then renders as
 * many samples as the frame lasted.
 */
#include "backends/openal/SoundRecorder.h"

#include "backends/openal/OpenAlMixer.h"
#include "platform/audio/Audio.h"

#include <AL/alext.h>
#include <stdexcept>

namespace Halvesk {
namespace {

template <class Function>
Function LibraryFunction(const char* name) {
    const auto function = reinterpret_cast<Function>(alcGetProcAddress(nullptr, name));
    if (!function) {
        throw std::runtime_error(std::string("the sound library has no ") + name);
    }
    return function;
}

} // namespace

// The order of members matters: the mixer is built on the device above it, and closes it in the
// end. Deferred rendering makes a clip the moment it is needed, so the result does not hang on the
// speed of threads.
struct SoundRecorder::Loopback {
    LPALCRENDERSAMPLESSOFT render = LibraryFunction<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT");
    ALCdevice* device = LibraryFunction<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT")(nullptr);
    OpenAlMixer mixer{device,
                      {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, ALC_FREQUENCY,
                       AudioSampleRate},
                      std::launch::deferred};
};

SoundRecorder::SoundRecorder() : loopback(std::make_unique<Loopback>()) {
    if (!loopback->mixer.IsWorking()) {
        throw std::runtime_error("the sound library cannot mix into memory");
    }
    // Registered last, so that a constructor that throws leaves no pointer behind.
    Audio::SetOutput(this);
}

SoundRecorder::~SoundRecorder() {
    Audio::SetOutput(nullptr);
}

void SoundRecorder::Play(std::span<const AudibleSound> sounds, float seconds) {
    for (const AudibleSound& sound : sounds) {
        if (sound.clip) {
            float& highest = gains[sound.clip->Name()];
            highest = std::max(highest, sound.gain);
        }
    }
    loopback->mixer.Play(sounds, seconds);
    recordedSeconds += seconds;
    const std::size_t before = samples.size();
    // The length comes from the total time, so fractions are not lost: two frames of 800.5 samples
    // give 800 and then 801.
    samples.resize(static_cast<std::size_t>(recordedSeconds * AudioSampleRate) * Channels);
    // The library counts a left and right pair as one, hence the division.
    loopback->render(loopback->device, samples.data() + before,
                     static_cast<ALCsizei>(samples.size() - before) / Channels);
}

} // namespace Halvesk
