#include "ui/health/GateBlowJolt.h"

#include "coop/gate/GateController.h"
#include "platform/system/Time.h"

namespace Halvesk {

void GateBlowJolt::Start() {
    restPosition = Object().LocalPosition();
    restScale = Object().LocalScale();
    isPlaced = true;
}

void GateBlowJolt::Enabled() {
    WhileEnabled(GateController::OnGateBlow, &GateBlowJolt::Jolt);
}

void GateBlowJolt::Jolt() {
    remaining = seconds;
}

void GateBlowJolt::Update() {
    if (!isPlaced || remaining <= 0) {
        return;
    }
    remaining = std::max(remaining - Time::Delta(), 0.0f);
    // Sharp at the blow, and easing out.
    const float strength = Strength() * Strength();
    const float size = Length(restScale);
    Object().SetLocalScale(restScale * (1 + swell * strength));
    // Quick and uneven, with no generator of chance: what is drawn never changes a match.
    const float time = seconds - remaining;
    const Vector3 wobble{std::sin(time * 71), std::sin(time * 53 + 1), 0};
    Object().SetLocalPosition(restPosition + wobble * (shake * size * strength));
}

} // namespace Halvesk
