/*
 * Plays the input part of an OpenXR runtime for tests, with controller state taken from a script
 * and vibrations written to a report. An application creates actions, suggests bindings for them
 * and attaches them; after that it can sync and read. Bindings are checked against the inputs each
 * controller has, and calls in the wrong order or with unsupported paths are refused. Values
 * change only when SyncActions copies the script's inputs, while the focus and the controller in
 * use are looked up at each read.
 */
#include "scripted_runtime/Runtime.h"

#include <deque>
#include <regex>
#include <span>

namespace ScriptedRuntime {
namespace {

/// What the standard lets an application bind on each controller, besides the poses and the vibration.
const std::map<std::string, std::string> InputsByProfile{
    {"khr/simple_controller", "(left|right)/input/(select|menu)/click"},
    {"oculus/touch_controller",
     "left/input/([xy]/(click|touch)|menu/click)|right/input/[ab]/(click|touch)|"
     "(left|right)/input/(squeeze/value|trigger/(value|touch)|thumbstick(/(x|y|click|touch))?)"},
    {"valve/index_controller",
     "(left|right)/input/([ab]/(click|touch)|squeeze/(value|force)|trigger/(click|value|touch)|"
     "thumbstick(/(x|y|click|touch))?|trackpad(/(x|y|force|touch))?)"},
    {"htc/vive_controller",
     "(left|right)/input/((squeeze|menu)/click|trigger/(click|value)|trackpad(/(x|y|click|touch))?)"},
    {"microsoft/motion_controller", "(left|right)/input/((squeeze|menu)/click|trigger/value|thumbstick(/(x|y|click))?|"
                                    "trackpad(/(x|y|click|touch))?)"},
};

struct Action {
    // Fixed at creation; ReadAction refuses to read the action as another type.
    XrActionType type;
    // One action may have several paths for one controller, such as one for each hand, hence the
    // multimap.
    std::multimap<std::string, std::string> pathsByProfile;
};

// An XrAction handle is the address of an element here. A deque leaves its elements in place when
// it grows at the end; a vector could move them and break handles already given out.
std::deque<Action> actions;
bool isAttached = false;
// Starts as an empty object rather than null because ReadAction looks up paths with a default,
// which needs an object. Until the first sync, bound inputs therefore read as zero.
Json syncedInputs = Json::object();

// Finds the action's bound paths on the script's current controller that begin with the given
// hand. Without focus the result is empty, which makes actions inactive and drops vibrations.
std::vector<std::string> SourcesOf(XrAction action, const std::string& hand) {
    std::vector<std::string> sources;
    for (const auto& [profile, path] : Get<Action>(action).pathsByProfile) {
        if (IsFocused() && profile == script["profile"].get<std::string>() && path.starts_with(hand)) {
            sources.push_back(path);
        }
    }
    return sources;
}

XrResult CreateActionSet(XrInstance, const XrActionSetCreateInfo*, XrActionSet* set) {
    return Create(set, 0);
}

XrResult DestroyActionSet(XrActionSet set) {
    return Destroy<int>(set);
}

XrResult CreateAction(XrActionSet, const XrActionCreateInfo* info, XrAction* action) {
    // The whole name must match, so "fire_left" is accepted and "Fire" is refused for its capital.
    if (!std::regex_match(info->actionName, std::regex("[a-z0-9_.-]+"))) {
        return Refuse(XR_ERROR_PATH_FORMAT_INVALID, std::string("no action may be named ") + info->actionName);
    }
    *action = reinterpret_cast<XrAction>(&actions.emplace_back(Action{info->actionType}));
    return XR_SUCCESS;
}

XrResult SuggestInteractionProfileBindings(XrInstance, const XrInteractionProfileSuggestedBinding* suggestion) {
    if (isAttached) {
        return Refuse(XR_ERROR_ACTIONSETS_ALREADY_ATTACHED, "bindings were suggested too late");
    }
    // The size of the literal counts its closing zero, so 22 characters are cut and the slash
    // after the prefix goes too: "/interaction_profiles/khr/simple_controller" becomes
    // "khr/simple_controller", the form used as key in InputsByProfile.
    const std::string profile = TextOf(suggestion->interactionProfile).substr(std::size("/interaction_profiles"));
    // Poses and vibration are allowed on either hand for each controller; the rest comes from its
    // own pattern. A profile without an entry makes at throw.
    const std::regex allowed("/user/hand/((left|right)/(input/(grip|aim)/pose|output/haptic)|" +
                             InputsByProfile.at(profile) + ")");
    for (const auto& [action, path] : std::span(suggestion->suggestedBindings, suggestion->countSuggestedBindings)) {
        if (!std::regex_match(TextOf(path), allowed)) {
            return Refuse(XR_ERROR_PATH_UNSUPPORTED, profile + " has no " + TextOf(path));
        }
        Get<Action>(action).pathsByProfile.emplace(profile, TextOf(path));
    }
    return XR_SUCCESS;
}

XrResult AttachSessionActionSets(XrSession, const XrSessionActionSetsAttachInfo*) {
    isAttached = true;
    return XR_SUCCESS;
}

XrResult GetCurrentInteractionProfile(XrSession, XrPath hand, XrInteractionProfileState* state) {
    if (!isAttached) {
        return Refuse(XR_ERROR_ACTIONSET_NOT_ATTACHED,
                      "the controllers were asked for before the actions were attached");
    }
    if (TextOf(hand) != "/user/hand/left" && TextOf(hand) != "/user/hand/right") {
        return Refuse(XR_ERROR_PATH_UNSUPPORTED, "no controller is held in " + TextOf(hand));
    }
    const std::string profile = CurrentProfile();
    // The null path tells the application that no controller is active, which is the case until a
    // binding for the script's controller has been suggested.
    state->interactionProfile = profile.empty() ? XR_NULL_PATH : PathOf(profile);
    return XR_SUCCESS;
}

XrResult SyncActions(XrSession, const XrActionsSyncInfo*) {
    if (!isAttached) {
        return Refuse(XR_ERROR_ACTIONSET_NOT_ATTACHED, "the actions are not attached");
    }
    // The inputs are copied even without focus. The result then is XR_SESSION_NOT_FOCUSED, which
    // OpenXR counts as a success code.
    syncedInputs = script["inputs"];
    return IsFocused() ? XR_SUCCESS : XR_SESSION_NOT_FOCUSED;
}

// Of several bound sources, the one pushed furthest from zero wins: {0.8, 0} has length 0.8 and
// beats {0.3, 0.4} with 0.5. On a tie the earlier one stays. A source the script does not mention
// reads as zero but still makes the action active.
XrResult ReadAction(const XrActionStateGetInfo& info, XrActionType type, XrBool32& isActive, XrVector2f& value) {
    if (Get<Action>(info.action).type != type) {
        return Refuse(XR_ERROR_ACTION_TYPE_MISMATCH, "an action was read as another type");
    }
    const std::vector<std::string> sources = SourcesOf(info.action, TextOf(info.subactionPath));
    isActive = !sources.empty();
    value = {};
    for (const std::string& source : sources) {
        const std::array<float, 2> axes = syncedInputs.value(source, std::array<float, 2>{});
        if (std::hypot(axes[0], axes[1]) > std::hypot(value.x, value.y)) {
            value = {axes[0], axes[1]};
        }
    }
    return XR_SUCCESS;
}

XrResult GetActionStateBoolean(XrSession, const XrActionStateGetInfo* info, XrActionStateBoolean* state) {
    XrVector2f value{};
    const XrResult result = ReadAction(*info, XR_ACTION_TYPE_BOOLEAN_INPUT, state->isActive, value);
    // Exactly 0.5 is not yet pressed. After a refused read the value is still zero, so the state
    // is false.
    state->currentState = value.x > 0.5f;
    return result;
}

XrResult GetActionStateFloat(XrSession, const XrActionStateGetInfo* info, XrActionStateFloat* state) {
    XrVector2f value{};
    const XrResult result = ReadAction(*info, XR_ACTION_TYPE_FLOAT_INPUT, state->isActive, value);
    state->currentState = value.x;
    return result;
}

XrResult GetActionStateVector2f(XrSession, const XrActionStateGetInfo* info, XrActionStateVector2f* state) {
    return ReadAction(*info, XR_ACTION_TYPE_VECTOR2F_INPUT, state->isActive, state->currentState);
}

XrResult ApplyHapticFeedback(XrSession, const XrHapticActionInfo* info, const XrHapticBaseHeader* feedback) {
    const auto& vibration = *reinterpret_cast<const XrHapticVibration*>(feedback);
    // Each bound output of that hand adds its own entry with path, amplitude and duration, so a
    // test can see where the pulse went.
    for (const std::string& source : SourcesOf(info->action, TextOf(info->subactionPath))) {
        report["pulses"].push_back({source, vibration.amplitude, vibration.duration});
    }
    return XR_SUCCESS;
}

} // namespace

std::string CurrentProfile() {
    const std::string kind = script["profile"];
    const bool isSuggested =
        std::ranges::any_of(actions, [&](const Action& action) { return action.pathsByProfile.contains(kind); });
    // Empty until the actions are attached and at least one of them has a binding for the script's
    // controller, so a controller without suggested bindings is never reported.
    return isAttached && isSuggested ? "/interaction_profiles/" + kind : "";
}

std::string SourceOf(XrAction action, const std::string& hand) {
    const std::vector<std::string> sources = SourcesOf(action, hand);
    // Bindings for the same controller keep the order in which they were suggested, so this is the
    // earliest one for that hand.
    return sources.empty() ? "" : sources.front();
}

Functions ActionFunctions() {
    // The functions above sit in an unnamed namespace, so this list is how they get out. A new one
    // needs its own entry here.
    return {OFFER(CreateActionSet),
            OFFER(DestroyActionSet),
            OFFER(CreateAction),
            OFFER(SuggestInteractionProfileBindings),
            OFFER(AttachSessionActionSets),
            OFFER(GetCurrentInteractionProfile),
            OFFER(SyncActions),
            OFFER(GetActionStateBoolean),
            OFFER(GetActionStateFloat),
            OFFER(GetActionStateVector2f),
            OFFER(ApplyHapticFeedback)};
}

} // namespace ScriptedRuntime
