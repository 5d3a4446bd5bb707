/*
 * Switches the menu between two ready-made sets of hands and pointers according to the dominance
 * setting. The same method runs at Awake, when the setting changes and when the Knuckles
 * connection changes.
 */
#include "player/hands/MenuHandsController.h"

#include "foundation/settings/SettingsUtility.h"
#include "player/devices/VRDeviceDetector.h"
#include "player/rig/LocalControllerTracker.h"
#include "ui/pointers/SteamVR_LaserPointer.h"

namespace Halvesk {

void MenuHandsController::Awake() {
    AdjustHandsToDominance();
    // Added outside WhileEnabled, so this subscription is not tied to the component being enabled.
    SettingsUtility::OnHandDominanceChange.Add(this, &MenuHandsController::AdjustHandsToDominance);
}

void MenuHandsController::Enabled() {
    WhileEnabled(VRDeviceDetector::OnAreKnucklesConnectedChanged, &MenuHandsController::AdjustHandsToDominance);
}

// Writes the state of both sets each time, so it does not depend on which one was shown before.
void MenuHandsController::AdjustHandsToDominance() {
    const bool isLeftHanded = SettingsUtility::IsLeftHanded();
    rightHandedPointer->SetEnabled(!isLeftHanded);
    rightHandedRightHand->SetActive(!isLeftHanded);
    rightHandedLeftHand->SetActive(!isLeftHanded);
    leftHandedPointer->SetEnabled(isLeftHanded);
    leftHandedLeftHand->SetActive(isLeftHanded);
    leftHandedRightHand->SetActive(isLeftHanded);
    LocalControllerTracker::AdjustToPlatform(*leftHandRotationOffsetter, leftHandPicoPositionOffset);
    LocalControllerTracker::AdjustToPlatform(*rightHandRotationOffsetter, rightHandPicoPositionOffset);
}

} // namespace Halvesk
