#pragma once

namespace Halvesk {

/// The asset tier of a build.
enum class Quality { PC, Mobile };

/// The tier of the headset that the game runs on.
enum class HeadsetQualityType { LowQuality, HighQuality };

bool IsMobileQuality();

/// The variant of the running asset tier.
template <class T>
const T& ForQuality(const T& pc, const T& mobile) {
    return IsMobileQuality() ? mobile : pc;
}

} // namespace Halvesk
