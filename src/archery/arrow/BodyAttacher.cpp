/*
 * Draws an arrow that struck an enemy towards the closest attachment point of the struck object.
 * AttachProjectileToEnemyController picks the point and BodyAttacher moves the arrow frame by
 * frame, disabling itself on arrival, which also sets step back to 0.
 */
#include "archery/arrow/BodyAttacher.h"

#include "archery/hits/BodyMarkers.h"
#include "platform/physics/Collision.h"

namespace Halvesk {
namespace {

bool AreAboutEqual(float a, float b) {
    constexpr float tolerance = 0.000001f;
    return std::abs(a - b) < std::max(tolerance * std::max(a, b), 8 * std::numeric_limits<float>::denorm_min());
}

} // namespace

void BodyAttacher::StartAttachingArrowToBone(SceneObject& target) {
    // Set before enabling, because Update uses the bone unchecked.
    bone = target;
    SetEnabled(true);
}

void BodyAttacher::ResetElement() {
    bone = nullptr;
    SetEnabled(false);
}

void BodyAttacher::Update() {
    step += attachingSpeed * Time::Delta();
    // The goal lies one unit behind the bone along the arrow's axis: for a bone at x = 10 and an
    // arrow pointing along +x, it is x = 9.
    const Vector3 targetWithArrowPosition = bone->Position() - Object().Right();
    Object().SetPosition(Lerp(Object().Position(), targetWithArrowPosition, step));
    if (AreAboutEqual(Length(Object().Position()), Length(targetWithArrowPosition))) {
        SetEnabled(false);
    }
}

void AttachProjectileToEnemyController::TryAttachArrowToBody(const Collision& collision) {
    const Ref<ArrowAttachmentPoint> body = collision.object->Get<ArrowAttachmentPoint>();
    if (!body) {
        return;
    }
    if (const Ref<SceneObject> point = body->CalculateClosestAttachmentPoint(Object().Position())) {
        bodyAttacher->StartAttachingArrowToBone(*point);
    }
}

} // namespace Halvesk
