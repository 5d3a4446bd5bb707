/*
 * Plays the session's life and its frames. Calls such as BeginSession and RequestExitSession only
 * queue the names of the states that follow; PollEvent delivers them one at a time, and the state
 * changes at delivery. PollEvent also trades the report for the next script, once for each time
 * the game drains the queue. A frame goes through wait, begin and end in that order, and EndFrame
 * passes a wanted layer on to Composite.
 */
#include "scripted_runtime/Runtime.h"

#include <cstring>
#include <deque>
#include <utility>

namespace ScriptedRuntime {
namespace {

/// In the order of XrSessionState.
const std::vector<std::string> StateNames{"unknown", "idle",     "ready",        "synchronized", "visible",
                                          "focused", "stopping", "loss pending", "exiting"};

// Ended is also where the first frame starts from.
enum class FrameStage { Ended, Awaited, Begun };

bool hasAskedForRequirements = false;
XrSession theSession = XR_NULL_HANDLE;
// The state as the game has been told it, not the one at the end of the queue.
XrSessionState state = XR_SESSION_STATE_UNKNOWN;
bool isRunning = false;
bool isExitWanted = false;
FrameStage frameStage = FrameStage::Ended;
// In nanoseconds. Each WaitFrame moves it on by the script's period, so it does not depend on the
// real clock.
XrTime displayTime = 1'000'000'000;
std::deque<std::string> events;
// Set by the first poll of a round and cleared when the queue runs dry.
bool hasScriptForThisFrame = false;
/// As the game was last told of it.
std::string chosenProfile;

XrResult GetOpenGLGraphicsRequirementsKHR(XrInstance, XrSystemId, XrGraphicsRequirementsOpenGLKHR* needs) {
    hasAskedForRequirements = true;
    needs->minApiVersionSupported = XR_MAKE_VERSION(3, 3, 0);
    needs->maxApiVersionSupported = XR_MAKE_VERSION(4, 6, 0);
    return XR_SUCCESS;
}

XrResult CreateSession(XrInstance, const XrSessionCreateInfo* info, XrSession* session) {
    // The binding is taken to be the first structure in the chain.
    const auto& binding = *static_cast<const XrGraphicsBindingOpenGLXlibKHR*>(info->next);
    if (!hasAskedForRequirements) {
        return Refuse(XR_ERROR_GRAPHICS_REQUIREMENTS_CALL_MISSING, "the graphics requirements were not asked for");
    }
    // The context must be current on this thread as well as named, because the swapchain calls use
    // it directly.
    if (binding.glxContext != glXGetCurrentContext() || !binding.xDisplay || !binding.glxDrawable ||
        !binding.glxFBConfig || binding.visualid == 0) {
        return Refuse(XR_ERROR_GRAPHICS_DEVICE_INVALID, "the graphics binding is incomplete");
    }
    // These replace whatever was queued. The session can be begun only after the game has polled
    // both.
    events = {"idle", "ready"};
    Create(session, 0);
    theSession = *session;
    return XR_SUCCESS;
}

XrResult DestroySession(XrSession session) {
    return Destroy<int>(session);
}

XrResult BeginSession(XrSession, const XrSessionBeginInfo*) {
    // The order of the tests matters: the session is marked as running only if it was ready. A
    // second begin in the ready state is caught by the old value.
    if (state != XR_SESSION_STATE_READY || std::exchange(isRunning, true)) {
        return Refuse(XR_ERROR_SESSION_NOT_READY, "the session was begun when it was not ready");
    }
    report["history"].push_back("begin");
    events.insert(events.end(), {"synchronized", "visible", "focused"});
    return XR_SUCCESS;
}

XrResult RequestExitSession(XrSession) {
    if (!isRunning) {
        return Refuse(XR_ERROR_SESSION_NOT_RUNNING, "a session that does not run was asked to exit");
    }
    isExitWanted = true;
    report["history"].push_back("request exit");
    // The states are walked back one by one, as the standard has it; the game should end the
    // session once it sees the last.
    events.insert(events.end(), {"visible", "synchronized", "stopping"});
    return XR_SUCCESS;
}

XrResult EndSession(XrSession) {
    // As in BeginSession, the mark changes only if the state is right.
    if (state != XR_SESSION_STATE_STOPPING || !std::exchange(isRunning, false)) {
        return Refuse(XR_ERROR_SESSION_NOT_STOPPING, "the session was ended when it was not stopping");
    }
    report["history"].push_back("end");
    events.emplace_back("idle");
    // A session that the script stopped goes idle and may be made ready again; one that the game
    // asked to leave goes on to exiting.
    if (isExitWanted) {
        events.emplace_back("exiting");
    }
    return XR_SUCCESS;
}

template <class Event>
XrResult Deliver(XrEventDataBuffer* buffer, const Event& event) {
    // The event types share their first members with the buffer, so the game reads the type first
    // and then casts.
    std::memcpy(buffer, &event, sizeof event);
    return XR_SUCCESS;
}

XrResult PollEvent(XrInstance, XrEventDataBuffer* buffer) {
    if (!std::exchange(hasScriptForThisFrame, true)) {
        Exchange();
        // The script's events queue up behind those that the game's own calls have caused.
        events.insert(events.end(), script["events"].begin(), script["events"].end());
        // Compared after the exchange, since the layout depends on the new script.
        if (std::string profile = CurrentProfile(); profile != chosenProfile) {
            chosenProfile = std::move(profile);
            events.emplace_back("interaction profile changed");
        }
    }
    if (events.empty()) {
        // The next poll starts a new round. A game that stops polling before it hears this would
        // not get the next script.
        hasScriptForThisFrame = false;
        return XR_EVENT_UNAVAILABLE;
    }
    const std::string name = events.front();
    events.pop_front();
    // The tests follow the session's states, which this does not change.
    if (name == "interaction profile changed") {
        return Deliver(buffer, XrEventDataInteractionProfileChanged{
                                   .type = XR_TYPE_EVENT_DATA_INTERACTION_PROFILE_CHANGED, .session = theSession});
    }
    // Noted at delivery, so the history shows how calls and events interleave: idle, ready, begin,
    // synchronized, visible, focused.
    report["history"].push_back(name);
    if (name == "recentre") {
        // The change is set three periods ahead of the last predicted time. With a period of
        // 10,000,000 it comes 30,000,000 nanoseconds later.
        return Deliver(buffer, XrEventDataReferenceSpaceChangePending{
                                   .type = XR_TYPE_EVENT_DATA_REFERENCE_SPACE_CHANGE_PENDING,
                                   .session = theSession,
                                   .referenceSpaceType = XR_REFERENCE_SPACE_TYPE_LOCAL,
                                   .changeTime = displayTime + 3 * script["period"].get<XrDuration>()});
    }
    if (name == "instance loss pending") {
        return Deliver(buffer, XrEventDataInstanceLossPending{XR_TYPE_EVENT_DATA_INSTANCE_LOSS_PENDING});
    }
    // The index of a name is the value of its state: "ready" is at 2, which is
    // XR_SESSION_STATE_READY. Scripts must therefore use these exact names.
    state = static_cast<XrSessionState>(std::ranges::find(StateNames, name) - StateNames.begin());
    return Deliver(buffer, XrEventDataSessionStateChanged{XR_TYPE_EVENT_DATA_SESSION_STATE_CHANGED, nullptr, theSession,
                                                          state, displayTime});
}

XrResult AdvanceFrame(FrameStage from, FrameStage to) {
    if (!isRunning) {
        return Refuse(XR_ERROR_SESSION_NOT_RUNNING, "a frame was made while the session did not run");
    }
    // The stage moves on even after a mistake, so one wrong call does not make every later frame
    // fail.
    return std::exchange(frameStage, to) == from
               ? XR_SUCCESS
               : Refuse(XR_ERROR_CALL_ORDER_INVALID, "a frame's calls are out of order");
}

XrResult WaitFrame(XrSession, const XrFrameWaitInfo*, XrFrameState* frame) {
    frame->predictedDisplayPeriod = script["period"];
    // The new time is both kept and handed out, because EndFrame compares the game's time with it.
    frame->predictedDisplayTime = displayTime += frame->predictedDisplayPeriod;
    // Drawing in software is slow, so only the frames that the test looks at are wanted.
    frame->shouldRender = script.contains("pictures");
    return AdvanceFrame(FrameStage::Ended, FrameStage::Awaited);
}

XrResult BeginFrame(XrSession, const XrFrameBeginInfo*) {
    return AdvanceFrame(FrameStage::Awaited, FrameStage::Begun);
}

XrResult EndFrame(XrSession, const XrFrameEndInfo* info) {
    // A lost session answers before any check, so the frame does not count as ended and no
    // complaint is made.
    if (script["isLost"] == true) {
        return XR_ERROR_SESSION_LOST;
    }
    // One layer at most is taken, and none unless the script names picture files, in keeping with
    // shouldRender.
    if (info->displayTime != displayTime || info->layerCount > (script.contains("pictures") ? 1 : 0)) {
        return Refuse(XR_ERROR_VALIDATION_FAILURE, "a frame has the wrong time, or layers that are not wanted");
    }
    const XrResult result = AdvanceFrame(FrameStage::Begun, FrameStage::Ended);
    // Composite runs only for a frame whose calls were in order. The layer is taken to be a
    // projection without looking at its type.
    return XR_FAILED(result) || info->layerCount == 0
               ? result
               : Composite(*reinterpret_cast<const XrCompositionLayerProjection*>(info->layers[0]));
}

} // namespace

bool IsFocused() {
    return state == XR_SESSION_STATE_FOCUSED;
}

Functions SessionFunctions() {
    return {OFFER(GetOpenGLGraphicsRequirementsKHR),
            OFFER(CreateSession),
            OFFER(DestroySession),
            OFFER(BeginSession),
            OFFER(RequestExitSession),
            OFFER(EndSession),
            OFFER(PollEvent),
            OFFER(WaitFrame),
            OFFER(BeginFrame),
            OFFER(EndFrame)};
}

} // namespace ScriptedRuntime
