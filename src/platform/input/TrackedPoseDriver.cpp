/*
 * Enabled drivers add themselves to one shared list, in the order of enabling, and leave it when
 * disabled. FollowAll walks the list to pose their objects, and PlayArea searches it for a hand.
 */
#include "platform/input/TrackedPoseDriver.h"

#include "platform/input/Input.h"

namespace Halvesk {
namespace {

std::vector<TrackedPoseDriver*> enabledPoseDrivers;

} // namespace

Ref<SceneObject> TrackedPoseDriver::PlayArea() {
    // The search runs backwards, so the hand enabled last decides when there are several.
    const auto hand = std::find_if(enabledPoseDrivers.rbegin(), enabledPoseDrivers.rend(),
                                   [](const auto* driver) { return driver->device != TrackedDevice::Head; });
    return hand == enabledPoseDrivers.rend() ? nullptr : (*hand)->Object().Parent();
}

void TrackedPoseDriver::FollowAll() {
    for (TrackedPoseDriver* driver : enabledPoseDrivers) {
        driver->Follow();
    }
}

void TrackedPoseDriver::Enabled() {
    enabledPoseDrivers.push_back(this);
    // Poses the object at once, without waiting for the next FollowAll.
    Follow();
}

void TrackedPoseDriver::Disabled() {
    std::erase(enabledPoseDrivers, this);
}

void TrackedPoseDriver::Follow() {
    const InputState& state = Input::State();
    const Hand hand = device == TrackedDevice::LeftHand ? Hand::Left : Hand::Right;
    if (device != TrackedDevice::Head) {
        Object().SetLocalPose(state[hand].pose);
    } else if (Input::IsPositionTracked()) {
        Object().SetLocalPose(state.head);
    } else {
        // Without a tracked position the head stays at its parent's origin and only turns.
        Object().SetLocalPose({{}, state.head.rotation});
    }
}

} // namespace Halvesk
