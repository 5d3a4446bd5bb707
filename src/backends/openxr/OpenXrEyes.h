#pragma once

#include "backends/openxr/EyeSwapchain.h"
#include "backends/openxr/Headset.h"
#include "backends/openxr/OpenXrFoveation.h"
#include "backends/openxr/OpenXrSession.h"

#include <array>

namespace Halvesk {

/// Has both eyes painted, and describes the pictures to the compositor with the very poses they were painted from.
class OpenXrEyes {
public:
    OpenXrEyes(const OpenXrSystem& system, const OpenXrSession& session);

    /// `head` is the head's pose in the play area, as far as it is known. The left eye's picture also fills the
    /// window, whose size is given. Returns no layer, and paints nothing, until the eyes have been tracked once.
    const XrCompositionLayerBaseHeader* Paint(XrTime time, const Pose& head, const Headset::Painter& paint,
                                              glm::ivec2 windowSize);

private:
    static constexpr std::size_t EyeCount = 2;

    void LocateEyes(XrTime time, const Pose& head);

    const OpenXrSession& session;
    OpenXrFoveation foveation;
    std::array<std::optional<EyeSwapchain>, EyeCount> swapchains;
    /// Relative to the head, when they were last tracked.
    std::optional<std::array<Pose, EyeCount>> eyesInHead;
    std::array<XrCompositionLayerProjectionView, EyeCount> views{};
    XrCompositionLayerProjection layer{};
};

} // namespace Halvesk
