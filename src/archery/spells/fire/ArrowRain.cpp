/*
 * When the spell attaches, the owner creates the extra arrows over the network at the pose of the
 * original, announces each as fired and sends its ID and angle to all. Each client then finds its
 * own copies of both arrows by ID, and turns, launches and shows the extra one itself.
 */
#include "archery/spells/fire/ArrowRain.h"

#include "archery/arrow/ArrowFlyController.h"
#include "archery/arrow/OwnedPart.h"
#include "archery/bow/BowController.h"
#include "archery/looks/ArrowSpellTrailEnabler.h"
#include "archery/looks/TrailRendererEnabler.h"
#include "platform/physics/RigidBody.h"

namespace Halvesk {

void ArrowRain::DeclareCalls(RemoteCalls<ArrowRain>& calls) {
    calls.Add<&ArrowRain::RpcSetAdditionalArrow>("RpcSetAdditionalArrow", From::Owner);
}

void ArrowRain::Attach() {
    Object().SetRotation(arrowObject->Rotation());
    ShowAt(arrowObject->Position());
    if (!IsMine()) {
        return;
    }
    for (const float side : {-1.0f, 1.0f}) {
        // Steps begin at 1 because the original arrow holds the middle. Two a side at 5 degrees
        // gives -5, -10, 5 and 10.
        for (int step = 1; step <= numberOfArrowsToSpawnPerSideOfOriginalArrow; ++step) {
            SpawnArrow(side * static_cast<float>(step) * angleDifferencePerArrow);
        }
    }
    DestroyAfterLifetime();
}

void ArrowRain::SpawnArrow(float angle) {
    SceneObject& arrow = *Network::Instantiate(arrowPrefab.Name(), arrowObject->Position(), arrowObject->Rotation());
    BowController::TriggerOnArrowFireEvent(arrow);
    Call<&ArrowRain::RpcSetAdditionalArrow>(To::All, arrow.Get<NetworkView>()->Id(),
                                            arrowObject->Get<NetworkView>()->Id(), angle);
}

void ArrowRain::RpcSetAdditionalArrow(int instantiatedArrowPhotonViewId, int centralArrowPhotonViewId,
                                      float arrowAngleDifferenceFromOriginalArrow) {
    const auto extra = FindOwnedPart<ArrowFlyController>(instantiatedArrowPhotonViewId, *this);
    const auto central = FindOwnedPart<ArrowFlyController>(centralArrowPhotonViewId, *this);
    // A client that cannot find both arrows skips this extra one, since its pose and speed come
    // from the original.
    if (!extra || !central) {
        return;
    }
    SceneObject& arrow = extra->Object();
    arrow.SetLocalScale(central->Object().LocalScale());
    // The pose is copied before the turn, so that the angle counts from the original's present
    // heading. The launch comes after it, because Right must already point along the new course.
    arrow.SetPose(central->Object().WorldPose());
    arrow.Rotate({0, 0, arrowAngleDifferenceFromOriginalArrow});
    extra->ShootArrow(arrow.Right() * Length(central->arrowRigidbody->velocity));
    arrow.Get<ArrowVisibilityEnabler>()->EnableArrowVisiblity(true);
    arrow.Get<ArrowSpellTrailEnabler>()->EnableFireTrailLogic();
}

} // namespace Halvesk
