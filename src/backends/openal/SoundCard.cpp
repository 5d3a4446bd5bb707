/*
 * Connects the game to the system's default sound device and microphone. The constructor opens the
 * output at once and registers a mixer if that works, while the capture device is opened when it
 * is first asked about or read from. The destructor takes both away from the game again.
 */
#include "backends/openal/SoundCard.h"

#include "backends/openal/OpenAlMixer.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Microphone.h"
#include "platform/system/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <utility>

namespace Halvesk {
namespace {

/// On a machine without sound, the system's sound library fills standard error with complaints of its own.
template <class Opener>
ALCdevice* OpenQuietly(Opener open) {
    // Descriptor 2 points to /dev/null while `open` runs and is then restored from its copy. This
    // holds for the whole process, so what other threads write there meanwhile is lost too.
    const int standardError = dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = open();
    dup2(standardError, STDERR_FILENO);
    close(nowhere);
    close(standardError);
    return device;
}

class OpenAlMicrophone final : public AudioInput {
public:
    ~OpenAlMicrophone() override { Close(); }

    bool IsConnected() const override {
        // The answer is kept, so a machine is probed once; a device plugged in later goes
        // unnoticed.
        if (!isConnected) {
            // The library lists a default device even where there is none; only opening it tells.
            ALCdevice* probe = Open();
            isConnected = probe != nullptr;
            if (probe) {
                alcCaptureCloseDevice(probe);
            }
        }
        return *isConnected;
    }

    void Capture(float /*seconds*/, std::vector<float>& samples) override {
        // Opens on first use, and again after Close, which leaves isConnected as it was. Once an
        // attempt has failed, later calls return without trying again.
        if (!device && isConnected.value_or(true)) {
            device = Open();
            isConnected = device != nullptr;
            if (device) {
                alcCaptureStart(device);
            }
        }
        if (!device) {
            return;
        }
        // Asks for exactly what is waiting, since OpenAL treats a request for more as an error.
        // The samples are added after those already in the list.
        ALCint count = 0;
        alcGetIntegerv(device, ALC_CAPTURE_SAMPLES, 1, &count);
        raw.resize(count);
        alcCaptureSamples(device, raw.data(), count);
        for (const std::int16_t sample : raw) {
            samples.push_back(FromSixteenBits(sample));
        }
    }

    void Close() override {
        if (device) {
            alcCaptureCloseDevice(std::exchange(device, nullptr));
        }
    }

private:
    static ALCdevice* Open() {
        // The last argument lets the library hold a quarter of a second; Capture must come more
        // often than that to keep up.
        return OpenQuietly(
            [] { return alcCaptureOpenDevice(nullptr, AudioSampleRate, AL_FORMAT_MONO16, AudioSampleRate / 4); });
    }

    ALCdevice* device = nullptr;
    mutable std::optional<bool> isConnected;
    std::vector<std::int16_t> raw;
};

} // namespace

SoundCard::SoundCard() {
    ALCdevice* device = OpenQuietly([] { return alcOpenDevice(nullptr); });
    // The mixer takes the device even if it is null. One that does not work is destroyed at the
    // end of this constructor.
    auto mixer = std::make_unique<OpenAlMixer>(device, std::vector<ALCint>{}, std::launch::async);
    if (mixer->IsWorking()) {
        output = std::move(mixer);
        Audio::SetOutput(output.get());
    } else {
        Log::Info("No sound card: the game is silent");
    }
    // A file that speaks for the microphone keeps its place.
    if (!Microphone::IsConnected()) {
        Microphone::SetInput(std::make_unique<OpenAlMicrophone>());
    }
}

SoundCard::~SoundCard() {
    // Comes before `output` is destroyed, as Audio was given a bare pointer to it.
    Audio::SetOutput(nullptr);
    Microphone::SetInput(nullptr);
}

} // namespace Halvesk
