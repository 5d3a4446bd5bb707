/*
 * Maps controller buttons, sticks, poses and vibration to OpenXR actions and reads them for a
 * given time. The constructor follows a fixed sequence: create the action set and its actions,
 * suggest bindings for each profile, make the pose spaces, and attach the set to the session.
 * After attaching, OpenXR accepts no more actions or suggestions for it. Read then syncs the set
 * and queries the actions per hand, while Pulse sends vibration through the same set.
 */
#include "backends/openxr/OpenXrControllers.h"

#include "backends/openxr/ControllerProfiles.h"
#include "platform/system/Log.h"

#include <chrono>

namespace Halvesk {

OpenXrControllers::OpenXrControllers(const OpenXrSystem& system, const OpenXrSession& session)
    : session(session), hands{{{system.Path("/user/hand/left")}, {system.Path("/user/hand/right")}}} {
    const XrActionSetCreateInfo setInfo{
        .type = XR_TYPE_ACTION_SET_CREATE_INFO, .actionSetName = "play", .localizedActionSetName = "Play"};
    Check(xrCreateActionSet(system.Instance(), &setInfo, actionSet.Receive()), "create the actions");
    // Suggest looks the actions up by name, so they must exist before the loop below.
    CreateActions();
    for (const ControllerProfile& profile : ControllerProfiles()) {
        Suggest(system, profile);
    }
    for (TrackedHand& hand : hands) {
        CreateSpace(fist, hand.path, hand.fist);
        CreateSpace(aim, hand.path, hand.aim);
    }

    const XrActionSet set = actionSet;
    const XrSessionActionSetsAttachInfo attachment{
        .type = XR_TYPE_SESSION_ACTION_SETS_ATTACH_INFO, .countActionSets = 1, .actionSets = &set};
    Check(xrAttachSessionActionSets(session, &attachment), "attach the actions");
}

void OpenXrControllers::Read(XrTime time, InputState& state) const {
    const XrActiveActionSet active{actionSet, XR_NULL_PATH};
    const XrActionsSyncInfo sync{
        .type = XR_TYPE_ACTIONS_SYNC_INFO, .countActiveActionSets = 1, .activeActionSets = &active};
    // Without focus this returns XR_SESSION_NOT_FOCUSED, which Check lets pass; the actions are
    // then inactive and ValueOf yields zeros.
    Check(xrSyncActions(session, &sync), "read the controllers");

    // Cleared once, then joined from both hands, so either menu button counts.
    state.menu = false;
    for (std::size_t side = 0; side < hands.size(); ++side) {
        const TrackedHand& hand = hands[side];
        ControllerState& controller = state.controllers[side];
        // The grip pose lies in the fist but runs along the handle, which each make tilts differently. The aim pose
        // points where a relaxed wrist does, but from the controller's tip. Bow and laser need the best of each.
        controller.pose = {Locate(hand.fist, session.PlayArea(), time, controller.pose).position,
                           Locate(hand.aim, session.PlayArea(), time, controller.pose).rotation};
        for (std::size_t control = 0; control < ControlCount; ++control) {
            controller.controls[control] = ValueOf(controls[control], hand.path);
        }
        state.menu |= ValueOf(menu, hand.path).x > 0;
    }
}

void OpenXrControllers::Pulse(Hand hand, float strength, float seconds) const {
    const XrHapticActionInfo info{.type = XR_TYPE_HAPTIC_ACTION_INFO,
                                  .action = pulse.handle,
                                  .subactionPath = hands[static_cast<std::size_t>(hand)].path};
    // OpenXR counts in whole nanoseconds: 0.25 seconds becomes 250,000,000.
    const auto duration = std::chrono::round<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
    const XrHapticVibration vibration{.type = XR_TYPE_HAPTIC_VIBRATION,
                                      .duration = duration.count(),
                                      .frequency = XR_FREQUENCY_UNSPECIFIED,
                                      .amplitude = strength};
    // A pulse that fails is not worth ending a callback for. If the headset is lost, the next frame finds out.
    xrApplyHapticFeedback(session, &info, reinterpret_cast<const XrHapticBaseHeader*>(&vibration));
}

// The names double as keys: a profile's binding refers to an action by this name, and Suggest's
// lookup throws if there is none. Read copies `controls` by index into the controller state, so
// moving an entry here changes which control its value lands in.
void OpenXrControllers::CreateActions() {
    controls = {CreateAction("trigger", "Draw the bow, or click", XR_ACTION_TYPE_FLOAT_INPUT),
                CreateAction("grip", "Grab", XR_ACTION_TYPE_FLOAT_INPUT),
                CreateAction("stick", "Choose a spell, turn or scroll", XR_ACTION_TYPE_VECTOR2F_INPUT),
                CreateAction("stick_click", "Make a gesture", XR_ACTION_TYPE_BOOLEAN_INPUT),
                CreateAction("primary", "Talk", XR_ACTION_TYPE_BOOLEAN_INPUT),
                CreateAction("secondary", "Second button", XR_ACTION_TYPE_BOOLEAN_INPUT),
                CreateAction("trigger_touch", "Finger on the trigger", XR_ACTION_TYPE_BOOLEAN_INPUT),
                CreateAction("thumb_touch", "Thumb on the stick", XR_ACTION_TYPE_BOOLEAN_INPUT)};
    menu = CreateAction("menu", "Menu", XR_ACTION_TYPE_BOOLEAN_INPUT);
    fist = CreateAction("fist", "Hand", XR_ACTION_TYPE_POSE_INPUT);
    aim = CreateAction("aim", "Pointer", XR_ACTION_TYPE_POSE_INPUT);
    pulse = CreateAction("pulse", "Vibration", XR_ACTION_TYPE_VIBRATION_OUTPUT);
}

OpenXrControllers::Action OpenXrControllers::CreateAction(std::string_view name, std::string_view caption,
                                                          XrActionType type) {
    // Naming both hands lets one action be queried, tracked or pulsed for each hand apart.
    const std::array paths{hands[0].path, hands[1].path};
    XrActionCreateInfo info{.type = XR_TYPE_ACTION_CREATE_INFO,
                            .actionType = type,
                            .countSubactionPaths = paths.size(),
                            .subactionPaths = paths.data()};
    // Both names are cut to fit OpenXR's fixed arrays, with room for the terminating zero.
    SetName(info.actionName, name);
    SetName(info.localizedActionName, caption);
    // The map keeps only a view of the name, so the text must outlive this object, as string
    // literals do. The raw handle needs no owner: destroying the action set destroys its actions.
    XrAction& handle = actionsByName[name];
    Check(xrCreateAction(actionSet, &info, &handle), "create the actions");
    return {handle, type};
}

// Builds full paths from a profile's parts and offers them to the runtime. A left part of
// input/x/click, for instance, becomes /user/hand/left/input/x/click.
void OpenXrControllers::Suggest(const OpenXrSystem& system, const ControllerProfile& profile) const {
    std::vector<XrActionSuggestedBinding> bindings;
    for (const ControllerBinding& binding : profile.bindings) {
        for (const auto& [hand, part] : {std::pair{"left", binding.left}, std::pair{"right", binding.right}}) {
            // An empty part means that this hand has nothing for the action.
            if (!part.empty()) {
                bindings.push_back(
                    {actionsByName.at(binding.action), system.Path(fmt::format("/user/hand/{}/{}", hand, part))});
            }
        }
    }
    const XrInteractionProfileSuggestedBinding suggestion{.type = XR_TYPE_INTERACTION_PROFILE_SUGGESTED_BINDING,
                                                          .interactionProfile = system.Path(std::string(profile.path)),
                                                          .countSuggestedBindings =
                                                              static_cast<std::uint32_t>(bindings.size()),
                                                          .suggestedBindings = bindings.data()};
    // A refused profile only costs its own layout, so the others are still offered.
    if (XR_FAILED(xrSuggestInteractionProfileBindings(system.Instance(), &suggestion))) {
        Log::Warning("The OpenXR runtime refuses the layout for {}", profile.path);
    }
}

// Gives one hand its own space for a pose action, without an offset. Read locates it in the play
// area after each sync.
void OpenXrControllers::CreateSpace(const Action& action, XrPath hand, OwnedSpace& space) const {
    const XrActionSpaceCreateInfo info{.type = XR_TYPE_ACTION_SPACE_CREATE_INFO,
                                       .action = action.handle,
                                       .subactionPath = hand,
                                       .poseInActionSpace = NoOffset};
    Check(xrCreateActionSpace(session, &info, space.Receive()), "track the controllers");
}

// Squeezes the different inputs into a Vector2: a stick fills both axes, a trigger at 0.4 gives
// (0.4, 0) and a pressed button (1, 0). Types other than vector and float are read as booleans, so
// pose and vibration actions must not come here.
Vector2 OpenXrControllers::ValueOf(const Action& action, XrPath hand) const {
    const XrActionStateGetInfo info{
        .type = XR_TYPE_ACTION_STATE_GET_INFO, .action = action.handle, .subactionPath = hand};
    const auto read = [&]<class State>(auto function, State state) {
        Check(function(session, &info, &state), "read the controllers");
        // An inactive action, such as one with nothing bound to it, counts as released.
        return state.isActive ? state.currentState : State{}.currentState;
    };
    if (action.type == XR_ACTION_TYPE_VECTOR2F_INPUT) {
        const XrVector2f axes = read(xrGetActionStateVector2f, XrActionStateVector2f{XR_TYPE_ACTION_STATE_VECTOR2F});
        return {axes.x, axes.y};
    }
    if (action.type == XR_ACTION_TYPE_FLOAT_INPUT) {
        return {read(xrGetActionStateFloat, XrActionStateFloat{XR_TYPE_ACTION_STATE_FLOAT}), 0};
    }
    return {read(xrGetActionStateBoolean, XrActionStateBoolean{XR_TYPE_ACTION_STATE_BOOLEAN}) ? 1 : 0, 0};
}

} // namespace Halvesk
