#include "app/GameSenses.h"

#include "archery/bow/ArrowHandController.h"
#include "archery/bow/BowController.h"
#include "archery/bow/OffsetSetter.h"
#include "archery/slots/SpellSelectController.h"
#include "foundation/layers/LayerType.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/input/Input.h"
#include "platform/input/TrackedPoseDriver.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/items/PickableInteracter.h"

namespace Halvesk {
namespace {

/// In world units: as far as a laser reaches.
constexpr float LongestSight = 20;

} // namespace

HandsFeel GameSenses::Feel() {
    const bool isLeftHanded = SettingsUtility::IsLeftHanded();
    HandsFeel feel{.dominant = isLeftHanded ? Hand::Left : Hand::Right};
    const Ref<OffsetSetter> aim = AimOfHeldBow();
    if (!aim) {
        return feel;
    }

    const BowController& bow = *aim->bowController;
    const ArrowHandController& hand = *bow.arrowHandController;
    feel.holdsBow = true;
    feel.hasArrow = hand.IsArrowActive();
    feel.isNocked = hand.IsAttachArrowAnimationPlaying() || (bow.IsArrowAttached() && !hand.CanDetachArrow());
    feel.stringRest = Distance(bow.stringStartPoint->Position(), bow.bowHandGrip->Position()) / UnitsPerMetre;
    feel.fullDraw = 1 / BowController::TensionPerUnit / UnitsPerMetre;

    if (const Ref<SpellSelectController> spells = bow.spellSelectController) {
        const bool isLeftStick = spells->interactionInput == &Input::Action(Hand::Left, Control::Stick);
        feel.spellHand = isLeftStick ? Hand::Left : Hand::Right;
    }
    if (SettingsUtility::IsArrowHandOffseted()) {
        const bool isImproved = SettingsUtility::IsImprovedBowAiming();
        const float sideways = isImproved ? aim->NewHorizontalValue : aim->HorizontalOffsetValue;
        feel.aimOffsetLeft = (isLeftHanded ? -sideways : sideways) / UnitsPerMetre;
        feel.aimOffsetUp = isImproved ? aim->VerticalOffsetValue / UnitsPerMetre : 0;
    }
    return feel;
}

float GameSenses::DistanceAhead(const Pose& eye) {
    float nearest = LongestSight;
    if (const Ref<SceneObject> playArea = TrackedPoseDriver::PlayArea()) {
        const Vector3 origin = playArea->TransformPoint(eye.position);
        const Vector3 direction = playArea->TransformDirection(eye.Forward());
        if (const auto hit = Physics::Raycast(origin, direction, nearest, LayerMask::Of(LayerType::ui))) {
            nearest = hit->distance;
        }
        const auto hit = Physics::Raycast(origin, direction, nearest, LayerMask::Of(LayerType::defaultLayerName));
        if (hit && hit->collider->Object().GetInParents<PickableInteracter>()) {
            nearest = hit->distance;
        }
    }
    return nearest / UnitsPerMetre;
}

Ref<BowController> GameSenses::HeldBow() {
    const Ref<OffsetSetter> aim = AimOfHeldBow();
    return aim ? aim->bowController : nullptr;
}

Ref<OffsetSetter> GameSenses::AimOfHeldBow() {
    const Ref<SceneObject> playArea = TrackedPoseDriver::PlayArea();
    if (!playArea) {
        return nullptr;
    }
    if (knownPlayer != &playArea->Root()) {
        knownPlayer = playArea->Root();
        aims = knownPlayer->GetAllInChildren<OffsetSetter>(Inactive::Include);
    }
    for (const Ref<OffsetSetter>& aim : aims) {
        if (aim && aim->bowController->IsActiveAndEnabled()) {
            return aim;
        }
    }
    return nullptr;
}

} // namespace Halvesk
