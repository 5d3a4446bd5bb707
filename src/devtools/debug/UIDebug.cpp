/*
 * Turns a left click of the free mouse into a press of the VrButton that lies under it. ButtonAt
 * casts a ray from the camera and serves two callers: Update, which fires the button it finds, and
 * the hook that Start puts on Keyboard, which only asks whether there is one. The hook goes
 * through the static instance and is cleared when that instance is destroyed.
 */
#include "devtools/debug/UIDebug.h"

#include "platform/input/Keyboard.h"
#include "platform/physics/Physics.h"
#include "platform/rendering/Camera.h"
#include "platform/scene/Scenes.h"
#include "ui/buttons/VrButton.h"

#include <cmath>

namespace Halvesk {

void UIDebug::Awake() {
    if (instance && instance.Get() != this) {
        Object().Destroy();
        return;
    }
    instance = *this;
}

void UIDebug::Start() {
    if (instance.Get() != this) {
        return;
    }
    Scenes::MakePersistent(Object());
    // The click on a button stays a click, and leaves the mouse free for the next.
    Keyboard::wantsFreeClick = [](Vector2 pointer) {
        return instance && instance->IsActiveAndEnabled() && instance->ButtonAt(pointer);
    };
}

void UIDebug::Destroyed() {
    // A later copy must leave the hook alone, since it belongs to the instance that stays.
    if (instance.Get() == this) {
        Keyboard::wantsFreeClick = nullptr;
    }
}

void UIDebug::Update() {
    const std::optional<Vector2> pointer = Keyboard::Pointer();
    if (!pointer || !Keyboard::WentDown(Key::LeftButton)) {
        return;
    }
    if (const Ref<VrButton> button = ButtonAt(*pointer)) {
        button->FireButton();
    }
}

Ref<VrButton> UIDebug::ButtonAt(Vector2 pointer) {
    const Ref<Camera> camera = playerCamera && playerCamera->IsActiveAndEnabled() ? playerCamera : Camera::Main();
    if (!camera) {
        return nullptr;
    }
    const Vector2 view = Keyboard::ViewSize();
    // Pixels count downwards and the view upwards, so y is flipped: in a view of 800 by 600 the
    // pointer (400, 150) becomes (0.5, 0.75).
    const Vector2 place{pointer.x / view.x, 1 - pointer.y / view.y};
    const float height = std::tan(Radians(camera->fieldOfView) / 2);
    // The point on a plane one unit ahead, where half the view's height is tan(fieldOfView / 2).
    // At 90 degrees that is 1, and the pointer above gives (0, 0.5, 1).
    const Vector3 local{(place.x * 2 - 1) * height * view.x / view.y, (place.y * 2 - 1) * height, 1};
    const SceneObject& eye = camera->Object();
    const std::optional<RayHit> hit = Physics::Raycast(eye.Position(), eye.Rotation() * local, camera->farPlane);
    lastHit = hit ? hit->collider : nullptr;
    return lastHit ? lastHit->Get<VrButton>() : nullptr;
}

} // namespace Halvesk
