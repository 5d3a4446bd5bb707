/*
 * Moves a camera by the keyboard axes, and steps through a list of cameras with an on-screen
 * button.
 */
#include "devtools/capture/FilmingCameras.h"

#include "platform/input/Keyboard.h"
#include "platform/rendering/Camera.h"
#include "platform/system/Time.h"
#include "platform/widgets/ScreenButtons.h"

namespace Halvesk {
namespace {

constexpr float TurnDegrees = 60;
constexpr float Pace = 5;

} // namespace

void CamMove::Update() {
    // By the physics step, as every camera of a shot was tuned.
    const float turn = TurnDegrees * Keyboard::Axis("Horizontal") * Time::FixedStep;
    const float ahead = Pace * Keyboard::Axis("Vertical") * Time::FixedStep;
    // The turn comes before the move, so the step already follows the new heading.
    Object().SetLocalRotation(Object().LocalRotation() * Euler(0, turn, 0));
    Object().SetPosition(Object().Position() + Object().Forward() * ahead);
}

void ChangeCamera::ChangeCameraOnClick() {
    // An empty list would give the clamp an upper bound below its lower one, and the remainder
    // below a divisor of zero.
    if (cameras.empty()) {
        return;
    }
    // The index is public and may be out of range. With three cameras, 7 becomes 2, and the next
    // is then 0.
    index = std::clamp(index, 0, static_cast<int>(cameras.size()) - 1);
    if (const Ref<Camera>& current = cameras[static_cast<std::size_t>(index)]) {
        current->SetEnabled(false);
    }
    index = (index + 1) % static_cast<int>(cameras.size());
    if (const Ref<Camera>& next = cameras[static_cast<std::size_t>(index)]) {
        next->SetEnabled(true);
    }
}

void ChangeCamera::Update() {
    const Vector2 view = Keyboard::ViewSize();
    // The offset of 190 is the width of 180 plus a margin of 10.
    if (ScreenButtons::Button({view.x - 190, 10}, {180, 70}, Label)) {
        ChangeCameraOnClick();
    }
}

} // namespace Halvesk
