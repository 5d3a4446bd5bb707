#pragma once

#include "backends/openxr/EyeSwapchain.h"
#include "backends/openxr/OpenXrSystem.h"
#include "platform/rendering/Foveation.h"

#include <optional>
#include <span>

namespace Halvesk {

/// Hands the game's wish for less detail at the rims of the view to the runtime, each time it changes. A runtime that
/// cannot do it is left alone, and the log says so once.
class OpenXrFoveation {
public:
    OpenXrFoveation(const OpenXrSystem& system, XrSession session);

    bool IsAvailable() const { return isAvailable; }
    /// Before the eyes are drawn.
    void Apply(std::span<const XrSwapchain> swapchains);

private:
    XrSession session;
    bool isAvailable = false;
    bool hasSaidItIsMissing = false;
    PFN_xrCreateFoveationProfileFB createProfile = nullptr;
    PFN_xrDestroyFoveationProfileFB destroyProfile = nullptr;
    PFN_xrUpdateSwapchainFB updateSwapchain = nullptr;
    /// What the swapchains were last given; a new set of swapchains starts without.
    std::optional<Foveation::Wanted> applied;
};

} // namespace Halvesk
