/*
 * Paints both eyes into swapchain images and builds the projection layer that describes them.
 * Paint first locates the eyes, then applies foveation, acquires an image for each eye, calls the
 * painter, copies the left picture to the window and releases the images. `layer` points at
 * `views`, which carry poses, fields of view and images from one step to the next, so the object
 * must stay where it was built.
 */
#include "backends/openxr/OpenXrEyes.h"

#include <algorithm>
#include <cmath>

namespace Halvesk {
namespace {

// The tangents are the edges of the view at distance 1: a left angle of -45 degrees gives -1.
Eye EyeOf(const XrCompositionLayerProjectionView& view) {
    return {FromOpenXr(view.pose), std::tan(view.fov.angleLeft), std::tan(view.fov.angleRight),
            std::tan(view.fov.angleDown), std::tan(view.fov.angleUp)};
}

/// Fills the window with the middle of the picture.
void CopyToWindow(const RenderTarget& picture, glm::ivec2 windowSize) {
    const Vector2 pictureSize(picture.width, picture.height);
    // A 2000x2000 picture and a 1280x720 window have the ratios 1.56 and 2.78. The smaller one
    // gives a 2000x1125 area, cut from the middle at full width. A window side of 0 counts as 1,
    // which avoids dividing by zero.
    const Vector2 fit = pictureSize / Vector2(glm::max(windowSize, 1));
    const Vector2 shown = Vector2(windowSize) * std::min(fit.x, fit.y);
    const glm::ivec2 from = (pictureSize - shown) / 2.0f;
    const glm::ivec2 to = (pictureSize + shown) / 2.0f;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(from.x, from.y, to.x, to.y, 0, 0, windowSize.x, windowSize.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace

OpenXrEyes::OpenXrEyes(const OpenXrSystem& system, const OpenXrSession& session)
    : session(session), foveation(system, session) {
    const auto displays =
        Enumerate("show a picture to each eye", XrViewConfigurationView{XR_TYPE_VIEW_CONFIGURATION_VIEW},
                  xrEnumerateViewConfigurationViews, system.Instance(), system.Id(), Stereo);
    for (std::size_t eye = 0; eye < EyeCount; ++eye) {
        swapchains[eye].emplace(session, displays.at(eye), foveation.IsAvailable());
        views[eye].type = XR_TYPE_COMPOSITION_LAYER_PROJECTION_VIEW;
    }
    layer = {.type = XR_TYPE_COMPOSITION_LAYER_PROJECTION,
             .space = session.PlayArea(),
             .viewCount = EyeCount,
             .views = views.data()};
}

const XrCompositionLayerBaseHeader* OpenXrEyes::Paint(XrTime time, const Pose& head, const Headset::Painter& paint,
                                                      glm::ivec2 windowSize) {
    LocateEyes(time, head);
    if (!eyesInHead) {
        return nullptr;
    }

    foveation.Apply(std::array<XrSwapchain, EyeCount>{*swapchains[0], *swapchains[1]});
    std::array<EyeTarget, EyeCount> targets;
    for (std::size_t eye = 0; eye < EyeCount; ++eye) {
        targets[eye] = {EyeOf(views[eye]), swapchains[eye]->Acquire()};
    }
    // The painter may move the eyes in `targets`; `views` keeps its own poses for the compositor.
    paint(targets);
    // Must come before Release, after which the image belongs to the runtime.
    CopyToWindow(targets.front().target, windowSize);
    for (std::size_t eye = 0; eye < EyeCount; ++eye) {
        views[eye].subImage = swapchains[eye]->Release();
    }
    return reinterpret_cast<const XrCompositionLayerBaseHeader*>(&layer);
}

void OpenXrEyes::LocateEyes(XrTime time, const Pose& head) {
    const XrViewLocateInfo info{.type = XR_TYPE_VIEW_LOCATE_INFO,
                                .viewConfigurationType = Stereo,
                                .displayTime = time,
                                .space = session.PlayArea()};
    XrViewState state{XR_TYPE_VIEW_STATE};
    std::array<XrView, EyeCount> found{{{XR_TYPE_VIEW}, {XR_TYPE_VIEW}}};
    std::uint32_t count = 0;
    Check(xrLocateViews(session, &info, &state, EyeCount, &count, found.data()), "track the eyes");

    constexpr XrViewStateFlags tracked = XR_VIEW_STATE_POSITION_VALID_BIT | XR_VIEW_STATE_ORIENTATION_VALID_BIT;
    // Unless both are valid, the poses just found are not used at all.
    if ((state.viewStateFlags & tracked) == tracked) {
        eyesInHead.emplace();
        for (std::size_t eye = 0; eye < EyeCount; ++eye) {
            views[eye].pose = found[eye].pose;
            views[eye].fov = found[eye].fov;
            (*eyesInHead)[eye] = RelativeTo(head, FromOpenXr(found[eye].pose));
        }
    } else if (eyesInHead) {
        // A headset that has lost its position mostly still knows how it is turned.
        for (std::size_t eye = 0; eye < EyeCount; ++eye) {
            // Puts the remembered eyes on the latest head pose; the fields of view stay as last
            // tracked.
            views[eye].pose = ToOpenXr(head * (*eyesInHead)[eye]);
        }
    }
}

} // namespace Halvesk
