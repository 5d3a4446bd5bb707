/*
 * Runs the frame loop of an OpenXR headset and its mirror window. Each BeginFrame takes in window
 * and runtime events, then either waits for the runtime's next display time and reads head and
 * controllers into `body`, or idles while the session is not running. Poll hands out a copy of
 * that `body`, and EndFrame paints and submits the frame held in `frame`. An empty `frame` makes
 * EndFrame do nothing, and a begun one has to be ended before the next begins.
 */
#include "backends/openxr/Headset.h"

#include "backends/openxr/OpenXrControllers.h"
#include "backends/openxr/OpenXrEyes.h"
#include "backends/sdl/SdlWindow.h"
#include "platform/system/Application.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace Halvesk {
namespace {

/// While the session does not run, nothing paces the frames, but a match must stay connected.
constexpr std::chrono::milliseconds IdleFrame(20);
/// A runtime may fade the game out before it lets go, but not for ever.
constexpr int MostFramesToLeave = 200;

float InSeconds(std::chrono::duration<float> duration) {
    return duration.count();
}

class OpenXrHeadset : public Headset {
public:
    void Poll(InputState& state) override { state = body; }
    void Pulse(Hand hand, float strength, float seconds) override { controllers.Pulse(hand, strength, seconds); }
    std::string DeviceModel() const override { return system.Name(); }
    std::string_view ControllerProfile() const override { return controllerProfile; }

    std::string RuntimeName() const override { return system.RuntimeName(); }
    bool HasLostFocus() const override { return session.HasLostFocus(); }
    // Without a frame the session is not asked, so a pending recentre stays due until frames run
    // again.
    bool TakeRecentre() override { return frame && session.TakeRecentre(frame->predictedDisplayTime); }

    float BeginFrame() override {
        window.Poll();
        // Comes before the running check below, since these events begin and end the session.
        session.HandleEvents();
        if (session.TakeProfileChange()) {
            controllerProfile = CurrentProfile();
        }
        if (session.IsExiting()) {
            Application::Quit();
        }
        return session.IsRunning() ? BeginRunningFrame() : BeginIdleFrame();
    }

    void EndFrame(const Painter& paint) override {
        if (!frame) {
            return;
        }
        const XrTime time = frame->predictedDisplayTime;
        const auto* layer = frame->shouldRender && paint ? eyes.Paint(time, body.head, paint, window.Size()) : nullptr;
        const XrFrameEndInfo info{.type = XR_TYPE_FRAME_END_INFO,
                                  .displayTime = time,
                                  .environmentBlendMode = blendMode,
                                  .layerCount = layer ? 1u : 0u,
                                  .layers = layer ? &layer : nullptr};
        // A begun frame must be ended even if nothing was painted; it then carries no layers.
        Check(xrEndFrame(session, &info), "show a frame");
        // Without a layer nothing was copied to the window, so there is nothing new to present.
        if (layer) {
            window.Present();
        }
    }

    void Leave() override {
        if (session.IsRunning()) {
            Check(xrRequestExitSession(session), "end the session");
        }
        // The session stops when HandleEvents, called by BeginFrame, meets the stopping event, so
        // frames go on with an empty painter that submits no layers. At 100 frames a second the
        // limit is about two seconds.
        for (int i = 0; i < MostFramesToLeave && session.IsRunning(); ++i) {
            BeginFrame();
            EndFrame({});
        }
    }

private:
    float BeginRunningFrame() {
        const XrFrameWaitInfo wait{XR_TYPE_FRAME_WAIT_INFO};
        XrFrameState next{XR_TYPE_FRAME_STATE};
        Check(xrWaitFrame(session, &wait, &next), "time a frame");
        const XrFrameBeginInfo begin{XR_TYPE_FRAME_BEGIN_INFO};
        Check(xrBeginFrame(session, &begin), "begin a frame");

        const XrTime time = next.predictedDisplayTime;
        // Measured between display times, not calls: 1,000,000,000 ns then 1,020,000,000 ns gives
        // 0.02 s, and skipped frames lengthen it. The first frame after idling has no predecessor
        // and uses the display period.
        const XrDuration elapsed = frame ? time - frame->predictedDisplayTime : next.predictedDisplayPeriod;
        frame = next;
        body.head = Locate(session.Head(), session.PlayArea(), time, body.head);
        controllers.Read(time, body);
        return InSeconds(std::chrono::nanoseconds(elapsed));
    }

    float BeginIdleFrame() {
        // Forgetting the frame keeps the idle gap out of the next elapsed time. Buttons are
        // released, but poses stay as they were.
        frame.reset();
        body.menu = false;
        for (ControllerState& controller : body.controllers) {
            controller.controls = {};
        }
        std::this_thread::sleep_for(IdleFrame);
        return InSeconds(IdleFrame);
    }

    /// Of the right hand's controller, or else of the left one's.
    std::string CurrentProfile() const {
        for (const char* hand : {"/user/hand/right", "/user/hand/left"}) {
            XrInteractionProfileState state{XR_TYPE_INTERACTION_PROFILE_STATE};
            Check(xrGetCurrentInteractionProfile(session, system.Path(hand), &state), "name its controllers");
            if (state.interactionProfile != XR_NULL_PATH) {
                return system.Text(state.interactionProfile);
            }
        }
        return {};
    }

    /// Opaque, unless the headset is a see-through one.
    XrEnvironmentBlendMode ChooseBlendMode() const {
        const auto modes = Enumerate("show a picture to each eye", XrEnvironmentBlendMode{},
                                     xrEnumerateEnvironmentBlendModes, system.Instance(), system.Id(), Stereo);
        // The runtime lists its modes by preference, so the first is its own choice.
        return std::ranges::count(modes, XR_ENVIRONMENT_BLEND_MODE_OPAQUE) > 0 ? XR_ENVIRONMENT_BLEND_MODE_OPAQUE
                                                                               : modes.at(0);
    }

    // No window opens unless there is a headset.
    OpenXrSystem system;
    // Members are built in this order and destroyed in reverse: the session needs the window's
    // OpenGL context, and controllers and eyes need the session.
    XrEnvironmentBlendMode blendMode = ChooseBlendMode();
    SdlWindow window{SdlWindow::Role::Mirror};
    OpenXrSession session{system};
    OpenXrControllers controllers{system, session};
    OpenXrEyes eyes{system, session};

    /// The frame that was last begun; none while the session does not run.
    std::optional<XrFrameState> frame;
    InputState body;
    std::string controllerProfile;
};

} // namespace

std::unique_ptr<Headset> Headset::Open() {
    return std::make_unique<OpenXrHeadset>();
}

} // namespace Halvesk
