/*
 * Keeps the enabled cameras in order of enabling: the last is the main one, and disabling it gives
 * the view back to the one before.
 */
#include "platform/rendering/Camera.h"

namespace Halvesk {
namespace {

constinit std::vector<Camera*> enabledCameras;

} // namespace

Ref<Camera> Camera::Main() {
    return enabledCameras.empty() ? nullptr : enabledCameras.back();
}

std::vector<Ref<Camera>> Camera::AllEnabled() {
    return {enabledCameras.begin(), enabledCameras.end()};
}

void Camera::Enabled() {
    enabledCameras.push_back(this);
}

void Camera::Disabled() {
    std::erase(enabledCameras, this);
}

} // namespace Halvesk
