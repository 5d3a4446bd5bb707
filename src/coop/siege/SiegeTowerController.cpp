#include "coop/siege/SiegeTowerController.h"

#include "platform/system/Time.h"

namespace Halvesk {

void SiegeTowerController::Start() {
    startingPosition = Object().Position();
    startingRotation = doorsTransform->LocalEulerAngles();
    destinationRotation = startingRotation + Vector3{doorAngleRotation, 0, 0};
}

void SiegeTowerController::Update() {
    if (isMovingTowardsGate && !hasReachedDestination) {
        Roll();
    } else if (!hasOpenedDoors) {
        OpenDoor();
    }
}

void SiegeTowerController::Roll() {
    if (positionFromStartingToDestination >= 1) {
        hasReachedDestination = true;
        return;
    }
    positionFromStartingToDestination += movementSpeed * Time::Delta();
    Object().SetPosition(
        Lerp(startingPosition, destinationTransform->Position(), Clamp01(positionFromStartingToDestination)));
}

void SiegeTowerController::OpenDoor() {
    if (angleFromStartingToDestination >= 1) {
        hasOpenedDoors = true;
        return;
    }
    angleFromStartingToDestination += Time::Delta();
    doorsTransform->SetLocalEulerAngles(
        Lerp(startingRotation, destinationRotation, Clamp01(angleFromStartingToDestination)));
}

} // namespace Halvesk
