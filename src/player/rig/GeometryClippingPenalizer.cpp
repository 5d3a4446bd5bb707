/*
 * Hides the local player's hands, and at intervals shows a message, while the head or torso
 * touches scenery. Contact events set or clear bodyInGeometry. A contact hides the hands at once,
 * but only LateUpdate brings them back, once the flag is clear. A remote copy gives up its contact
 * sources and switches itself off.
 */
#include "player/rig/GeometryClippingPenalizer.h"

#include "environment/props/InteriorGeometryEnabler.h"
#include "foundation/layers/TagType.h"
#include "foundation/objects/CollisionEvents.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "player/PlayerController.h"
#include "ui/floating/FloatingTextController.h"
#include "ui/localization/LocalizedStringsCore.h"

namespace Halvesk {
namespace {

// A contact without an object does not count. Entering and leaving share this test, so leaving
// something untagged cannot clear the flag.
bool IsWithScenery(const Collision& collision) {
    const SceneObject* other = collision.object;
    return other && (HasTag(*other, TagType::Terrain) || HasTag(*other, TagType::Wood) ||
                     HasTag(*other, TagType::Ground) || HasTag(*other, TagType::Wall));
}

} // namespace

void GeometryClippingPenalizer::Enabled() {
    if (!vivePlayerPhotonObserver->IsMine()) {
        // The exchange empties the member first, so no destroyed contact source stays in the list.
        for (const Ref<CollisionEvents>& contacts : std::exchange(headTorsoColliders, {})) {
            contacts->Destroy();
        }
        SetEnabled(false);
        headRigidbody->SetKinematic(true);
        return;
    }
    for (const Ref<CollisionEvents>& contacts : headTorsoColliders) {
        WhileEnabled(contacts->OnCollisionEnterEvent, &GeometryClippingPenalizer::TryToPenalizeForClipping);
        // Leaving one collider clears the flag even while another still touches; the next stay
        // event sets it again.
        WhileEnabled(contacts->OnCollisionStayEvent, &GeometryClippingPenalizer::TryToPenalizeForClipping);
        WhileEnabled(contacts->OnCollisionExitEvent, &GeometryClippingPenalizer::TryToDisablePenalizingForClipping);
    }
}

void GeometryClippingPenalizer::Start() {
    // Holds back the first warning for messageTimeout seconds after the start.
    lastTextTime = Time::Now() + messageTimeout;
    floatingTextController = Scenes::Find<FloatingTextController>();
}

void GeometryClippingPenalizer::LateUpdate() {
    if (!bodyInGeometry) {
        ShowHands(true);
    }
}

void GeometryClippingPenalizer::TryToPenalizeForClipping(const Collision& collision) {
    if (IsWithScenery(collision)) {
        ShowHands(false);
        TryToWarn();
        bodyInGeometry = true;
    }
}

void GeometryClippingPenalizer::TryToDisablePenalizingForClipping(const Collision& collision) {
    if (IsWithScenery(collision)) {
        bodyInGeometry = false;
    }
}

void GeometryClippingPenalizer::EnableInterior(const Collision& col, bool state) {
    if (const Ref<InteriorGeometryEnabler> interior = col.object->Get<InteriorGeometryEnabler>()) {
        interior->SetInteriorGeometryState(state);
    }
}

void GeometryClippingPenalizer::ShowHands(bool shown) {
    leftHand->SetActive(shown);
    rightHand->SetActive(shown);
}

void GeometryClippingPenalizer::TryToWarn() {
    // Stay events call this repeatedly. With a timeout of 2, a warning at 10 s bars the next until
    // after 12 s. Without a text controller the hands still vanish, but no text shows.
    if (floatingTextController && Time::Now() > lastTextTime) {
        lastTextTime = Time::Now() + messageTimeout;
        floatingTextController->ShowMessage(LocalizedStringsCore::lbHeyGetOutOfHere, messageTimeout, MessageDistance);
    }
}

} // namespace Halvesk
