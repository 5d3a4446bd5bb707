#pragma once

#include "backends/openxr/OpenXrSession.h"
#include "platform/input/InputSource.h"

#include <map>

namespace Halvesk {

struct ControllerProfile;

/// The actions of both hands.
class OpenXrControllers {
public:
    OpenXrControllers(const OpenXrSystem& system, const OpenXrSession& session);

    /// Writes the controllers as they will be at that time. One that is not tracked keeps its pose, and without the
    /// focus nothing is pressed.
    void Read(XrTime time, InputState& state) const;
    void Pulse(Hand hand, float strength, float seconds) const;

private:
    struct Action {
        XrAction handle = XR_NULL_HANDLE;
        XrActionType type{};
    };

    struct TrackedHand {
        XrPath path = XR_NULL_PATH;
        OwnedSpace fist;
        OwnedSpace aim;
    };

    void CreateActions();
    Action CreateAction(std::string_view name, std::string_view caption, XrActionType type);
    void Suggest(const OpenXrSystem& system, const ControllerProfile& profile) const;
    void CreateSpace(const Action& action, XrPath hand, OwnedSpace& space) const;
    Vector2 ValueOf(const Action& action, XrPath hand) const;

    const OpenXrSession& session;
    Owned<XrActionSet, xrDestroyActionSet> actionSet;
    std::map<std::string_view, XrAction> actionsByName;
    /// In the order of Control.
    std::array<Action, ControlCount> controls;
    Action menu;
    Action fist;
    Action aim;
    Action pulse;
    /// In the order of Hand.
    std::array<TrackedHand, 2> hands;
};

} // namespace Halvesk
