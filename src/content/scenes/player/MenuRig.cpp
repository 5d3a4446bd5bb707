/*
 * Builds the main menu's player below a given root: tracked head, camera, haptics and hands. Both
 * the right-handed and the left-handed layout are built and exist side by side, and
 * MenuHandsController receives the two so that it can choose between them. A layout consists of a
 * pointing hand on the dominant side and a bow-holding hand on the other. The glove colours are
 * set up last, because they are gathered by searching below the root.
 */
#include "content/scenes/player/MenuRig.h"

#include "content/models/player/GloveModel.h"
#include "content/models/player/PlayerColors.h"
#include "content/templates/player/PlayerHands.h"
#include "content/templates/player/TrackedRig.h"
#include "foundation/quality/PlayerMenuReferenceSetter.h"
#include "platform/audio/AudioListener.h"
#include "platform/rendering/Camera.h"
#include "player/gestures/GestureHand.h"
#include "player/hands/MenuHand.h"
#include "player/hands/MenuHandsController.h"
#include "player/items/HandPickUpController.h"
#include "player/rig/ManualPoseRecenter.h"
#include "player/rig/PlayerCameraController.h"
#include "player/rig/SnapTurn.h"
#include "player/setup/ControllerVisibility.h"
#include "ui/pointers/SteamVR_LaserPointer.h"

namespace Halvesk {
namespace {

// The part that pointing and holding hands share. The new object hangs below the tracked hand and
// so follows it, and the two layouts can be switched without touching the tracked hand.
MenuHand& AddMenuHand(SceneObject& hand, HandSide side, std::string name) {
    SceneObject& object = hand.AddChild(std::move(name));
    auto& menuHand = object.Add<MenuHand>();
    menuHand.gestureHand = AddGestureHand(object, side);
    menuHand.handPickUpController = AddGrabber(object, side);
    // This goes on the grabber's object, not on the menu hand's. The controller has a handedness
    // enum of its own, hence the translation.
    menuHand.handPickUpController->Object().Add<OculusMenuHandController>().handSide =
        side == HandSide::Left ? OculusMenuHandController::HandSide::LEFT : OculusMenuHandController::HandSide::RIGHT;
    return menuHand;
}

/// One layout's two hands.
struct MenuHands {
    SceneObject& pointing;
    SteamVR_LaserPointer& pointer;
    SceneObject& holding;
    // A child of the holding hand that carries the glove, so the fist can be shown or hidden apart
    // from the hand.
    SceneObject& bowHand;
};

// For a dominant right hand, "Pointing" goes below the right tracked hand and "Holding" below the
// left. The second call, for the left, does the reverse, so each tracked hand ends up with one
// object of either kind.
MenuHands AddMenuHands(const TrackedRig& rig, HandSide dominant, const MenuPointerBuilder& addPointer) {
    MenuHand& pointing = AddMenuHand(rig.HandOn(dominant), dominant, "Pointing");
    pointing.controllerModelObject = AddControllerModel(pointing.Object(), dominant);
    // The caller decides what the pointer looks like; whatever object it sits on becomes the
    // hand's laser object.
    SteamVR_LaserPointer& pointer = addPointer(pointing.Object(), dominant);
    pointing.laserObject = pointer.Object();

    MenuHand& holding = AddMenuHand(rig.HandOn(Opposite(dominant)), Opposite(dominant), "Holding");
    holding.hand = holding.Object().AddChild("BowHand");
    AddGlove(*holding.hand, Opposite(dominant), GlovePose::Fist);
    return {pointing.Object(), pointer, holding.Object(), *holding.hand};
}

} // namespace

MenuRig AddMenuRig(SceneObject& root, const MenuPointerBuilder& addPointer) {
    const TrackedRig rig = AddTrackedRig(root);
    rig.snapTurn.isMainMenuCharacter = true;
    rig.recenter.isMenuPlayer = true;
    rig.head.Add<AudioListener>();
    // AddEye must have set cameraEye already, as it is dereferenced at once and returned to the
    // caller as a reference.
    Camera& camera = *AddEye(rig.head).cameraEye;
    AddHaptics(root);

    const MenuHands right = AddMenuHands(rig, HandSide::Right, addPointer);
    const MenuHands left = AddMenuHands(rig, HandSide::Left, addPointer);
    auto& hands = root.Add<MenuHandsController>();
    // Fields are named by layout first and hand second. A left-handed player points with the left
    // hand, so the pointing and holding hands swap sides in the second group.
    hands.rightHandedRightHand = right.pointing;
    hands.rightHandedLeftHand = right.holding;
    hands.rightHandedPointer = right.pointer;
    hands.leftHandedLeftHand = left.pointing;
    hands.leftHandedRightHand = left.holding;
    hands.leftHandedPointer = left.pointer;
    // These are the tracked hands above both layouts, so they stay the same whichever layout is in
    // use.
    hands.leftHandRotationOffsetter = rig.leftHand;
    hands.rightHandRotationOffsetter = rig.rightHand;

    auto& disabler = root.Add<ControllersDisablerOnLoad>();
    disabler.leftHandController = rig.leftHand;
    disabler.rightHandController = rig.rightHand;

    auto& dye = root.Add<PlayerMenuReferenceSetter>();
    // Has to follow both AddMenuHands calls: the search finds what is below the root at this
    // moment, and a glove added later would keep its own colour.
    dye.gauntletRenderers = GlovesBelow(root);
    dye.playerColorSetterPC = dye.playerColorSetterMobile = &SinglePlayerColors();
    return {rig.head, camera, rig.recenter, right.bowHand, left.bowHand};
}

} // namespace Halvesk
