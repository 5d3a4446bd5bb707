/*
 * Switches between filming cameras by key, keeping the chosen one active and remembering its
 * animator for the speed keys. ChooseCamera is the one place that changes the current index, which
 * a click then uses to pick the matching shot view. The cameras are counted once, in Start.
 */
#include "devtools/capture/CameraAnimationsController.h"

#include "platform/animation/Animator.h"
#include "platform/input/Keyboard.h"
#include "platform/system/Log.h"

namespace Halvesk {
namespace {

constexpr float SpeedStep = 0.05f;

} // namespace

void CameraAnimationsController::Start() {
    numberOfCameras = static_cast<int>(cameras.size());
    // Without a camera, index 0 would read past the end of the list.
    if (numberOfCameras > 0) {
        ChooseCamera(0);
    }
}

// The index must lie within the camera list; it is not checked here. Every camera goes off before
// the chosen one comes on, so two are never left active together.
void CameraAnimationsController::ChooseCamera(int index) {
    currentCamera = index;
    for (const Ref<SceneObject>& camera : cameras) {
        if (camera) {
            camera->SetActive(false);
        }
    }
    const Ref<SceneObject>& chosen = cameras[static_cast<std::size_t>(index)];
    if (chosen) {
        chosen->SetActive(true);
        anim = chosen->Get<Animator>();
    }
}

void CameraAnimationsController::Update() {
    // More cameras than keys leave the later ones without a key, rather than reading past the keys.
    const int keyed = std::min(numberOfCameras, static_cast<int>(keyCodes.size()));
    for (int index = 0; index < keyed; ++index) {
        if (Keyboard::WentDown(keyCodes[static_cast<std::size_t>(index)])) {
            ChooseCamera(index);
            Log::Info("camera: {}", index);
        }
    }
    // The list of views may be shorter than that of cameras. With four cameras and three views, a
    // click on the last camera leaves the present view showing.
    if (Keyboard::WentDown(Key::LeftButton) && currentCamera < std::ssize(camerasShotView)) {
        for (const Ref<SceneObject>& view : camerasShotView) {
            if (view) {
                view->SetActive(false);
            }
        }
        if (const Ref<SceneObject>& shot = camerasShotView[static_cast<std::size_t>(currentCamera)]) {
            shot->SetActive(true);
        }
    }
    // One step per press, not while held: two presses take a speed of 1 to 1.1.
    if (anim && Keyboard::WentDown(Key::X)) {
        anim->speed += SpeedStep;
        Log::Info("{} speed {}", anim->Describe(), anim->speed);
    }
    if (anim && Keyboard::WentDown(Key::Z)) {
        anim->speed -= SpeedStep;
        Log::Info("{} speed {}", anim->Describe(), anim->speed);
    }
}

} // namespace Halvesk
