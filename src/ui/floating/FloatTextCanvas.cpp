/*
 * Places, sizes, turns and retires texts in the world. StartMovingText prepares a message,
 * activating its object starts the countdown in Enabled, Update lets it rise and fade, and
 * Disabled resets it and gives it back to the pool or destroys it. A name tag skips the countdown
 * and the reset and follows a head in each frame. A teleport hint stays in place and takes its
 * time from the match clock.
 */
#include "ui/floating/FloatTextCanvas.h"

#include "coop/match/GameTimeController.h"
#include "platform/rendering/Camera.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "player/rig/PlayerCameraController.h"
#include "ui/floating/FloatingTextPool.h"

namespace Halvesk {

namespace {

constexpr float playerNameScaleDistanceModifier = 0.3f;
/// The share of its distance from the eye by which a text rises.
constexpr float floatingTextMovementMultiplier = 0.05f;

} // namespace

Ref<SceneObject> FloatTextCanvas::MainCamera() {
    const Ref<PlayerCameraController> rig = PlayerCameraController::Instance();
    return rig && rig->CameraEye() ? &rig->CameraEye()->Object() : nullptr;
}

FloatTextCanvas& FloatTextCanvas::Initialize(const Color& color) {
    TextComponent->color = color;
    return *this;
}

void FloatTextCanvas::StartMovingText(const Vector3& startPosition, const Quaternion& /*rotation*/,
                                      const Vector3& distanceFromPlayer, const std::string& message, float time) {
    // Kept because each frame computes the position afresh from this point instead of adding to
    // the last one.
    floatingStartPosition = startPosition;
    Object().SetPosition(startPosition);
    // Starts from the default scale, not the present one, so reuse does not pile up sizes. At a
    // distance of 3 with the modifier at 2, the text gets 6 times its default scale.
    Object().SetLocalScale(defaultScale * Length(distanceFromPlayer) * genericFloatingTextScaleDistanceModifier);
    TextComponent->text = message;
    lifeTime = time;
    if (const Ref<SceneObject> eye = MainCamera()) {
        // The full rise over the text's whole life: seen from 4 units away, it is 0.2 units.
        // Farther texts rise more, so the movement looks alike to the eye.
        relativeMovement = Axis::Up * floatingTextMovementMultiplier * Distance(eye->Position(), startPosition);
        FaceAwayFrom(eye->Position());
    }
    SetEnabled(true);
}

void FloatTextCanvas::ShowBackdrop() {
    // The width is capped at that of the text box, since a long message may prefer more than the
    // box gives it. The height has no cap.
    const Vector2 extent{std::min(TextComponent->PreferredWidth(), TextComponent->size.x),
                         TextComponent->PreferredHeight()};
    // Adds half a font size at the left and right and a quarter above and below: at size 4, the
    // plate is 4 wider and 2 higher than the text.
    backdrop->size = extent + Vector2{1, 0.5f} * TextComponent->fontSize;
    backdrop->SetEnabled(true);
}

void FloatTextCanvas::StackAbove(const FloatTextCanvas& lower) {
    const Ref<SceneObject> eye = MainCamera();
    if (!eye) {
        return;
    }
    // Heights in the view, as shares of the distance.
    const auto edge = [&eye](const FloatTextCanvas& text, float side) {
        // A side of 1 gives the plate's top edge, -1 its bottom edge.
        const Vector3 point = text.backdrop->Object().TransformPoint({0, side * text.backdrop->size.y / 2, 0});
        return Dot(Normalized(point - eye->Position()), eye->Up());
    };
    // Its left and right in the view, in the same shares, whichever way the text faces.
    const auto across = [&eye](const FloatTextCanvas& text) {
        const auto at = [&](float side) {
            const Vector3 point = text.backdrop->Object().TransformPoint({side * text.backdrop->size.x / 2, 0, 0});
            return Dot(Normalized(point - eye->Position()), eye->Right());
        };
        const float one = at(-1);
        const float other = at(1);
        return std::pair{std::min(one, other), std::max(one, other)};
    };
    // With a little air between, so that neither's frame runs over the other's text.
    constexpr float Gap = 0.015f;
    const auto [left, right] = across(*this);
    const auto [lowerLeft, lowerRight] = across(lower);
    // Texts whose spans lie apart by more than the gap cannot cover each other and need no lift.
    const bool isBeside = right + Gap < lowerLeft || lowerRight + Gap < left;
    // How far this bottom edge must rise to stand a gap above the other's top. With that top at
    // 0.10 and this bottom at 0.05, it is 0.10 + 0.015 - 0.05 = 0.065.
    const float overlap = edge(lower, 1) + Gap - edge(*this, -1);
    // The last test spares a text that already lies clear below the other one.
    if (!isBeside && overlap > 0 && edge(*this, 1) + Gap > edge(lower, -1)) {
        // Multiplying by the distance turns the share back into world units: 0.065 at 2 units away
        // is a lift of 0.13.
        const Vector3 lift = eye->Up() * overlap * Distance(eye->Position(), Object().Position());
        // The base must move too, or the next Update would put the message back where it was.
        floatingStartPosition += lift;
        Object().SetPosition(Object().Position() + lift);
    }
}

void FloatTextCanvas::SetDefaultValues() {
    defaultScale = Object().LocalScale();
    defaultPosition = Object().Position();
    defaultRotation = Object().Rotation();
}

bool FloatTextCanvas::ShouldTeleportIndicatorBeEnabled() const {
    // For a hint, lifeTime is a moment and not a duration: with 120 and a vanishTime of 0.5, this
    // holds until the match clock passes 120.5.
    return !isShootToTeleportIndicator || lifeTime + vanishTime >= GameTimeController::GameTime();
}

void FloatTextCanvas::Enabled() {
    if (!isPlayerName) {
        StartRoutine(DeactivateWhenOver());
    }
}

void FloatTextCanvas::Start() {
    if (isPlayerName) {
        SetDefaultValues();
    }
}

Routine FloatTextCanvas::DeactivateWhenOver() {
    // A hint enabled after its time is switched off at once. A message with a lifeTime of 0 gets
    // no countdown and stays until something else disables it.
    if (!ShouldTeleportIndicatorBeEnabled()) {
        Object().SetActive(false);
    } else if (lifeTime != 0) {
        co_await Seconds(lifeTime + vanishTime);
        Object().SetActive(false);
    }
}

void FloatTextCanvas::Update() {
    const Ref<SceneObject> eye = MainCamera();
    if (!eye) {
        return;
    }
    if (isPlayerName) {
        UpdatePlayerNameTransform(eye->Position());
    } else if (lifeTime != 0) {
        UpdateFloatingText();
    }
    // Comes after the move, because the rotation depends on the new position.
    FaceAwayFrom(eye->Position());
}

void FloatTextCanvas::FaceAwayFrom(const Vector3& eye) {
    Object().SetRotation(LookRotation(Object().Position() - eye));
}

void FloatTextCanvas::UpdateFloatingText() {
    timer = isShootToTeleportIndicator ? GameTimeController::GameTime() : timer + Time::Delta();
    if (timer > lifeTime && canvasGroup) {
        // With a lifeTime of 1 and a vanishTime of 0.5, a timer of 1.25 gives an alpha of 0.5.
        canvasGroup->alpha = Clamp01(1 - (timer - lifeTime) / vanishTime);
    }
    if (!isShootToTeleportIndicator) {
        // Progress runs over life and fade together, so the text is still rising while it
        // vanishes.
        Object().SetPosition(floatingStartPosition + relativeMovement * Clamp01(timer / (lifeTime + vanishTime)));
    }
}

void FloatTextCanvas::UpdatePlayerNameTransform(const Vector3& eye) {
    // Measured from where the tag was left by the last frame. With the default fields, 4 units
    // give a height of 1 + 4 * 0.5 = 3 above the head and a scale of 1.2 times the default.
    const float distanceFromCamera = Distance(eye, Object().Position());
    const float height = playerNameHeight + distanceFromCamera * playerNameHeightDistanceModifier;
    Object().SetPosition(playerHeadForPlayerNameTransform->Position() + Axis::Up * height);
    Object().SetLocalScale(defaultScale * distanceFromCamera * playerNameScaleDistanceModifier);
}

void FloatTextCanvas::Disabled() {
    if (!isPlayerName) {
        ResetValues();
    }
}

void FloatTextCanvas::ResetValues() {
    Object().SetLocalScale(defaultScale);
    Object().SetPose({defaultPosition, defaultRotation});
    if (canvasGroup) {
        canvasGroup->alpha = 1;
    }
    if (backdrop) {
        backdrop->SetEnabled(false);
    }
    timer = 0;
    // Has to be last: the text must be back in its initial state before the pool can hand it out
    // again.
    BackToPoolOrDestroy();
}

void FloatTextCanvas::BackToPoolOrDestroy() {
    if (!ShouldBackToPool) {
        Object().Destroy();
    } else if (const Ref<FloatingTextPool> pool = Object().GetInParents<FloatingTextPool>()) {
        pool->Return(*this);
    }
}

} // namespace Halvesk
