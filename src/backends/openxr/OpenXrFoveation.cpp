/*
 * Passes the wanted foveation level to the eye swapchains through runtime extension functions.
 * Apply may be called for each frame, but reaches the runtime only when the wish differs from
 * `applied`: it makes a profile, sets it on each swapchain and destroys it.
 */
#include "backends/openxr/OpenXrFoveation.h"

#include "platform/system/Log.h"

namespace Halvesk {

OpenXrFoveation::OpenXrFoveation(const OpenXrSystem& system, XrSession session)
    : session(session), isAvailable(system.HasFoveation()) {
    // The function pointers stay null otherwise, and Apply returns before using them.
    if (isAvailable) {
        createProfile = reinterpret_cast<PFN_xrCreateFoveationProfileFB>(system.Function("xrCreateFoveationProfileFB"));
        destroyProfile =
            reinterpret_cast<PFN_xrDestroyFoveationProfileFB>(system.Function("xrDestroyFoveationProfileFB"));
        updateSwapchain = reinterpret_cast<PFN_xrUpdateSwapchainFB>(system.Function("xrUpdateSwapchainFB"));
    }
}

void OpenXrFoveation::Apply(std::span<const XrSwapchain> swapchains) {
    const Foveation::Wanted& wanted = Foveation::Current();
    if (!isAvailable) {
        if (wanted.level != Foveation::Level::None && !hasSaidItIsMissing) {
            hasSaidItIsMissing = true;
            Log::Info("The headset's runtime cannot draw the rims of the view in less detail: it draws every pixel");
        }
        return;
    }
    // `applied` starts empty and so equals no wish: the first call goes through even for level
    // None.
    if (applied == wanted) {
        return;
    }
    // The level details hang on the profile's `next` chain, so this must live until createProfile
    // returns.
    XrFoveationLevelProfileCreateInfoFB levels{.type = XR_TYPE_FOVEATION_LEVEL_PROFILE_CREATE_INFO_FB,
                                               .level = static_cast<XrFoveationLevelFB>(wanted.level),
                                               .verticalOffset = 0,
                                               .dynamic = wanted.isDynamic ? XR_FOVEATION_DYNAMIC_LEVEL_ENABLED_FB
                                                                           : XR_FOVEATION_DYNAMIC_DISABLED_FB};
    const XrFoveationProfileCreateInfoFB info{.type = XR_TYPE_FOVEATION_PROFILE_CREATE_INFO_FB, .next = &levels};
    XrFoveationProfileFB profile = XR_NULL_HANDLE;
    Check(createProfile(session, &info, &profile), "draw the rims of the view in less detail");
    // The swapchains keep what they were given: the profile itself may go at once.
    XrResult result = XR_SUCCESS;
    for (const XrSwapchain swapchain : swapchains) {
        const XrSwapchainStateFoveationFB state{.type = XR_TYPE_SWAPCHAIN_STATE_FOVEATION_FB, .profile = profile};
        result = updateSwapchain(swapchain, reinterpret_cast<const XrSwapchainStateBaseHeaderFB*>(&state));
        // Stops at the first failure but keeps its result, so that the profile is destroyed before
        // Check throws.
        if (XR_FAILED(result)) {
            break;
        }
    }
    destroyProfile(profile);
    Check(result, "draw the rims of the view in less detail");
    // Reached only if each swapchain took the profile; after a failure the old value stays.
    applied = wanted;
    Log::Info("The headset draws the rims of the view at foveation level {}{}", static_cast<int>(wanted.level),
              wanted.isDynamic ? ", lower while the frames keep their time" : "");
}

} // namespace Halvesk
