/*
 * Turns failed OpenXR results into exceptions and converts poses between OpenXR's axes and the
 * game's. Locate uses both: it checks the call, then converts the pose it found.
 */
#include "backends/openxr/OpenXrCalls.h"

#include "backends/openxr/Headset.h"

#include <fmt/core.h>
#include <openxr/openxr_reflection.h>

namespace Halvesk {
namespace {

/// The runtime could tell, but only once there is an instance.
std::string NameOf(XrResult result) {
// Expands to one case per result known to the OpenXR headers; other codes reach the default and
// show as a number.
#define RESULT_CASE(name, value)                                                                                       \
    case name: return #name;
    switch (result) {
        XR_LIST_ENUM_XrResult(RESULT_CASE);
    default: return fmt::format("error {}", static_cast<int>(result));
    }
#undef RESULT_CASE
}

} // namespace

void Check(XrResult result, std::string_view task) {
    // Positive results are not failures, so XR_EVENT_UNAVAILABLE and XR_SESSION_NOT_FOCUSED pass
    // through here quietly.
    if (result == XR_ERROR_SESSION_LOST || result == XR_ERROR_INSTANCE_LOST) {
        throw HeadsetLost();
    }
    if (XR_FAILED(result)) {
        throw FatalError(fmt::format("the OpenXR runtime cannot {} ({})", task, NameOf(result)));
    }
}

Pose FromOpenXr(const XrPosef& pose) {
    const auto& [turn, place] = pose;
    // Mirroring Z reverses the turns about X and Y and keeps the one about Z; the place (1, 2, -3)
    // becomes (1, 2, 3).
    return {{place.x, place.y, -place.z}, Quaternion(turn.w, -turn.x, -turn.y, turn.z)};
}

XrPosef ToOpenXr(const Pose& pose) {
    const auto& [place, turn] = pose;
    return {{-turn.x, -turn.y, turn.z, turn.w}, {place.x, place.y, -place.z}};
}

Pose Locate(XrSpace space, XrSpace base, XrTime time, const Pose& last) {
    XrSpaceLocation location{XR_TYPE_SPACE_LOCATION};
    Check(xrLocateSpace(space, base, time, &location), "track the player");
    const Pose found = FromOpenXr(location.pose);
    return {location.locationFlags & XR_SPACE_LOCATION_POSITION_VALID_BIT ? found.position : last.position,
            location.locationFlags & XR_SPACE_LOCATION_ORIENTATION_VALID_BIT ? found.rotation : last.rotation};
}

} // namespace Halvesk
