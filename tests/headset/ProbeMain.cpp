// Opens the headset without the game, and prints in every frame what the game would learn of the player's body.

#include "backends/openxr/Headset.h"
#include "platform/system/Application.h"
#include "platform/system/EnumNames.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace Halvesk {
namespace {

// Gives directions as vectors, because a quaternion and its negative are the same turn and would
// not compare as equal.
nlohmann::json Describe(const Pose& pose) {
    const auto list = [](const Vector3& vector) { return std::array{vector.x, vector.y, vector.z}; };
    return {
        {"position", list(pose.position)}, {"forward", list(pose.Forward())}, {"up", list(pose.rotation * Axis::Up)}};
}

// Lists just the controls that are not at zero, so a test can compare "pressed" as a whole and
// notice a stray one. A key joins the hand's name and the control's, as in LeftTrigger.
nlohmann::json Describe(const InputState& state) {
    nlohmann::json body{{"Head", Describe(state.head)}, {"pressed", nlohmann::json::object()}};
    for (const auto& hand : Enumerators<Hand>()) {
        const std::string side(hand.name);
        body[side] = Describe(state[hand.value].pose);
        for (const auto& control : Enumerators<Control>()) {
            if (const Vector2 value = state[hand.value].controls[static_cast<std::size_t>(control.value)];
                value != Vector2{}) {
                body["pressed"][side + std::string(control.name)] = {value.x, value.y};
            }
        }
    }
    // Has no hand in its name, and is written as a full click is.
    if (state.menu) {
        body["pressed"]["Menu"] = {1, 0};
    }
    return body;
}

} // namespace
} // namespace Halvesk

int main() {
    using namespace Halvesk;
    const std::unique_ptr<Headset> headset = Headset::Open();
    // The state outlives the frame, so whatever Poll leaves untouched keeps its last value.
    for (InputState state; !Application::IsQuitting();) {
        headset->BeginFrame();
        headset->Poll(state);
        nlohmann::json body = Describe(state);
        body["model"] = headset->DeviceModel();
        body["profile"] = std::string(headset->ControllerProfile());
        // The key "body" tells ScriptedHeadset that this line is the probe's and not the runtime's
        // report, so it reads on.
        std::cout << nlohmann::json{{"body", body}} << '\n';
        headset->EndFrame({});
    }
    headset->Leave();
}
