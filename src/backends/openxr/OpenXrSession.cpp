/*
 * Follows the life of an OpenXR session and sets up its head and play-area spaces. HandleEvents
 * drains the runtime's queue, and Handle and Enter turn the events into flags and a state for the
 * frame loop. The session begins and ends here, in answer to state changes, so HandleEvents must
 * be called regularly even when no frames run.
 */
#include "backends/openxr/OpenXrSession.h"

#include "backends/openxr/GlxBinding.h"
#include "backends/openxr/Headset.h"

#include <algorithm>

namespace Halvesk {

OpenXrSession::OpenXrSession(const OpenXrSystem& system) : instance(system.Instance()) {
    *session.Receive() = GlxBinding::CreateSession(system);
    CreateSpace(XR_REFERENCE_SPACE_TYPE_VIEW, NoOffset, head);

    const auto types =
        Enumerate("list its spaces", XrReferenceSpaceType{}, xrEnumerateReferenceSpaces, XrSession{session});
    // A stage has its origin on the floor, so it needs no offset.
    if (std::ranges::count(types, XR_REFERENCE_SPACE_TYPE_STAGE) > 0) {
        CreateSpace(XR_REFERENCE_SPACE_TYPE_STAGE, NoOffset, playArea);
    } else {
        // This space begins at the eyes, so the floor is taken to lie as far below them as for a standing player.
        CreateSpace(XR_REFERENCE_SPACE_TYPE_LOCAL, ToOpenXr({-InputState().head.position}), playArea);
    }
}

void OpenXrSession::HandleEvents() {
    while (true) {
        // A fresh buffer each time, since xrPollEvent overwrites the type it needs to find there.
        XrEventDataBuffer event{XR_TYPE_EVENT_DATA_BUFFER};
        const XrResult result = xrPollEvent(instance, &event);
        Check(result, "deliver its events");
        // A success code, so Check has let it through.
        if (result == XR_EVENT_UNAVAILABLE) {
            return;
        }
        Handle(event);
    }
}

bool OpenXrSession::TakeRecentre(XrTime time) {
    // The change is announced ahead of time: one set for 500 is not due at 490 but is at 510, and
    // is then reported once. A newer announcement replaces a pending one.
    const bool isDue = recentreTime && *recentreTime <= time;
    if (isDue) {
        recentreTime.reset();
    }
    return isDue;
}

void OpenXrSession::CreateSpace(XrReferenceSpaceType type, const XrPosef& origin, OwnedSpace& space) {
    const XrReferenceSpaceCreateInfo info{
        .type = XR_TYPE_REFERENCE_SPACE_CREATE_INFO, .referenceSpaceType = type, .poseInReferenceSpace = origin};
    Check(xrCreateReferenceSpace(session, &info, space.Receive()), "set up the play area");
}

void OpenXrSession::Handle(const XrEventDataBuffer& event) {
    switch (event.type) {
    case XR_TYPE_EVENT_DATA_SESSION_STATE_CHANGED:
        Enter(reinterpret_cast<const XrEventDataSessionStateChanged&>(event).state);
        break;
    case XR_TYPE_EVENT_DATA_REFERENCE_SPACE_CHANGE_PENDING:
        // Of whichever space: most runtimes recentre the local one and leave the stage where it is.
        recentreTime = reinterpret_cast<const XrEventDataReferenceSpaceChangePending&>(event).changeTime;
        break;
    case XR_TYPE_EVENT_DATA_INTERACTION_PROFILE_CHANGED: hasProfileChanged = true; break;
    case XR_TYPE_EVENT_DATA_INSTANCE_LOSS_PENDING: throw HeadsetLost();
    default: break;
    }
}

void OpenXrSession::Enter(XrSessionState newState) {
    state = newState;
    switch (state) {
    case XR_SESSION_STATE_READY: {
        const XrSessionBeginInfo info{.type = XR_TYPE_SESSION_BEGIN_INFO, .primaryViewConfigurationType = Stereo};
        Check(xrBeginSession(session, &info), "begin the session");
        // Set only after xrBeginSession succeeds, as frames may not be waited for before.
        isRunning = true;
        break;
    }
    // Not cleared here when the focus goes again.
    case XR_SESSION_STATE_FOCUSED: hasHadFocus = true; break;
    case XR_SESSION_STATE_STOPPING:
        isRunning = false;
        Check(xrEndSession(session), "end the session");
        break;
    case XR_SESSION_STATE_EXITING: isRunning = false; break;
    case XR_SESSION_STATE_LOSS_PENDING: throw HeadsetLost();
    default: break;
    }
}

} // namespace Halvesk
