/*
 * Puts the object at the drawing hand, shifted at right angles to the line from camera to bow hand
 * in proportion to the draw, so an undrawn bow gives no sideways shift; improved aiming also lifts
 * it.
 */
#include "archery/bow/OffsetSetter.h"

#include "archery/bow/BowController.h"
#include "foundation/settings/SettingsUtility.h"

namespace Halvesk {

void OffsetSetter::Update() {
    const bool isImproved = SettingsUtility::IsImprovedBowAiming();
    const float fullOffset = isImproved ? NewHorizontalValue : HorizontalOffsetValue;
    const Vector3 left = Normalized(Cross(BowHandTransform->Position() - CameraTransform->Position(), Axis::Up));
    const Vector3 side = SettingsUtility::IsLeftHanded() ? -left : left;

    Vector3 position =
        ArrowHandTransform->Position() + side * (bowController->BowAnimationNormalizedTime() * fullOffset);
    if (isImproved) {
        position.y += VerticalOffsetValue;
    }
    Object().SetPosition(position);
}

} // namespace Halvesk
