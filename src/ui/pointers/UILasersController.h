#pragma once

#include "ui/pointers/SteamVR_LaserPointer.h"

#include <vector>

namespace Halvesk {

/// Switches a scene's pointers off while a match is being created or joined.
class UILasersController : public Component {
public:
    static inline Event<> OnDisableLasers;
    /// The match could not be created after all: the pointers that were switched off come back.
    static inline Event<> OnRestoreLasers;

    // Set by the scene.
    std::vector<Ref<SteamVR_LaserPointer>> lasers;

    void DisableLasers();
    void RestoreLasers();

private:
    void Enabled() override;

    std::vector<Ref<SteamVR_LaserPointer>> switchedOff;
};

} // namespace Halvesk
