#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// Switches its object, a map's bushes, grass and flowers, off for good once the 15th wave has begun, when the waves
/// bring the most enemies at once. Every client reads the streamed wave, so all switch at the same one.
class FoliageDisabler : public Component {
public:
    /// The last wave, counted from 1, that still has foliage.
    static constexpr int waveToDisableFoliage = 14;

private:
    void Update() override;
};

} // namespace Halvesk
