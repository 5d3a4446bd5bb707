/*
 * Scrolls a view by two kinds of input that share one pair of targets. A stick moves the view and
 * its target together, while a laser drag moves just the target and leaves Update to ease the view
 * after it.
 */
#include "ui/pointers/MoveScrollRect.h"

namespace Halvesk {

namespace {

constexpr float deadZoneValue = 0.02f;
constexpr float scrollLerpSpeedMultiplier = 10;
constexpr float defaultScrollRectPosition = 1;
constexpr float scrollSpeed = 2000;

} // namespace

void MoveScrollRect::Enabled() {
    // Target and view are set together; otherwise the view would glide from wherever it was left.
    xSpeed = defaultScrollRectPosition;
    ySpeed = defaultScrollRectPosition;
    SetHorizontalPosition(xSpeed);
    SetVerticalPosition(ySpeed);
}

void MoveScrollRect::Update() {
    FollowStick(*leftAxisInput);
    FollowStick(*rightAxisInput);
    const float easing = Time::UnscaledDelta() * scrollLerpSpeedMultiplier;
    SetHorizontalPosition(Lerp(HorizontalPosition(), xSpeed, easing));
    SetVerticalPosition(Lerp(VerticalPosition(), ySpeed, easing));
}

void MoveScrollRect::FollowStick(const InputAction& stick) {
    if (isHorizontal && stick.Axes().x != 0) {
        MoveHorizontal(stick.Axes().x);
    }
    if (isVertical && stick.Axes().y != 0) {
        MoveVertical(stick.Axes().y);
    }
}

void MoveScrollRect::MoveVertical(float value) {
    // Starts from the view and not from the old target, so a stick drops what is left of a laser's
    // easing. Half a stick for 0.01 s on content 1000 high moves 0.01 * 0.5 / 1000 * 2000 = 0.01.
    ySpeed = VerticalPosition() + Time::UnscaledDelta() * value / ContentSize().y * scrollSpeed;
    SetVerticalPosition(ySpeed);
}

void MoveScrollRect::MoveHorizontal(float value) {
    xSpeed = HorizontalPosition() + Time::UnscaledDelta() * value / ContentSize().x * scrollSpeed;
    SetHorizontalPosition(xSpeed);
}

float MoveScrollRect::Dragged(float target, float delta, float contentLength) {
    // Movements under 0.02 are taken as jitter of the hand. A drag of 0.05 over a content length
    // of 1000 shifts the target by 0.1.
    return Clamp01(std::abs(delta) < deadZoneValue ? target : target + delta / contentLength * scrollSpeed);
}

} // namespace Halvesk
