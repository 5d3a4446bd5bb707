/*
 * Drives the carriage by passing each command of the cart on to its movement, its sound and, if
 * there is one, its horse. CarriageReferencesSetter supplies the horse that suits the running
 * quality and enters it among the components its network view observes. The distance to that horse
 * is measured once and then used as a fixed offset in ReachedDistance.
 */
#include "coop/escort/carriage/CarriageCartBehaviourController.h"

#include "coop/escort/carriage/CarriageSoundController.h"
#include "coop/escort/carriage/HorseAnimatorController.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/movement/SplineMovement.h"
#include "enemies/routes/RouteController.h"
#include "enemies/routes/RoutePoint.h"
#include "foundation/game/GameInfoCore.h"
#include "platform/network/Network.h"
#include "platform/system/Log.h"

namespace Halvesk {

void CarriageCartBehaviourController::Awake() {
    // The horse may be handed over before or after this runs; SetReferences takes the same
    // measurement, so either order works.
    if (horseTransform) {
        distanceToHorseTransform = Distance(Object().Position(), horseTransform->Position());
    }
}

float CarriageCartBehaviourController::ReachedDistance() const {
    // Steps back from the followed point to the carriage, then forward to the horse: 50 on the
    // spline, 3 to the followed point and 4 to the horse give 51.
    return routeController->CurrentDistanceOnSpline - splineFollowerMovementProcessor->distanceToFollowedPoint +
           distanceToHorseTransform;
}

void CarriageCartBehaviourController::Initialize(Ref<RoutePoint> spawnRoutePoint,
                                                 const std::vector<Ref<RoutePoint>>& /*additionalSpawnRoutePoints*/) {
    // Only the master sets the route; the horse is initialized on every client that gets here.
    if (Network::IsMaster() && spawnRoutePoint) {
        carriageMovementController->SetRoute(*spawnRoutePoint);
    }
    if (horseAnimatorController) {
        horseAnimatorController->Initialize();
    }
}

void CarriageCartBehaviourController::StartCart() {
    carriageSoundController->PlayMoveSound();
    carriageMovementController->SpeedUp();
    if (horseAnimatorController) {
        horseAnimatorController->StartHorse();
    }
}

void CarriageCartBehaviourController::GroundCart() {
    Stop();
}

void CarriageCartBehaviourController::OnFinishedRoute() {
    Stop();
}

void CarriageCartBehaviourController::Stop() {
    // This only starts the fade; the sound controller lowers the volume in its updates and stops
    // the source at zero.
    carriageSoundController->StopMoveSound();
    carriageMovementController->SlowDown();
    if (horseAnimatorController) {
        horseAnimatorController->StopHorse();
    }
}

void CarriageCartBehaviourController::SetReferences(Ref<HorseAnimatorController> newHorseAnimatorController,
                                                    Ref<SceneObject> newHorseTransform) {
    horseAnimatorController = newHorseAnimatorController;
    horseTransform = newHorseTransform;
    if (horseTransform) {
        distanceToHorseTransform = Distance(Object().Position(), horseTransform->Position());
    }
}

void CarriageReferencesSetter::SetReferences() {
    // An unknown quality is logged and leaves the present references untouched.
    switch (GameInfoCore::GameQuality) {
    case Quality::Mobile: SetReferences(carriageReferencesMobile); break;
    case Quality::PC: SetReferences(carriageReferencesPC); break;
    default: Log::Error("Undefined game quality !!!"); break;
    }
}

void CarriageReferencesSetter::SetReferences(const CarriageReferences& carriageReferences) {
    carriageCartBehaviourController->SetReferences(carriageReferences.horseAnimatorController,
                                                   carriageReferences.horseTransform);
    // Held by reference, so the edits below change the view's own list.
    std::vector<Ref<NetworkedComponent>>& observed = rootPhotonView->Observed();
    const Ref<NetworkedComponent> horse = carriageReferences.horseAnimatorController;
    // Erasing before inserting keeps the horse from being listed twice when this runs again, and
    // it ends up first wherever it stood before.
    std::erase(observed, horse);
    observed.insert(observed.begin(), horse);
}

} // namespace Halvesk
