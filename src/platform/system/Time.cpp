/*
 * Advances the game's clocks once a frame and hands out the physics steps due. BeginFrame adds to
 * `unstepped`, and NextFixedStep is then called until it returns false, which also makes Delta the
 * frame's again.
 */
#include "platform/system/Time.h"

#include <algorithm>

namespace Halvesk {
namespace {

/// After a stall the game loses time rather than leap.
constexpr float LongestFrame = 1.0f / 3;

std::chrono::milliseconds WholeMilliseconds(double seconds) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
}

} // namespace

void Time::SetScale(float newScale) {
    scale = std::max(newScale, 0.0f);
}

Time::Date Time::UtcNow() {
    return launchDate + WholeMilliseconds(unscaledNow);
}

void Time::SetUtcNow(Date date) {
    // Stores the date at launch, so that UtcNow returns `date` now and moves on from it.
    launchDate = date - WholeMilliseconds(unscaledNow);
}

void Time::BeginFrame(float realSeconds) {
    ++frame;
    unscaledDelta = realSeconds;
    // Capped before scaling: a stall of 1 s at scale 2 gives about 0.67.
    delta = std::min(realSeconds, LongestFrame) * scale;
    unscaledNow += unscaledDelta;
    now += delta;
    unstepped += delta;
}

bool Time::NextFixedStep() {
    isInFixedStep = unstepped >= FixedStep;
    if (isInFixedStep) {
        unstepped -= FixedStep;
    }
    return isInFixedStep;
}

} // namespace Halvesk
