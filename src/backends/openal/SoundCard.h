#pragma once

#include "platform/audio/AudioOutput.h"

#include <memory>

namespace Halvesk {

/// Plays the game on the system's sound card and lends it the system's microphone, for as long as it lasts. Where
/// either is missing there is silence.
class SoundCard {
public:
    SoundCard();
    SoundCard(const SoundCard&) = delete;
    SoundCard& operator=(const SoundCard&) = delete;
    ~SoundCard();

private:
    std::unique_ptr<AudioOutput> output;
};

} // namespace Halvesk
