/*
 * Spins its quads ever faster while the object grows, and destroys the object once destroyTime has
 * passed.
 */
#include "archery/spells/dark/AccelerateBlackHole.h"

namespace Halvesk {

void AccelerateBlackHole::Start() {
    startTime = Time::Now();
    ScaleAnim();
}

void AccelerateBlackHole::Update() {
    for (Quad& quad : Quads) {
        quad.rotationSpeed += Vector3{Speed};
        quad.object->Rotate(quad.rotationSpeed * Time::Delta());
    }
    if (Time::Now() - startTime >= destroyTime) {
        Object().Destroy();
    }
}

void AccelerateBlackHole::ScaleAnim() {
    const float scale = LerpUnclamped(scaleRange.x, scaleRange.y, (Time::Now() - startTime) / scaleTime);
    Object().SetLocalScale(scale);
    // Repeats each fixed step until the upper bound is reached. For a range of 1 to 3 and a
    // scaleTime of 2, the scale is 2 after one second; the last step may slightly pass 3.
    if (scale < scaleRange.y) {
        CallAfter(Time::FixedStep, [this] { ScaleAnim(); });
    }
}

} // namespace Halvesk
