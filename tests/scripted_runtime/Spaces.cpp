/*
 * Tells the game where things are. Every space is first brought into the stage by ToStage, from a
 * fixed origin or from a pose in the current script, and LocateSpace and LocateViews then express
 * the result in the space the game asks for. Poses are looked up at each call, so they change with
 * each exchange and ignore the time that the game passes. What the script leaves out counts as not
 * tracked.
 */
#include "scripted_runtime/Runtime.h"

#include <glm/gtc/quaternion.hpp>

#include <optional>

namespace ScriptedRuntime {
namespace {

/// Where the head was when the runtime started.
constexpr XrPosef LocalOrigin{{0, 0, 0, 1}, {0, 1.7f, 0}};

glm::mat4 MatrixOf(const XrPosef& pose) {
    const auto& [turn, place] = pose;
    // GLM's constructor takes w first, while OpenXR stores it last.
    glm::mat4 matrix = glm::mat4_cast(glm::quat(turn.w, turn.x, turn.y, turn.z));
    matrix[3] = {place.x, place.y, place.z, 1};
    return matrix;
}

// Undoes MatrixOf. The matrix may only turn and move, since a scale would spoil the quaternion.
XrPosef PoseOf(const glm::mat4& matrix) {
    const glm::quat turn = glm::quat_cast(matrix);
    return {{turn.x, turn.y, turn.z, turn.w}, {matrix[3].x, matrix[3].y, matrix[3].z}};
}

/// Nothing while it is not tracked.
std::optional<glm::mat4> ScriptedPose(const std::string& name) {
    if (!script["poses"].contains(name)) {
        return std::nullopt;
    }
    // A script gives the place first and then the turn, with w last: [0, 1.7, 0, 0, 0, 0, 1] is
    // 1.7 up and not turned. XrPosef wants the turn first.
    const std::array<float, 7> pose = script["poses"][name];
    return MatrixOf({{pose[3], pose[4], pose[5], pose[6]}, {pose[0], pose[1], pose[2]}});
}

std::optional<glm::mat4> ToStage(XrSpace handle) {
    const Space& space = Get<Space>(handle);
    if (space.name == "stage" || space.name == "local") {
        // The offset is applied within the space, so it stands on the right. An offset of -1 along
        // z in the local space lies at (0, 1.7, -1) in the stage.
        return (space.name == "local" ? MatrixOf(LocalOrigin) : glm::mat4(1)) * MatrixOf(space.offset);
    }
    // For an action's space the name is only the hand, and the pose's path is looked up anew each
    // time, so it follows a change of controllers.
    const auto pose = ScriptedPose(space.action ? SourceOf(space.action, space.name) : space.name);
    return pose ? std::optional(*pose * MatrixOf(space.offset)) : std::nullopt;
}

XrResult EnumerateReferenceSpaces(XrSession, std::uint32_t capacity, std::uint32_t* count,
                                  XrReferenceSpaceType* types) {
    std::vector offered{XR_REFERENCE_SPACE_TYPE_VIEW, XR_REFERENCE_SPACE_TYPE_LOCAL};
    if (script["hasStage"] == true) {
        offered.push_back(XR_REFERENCE_SPACE_TYPE_STAGE);
    }
    return List(offered, capacity, count, types);
}

XrResult CreateReferenceSpace(XrSession, const XrReferenceSpaceCreateInfo* info, XrSpace* space) {
    // The place in the array is the type's value: view is 1, local 2 and stage 3. Any other type
    // beyond these throws.
    const std::string name = std::array{"", "head", "local", "stage"}.at(info->referenceSpaceType);
    if (name == "stage" && script["hasStage"] == false) {
        return Refuse(XR_ERROR_REFERENCE_SPACE_UNSUPPORTED, "there is no stage");
    }
    return Create(space, Space{name, info->poseInReferenceSpace});
}

XrResult CreateActionSpace(XrSession, const XrActionSpaceCreateInfo* info, XrSpace* space) {
    return Create(space, Space{TextOf(info->subactionPath), info->poseInActionSpace, info->action});
}

XrResult DestroySpace(XrSpace space) {
    return Destroy<Space>(space);
}

XrResult LocateSpace(XrSpace space, XrSpace base, XrTime, XrSpaceLocation* location) {
    const auto pose = ToStage(space);
    location->locationFlags = pose ? XR_SPACE_LOCATION_POSITION_VALID_BIT | XR_SPACE_LOCATION_ORIENTATION_VALID_BIT : 0;
    // The base must be tracked whenever the space is, or value() throws. Seen from the local
    // space, a head at 1.7 in the stage is at height 0.
    location->pose = pose ? PoseOf(glm::inverse(ToStage(base).value()) * *pose) : XrPosef{};
    return XR_SUCCESS;
}

XrResult LocateViews(XrSession, const XrViewLocateInfo* info, XrViewState* state, std::uint32_t capacity,
                     std::uint32_t* count, XrView* views) {
    const auto head = ScriptedPose("head");
    state->viewStateFlags = head ? XR_VIEW_STATE_POSITION_VALID_BIT | XR_VIEW_STATE_ORIENTATION_VALID_BIT : 0;
    std::vector<XrView> eyes(2, {XR_TYPE_VIEW});
    // Without a head the loop is skipped, but two views are still returned, with empty poses and
    // no valid flags.
    for (std::size_t i = 0; i < eyes.size() && head; ++i) {
        const glm::mat4 offset = MatrixOf({{0, 0, 0, 1}, {script["eyes"][i]["x"], 0, 0}});
        const std::array<float, 4> tangents = script["eyes"][i]["tangents"];
        // The eye's offset is applied last on the right, so it runs along the head's own x axis
        // and turns with it.
        eyes[i].pose = PoseOf(glm::inverse(ToStage(info->space).value()) * *head * offset);
        eyes[i].fov = {std::atan(tangents[0]), std::atan(tangents[1]), std::atan(tangents[2]), std::atan(tangents[3])};
    }
    return List(eyes, capacity, count, views);
}

} // namespace

// Throws if the space is not tracked, so a layer must be given in one that is.
XrPosef InStage(XrSpace space, const XrPosef& pose) {
    return PoseOf(ToStage(space).value() * MatrixOf(pose));
}

Functions SpaceFunctions() {
    return {OFFER(EnumerateReferenceSpaces),
            OFFER(CreateReferenceSpace),
            OFFER(CreateActionSpace),
            OFFER(DestroySpace),
            OFFER(LocateSpace),
            OFFER(LocateViews)};
}

} // namespace ScriptedRuntime
