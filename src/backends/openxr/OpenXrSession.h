#pragma once

#include "backends/openxr/OpenXrSystem.h"

#include <optional>
#include <utility>

namespace Halvesk {

/// A session and its spaces. It begins and ends when the runtime says so, which may happen many times.
class OpenXrSession {
public:
    /// It will draw with the OpenGL context that is current.
    explicit OpenXrSession(const OpenXrSystem& system);

    operator XrSession() const { return session; }
    /// Its origin is on the floor.
    XrSpace PlayArea() const { return playArea; }
    XrSpace Head() const { return head; }

    void HandleEvents();
    /// Frames may be made only while it runs.
    bool IsRunning() const { return isRunning; }
    bool IsExiting() const { return state == XR_SESSION_STATE_EXITING; }
    bool HasLostFocus() const { return hasHadFocus && state != XR_SESSION_STATE_FOCUSED; }
    /// True once for each recentring that has taken effect by that time.
    bool TakeRecentre(XrTime time);
    /// True once after the runtime has chosen another layout for the controllers.
    bool TakeProfileChange() { return std::exchange(hasProfileChanged, false); }

private:
    void CreateSpace(XrReferenceSpaceType type, const XrPosef& origin, OwnedSpace& space);
    void Handle(const XrEventDataBuffer& event);
    void Enter(XrSessionState newState);

    XrInstance instance;
    Owned<XrSession, xrDestroySession> session;
    OwnedSpace playArea;
    OwnedSpace head;

    XrSessionState state = XR_SESSION_STATE_UNKNOWN;
    bool isRunning = false;
    bool hasHadFocus = false;
    std::optional<XrTime> recentreTime;
    bool hasProfileChanged = false;
};

} // namespace Halvesk
