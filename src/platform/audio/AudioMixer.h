#pragma once

#include <memory>
#include <string_view>

namespace Halvesk {

/// A volume that several sources share.
struct MixerGroup {
    /// 0 leaves the sources as they are; -80 or less silences them.
    float decibels = 0;

    float Gain() const;
};

/// The group that every sound passes through last, music included.
class AudioMixer {
public:
    static MixerGroup& Master();

    /// Sets an exposed level in decibels and says whether there is one of that name. "MasterVolume" is `Master`'s.
    static bool SetLevel(std::string_view parameter, float decibels);
};

using MixerGroupRef = std::shared_ptr<const MixerGroup>;

} // namespace Halvesk
