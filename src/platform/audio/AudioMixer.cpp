/*
 * Converts decibels to the factor that samples are multiplied by, and holds the one master group.
 */
#include "platform/audio/AudioMixer.h"

#include <cmath>

namespace Halvesk {

float MixerGroup::Gain() const {
    constexpr float Silence = -80;
    // -20 gives 0.1 and 20 gives 10. At -80 the power would still be 0.0001, so silence is set to
    // exactly 0.
    return decibels <= Silence ? 0 : std::pow(10.0f, decibels / 20);
}

MixerGroup& AudioMixer::Master() {
    static MixerGroup master;
    return master;
}

bool AudioMixer::SetLevel(std::string_view parameter, float decibels) {
    if (parameter != "MasterVolume") {
        return false;
    }
    Master().decibels = decibels;
    return true;
}

} // namespace Halvesk
