/*
 * Builds a player's two hands and, over them, two complete hand sets, one for each choice of
 * dominant hand. AddPlayerHand makes what a hand keeps whichever set is shown; AddHandSet then
 * hangs a set's models below both hands and its logic below a child of the player's root. Results
 * go into the shared PlayerInitializer as they appear, so order matters: the dominance switcher
 * must exist before HandOverSets fills it, and HandOverSets reads the bows and lasers that the
 * sets have made.
 */
#include "content/templates/player/PlayerHands.h"

#include "archery/bow/ArcheryController.h"
#include "archery/bow/BowController.h"
#include "archery/bow/OffsetSetter.h"
#include "content/models/player/GloveModel.h"
#include "content/templates/archery/ArcheryHands.h"
#include "content/templates/ui/PlayerDisplays.h"
#include "coop/siege/BalistaParts.h"
#include "platform/input/Input.h"
#include "player/gestures/GesturesController.h"
#include "player/gestures/GesturesInputController.h"
#include "player/hands/ControllersHandsController.h"
#include "player/hands/HandsDominanceSwitcher.h"
#include "player/items/HandPickUpController.h"
#include "player/items/HandPickUpSynchronizer.h"
#include "player/items/PickUpConditions.h"
#include "player/items/PickableItemsHandController.h"
#include "player/rig/GeometryClippingPenalizer.h"
#include "player/setup/ControllerVisibility.h"
#include "player/setup/PlayerInitializer.h"
#include "ui/pointers/SteamVR_LaserPointer.h"

namespace Halvesk {
namespace {

/// What one hand of the player has, whichever set is shown.
struct PlayerHand {
    HandSide side;
    /// Holds all that is seen of the hand.
    SceneObject& models;
    HandPickUpController& grabber;
    PickableItemsHandController& items;
    HandPickUpSynchronizer& synchronizer;
    // Sits on the player's root beside the other hand's, so a lookup by type could not tell the
    // two apart; keep this reference.
    GesturesInputController& gestureInput;
};

// The models and the grabber become siblings below the hand, so hiding the models leaves the
// grabber and its collider active.
PlayerHand AddPlayerHand(SceneObject& root, SceneObject& hand, HandSide side) {
    SceneObject& models = hand.AddChild("Models");
    HandPickUpController& grabber = AddGrabber(hand, side);
    SceneObject& object = grabber.Object();
    object.Add<NetworkView>();

    auto& items = object.Add<PickableItemsHandController>();
    // The fist hangs directly below the models, outside both sets' children, so one fist serves
    // the hand in either set and a search of a set with GlovesBelow does not meet it.
    items.grippingHandRenderer = AddGlove(models, side, GlovePose::Fist);
    items.grippingHandRenderer->Object().SetActive(false);

    auto& condition = object.Add<WaveGamePickUpCondition>();
    condition.pickableItemsHandController = items;
    grabber.pickUpConditionObject = condition;

    auto& synchronizer = object.Add<HandPickUpSynchronizer>();
    synchronizer.handPickUpController = grabber;

    auto& gestureInput = root.Add<GesturesInputController>();
    gestureInput.handSide = side;
    gestureInput.enableGesturesInput = Input::Action(InputHand(side), Control::StickClick);
    gestureInput.chooseGestureInput = Input::Action(InputHand(side), Control::Stick);
    return {side, models, grabber, items, synchronizer, gestureInput};
}

ControllersHandsController& AddControllerHands(const HandSetAnchors& set) {
    SceneObject& pointing = AddControllerModel(set.arrowHand, set.dominantSide);
    SceneObject& other = AddControllerModel(set.bowHand, Opposite(set.dominantSide));
    pointing.SetActive(false);
    other.SetActive(false);

    auto& controllers = set.root.Add<ControllersHandsController>();
    // The models are made by role and sorted by side here. In the left-handed set dominantSide is
    // Left, so the pointing model, which carries the laser, becomes leftController and the other
    // one rightController.
    controllers.rightController = set.dominantSide == HandSide::Right ? pointing : other;
    controllers.leftController = set.dominantSide == HandSide::Right ? other : pointing;
    controllers.laserToActivate = AddLaserPointer(pointing, set.dominantSide);
    return controllers;
}

// Each hand is dominant in one set and the other hand in the second. For the right-handed set the
// arrow hand hangs below the right hand's models and the bow hand below the left's, both under the
// name RightHanded; the second call swaps the two.
HandSetAnchors AddHandSet(SceneObject& root, SceneObject& head, const PlayerHand& dominant, const PlayerHand& other) {
    const std::string name = dominant.side == HandSide::Right ? "RightHanded" : "LeftHanded";
    SceneObject& setRoot = root.AddChild(name);
    auto& hands = setRoot.Add<HandsController>();
    const HandSetAnchors set{dominant.side, setRoot, other.models.AddChild(name), dominant.models.AddChild(name),
                             head,          hands};

    AddArcheryHands(set);
    // AddArcheryHands must have put a glove below the arrow hand by now, as front() of an empty
    // vector is undefined. Looking before AddGestureHand runs keeps the gesture gloves out of the
    // search.
    dominant.items.handRenderer = GlovesBelow(set.arrowHand).front();
    hands.archeryController = setRoot.Get<ArcheryController>();
    hands.itemsHandsController = dominant.items;
    hands.controllersHandsController = AddControllerHands(set);
    hands.gestureInputControllers = {dominant.gestureInput, other.gestureInput};
    hands.gesturesController = setRoot.Add<GesturesController>();
    // The dominant hand comes first, in the same order as the gesture inputs above.
    hands.gesturesController->gestureHands = {AddGestureHand(set.arrowHand, dominant.side),
                                              AddGestureHand(set.bowHand, other.side)};
    return set;
}

void HandOverSets(PlayerInitializer& parts, HandsController& right, HandsController& left) {
    parts.rightHandedHandsController = right;
    parts.leftHandedHandsController = left;
    parts.handsDominanceSwitcher->rightHandedHandsController = right;
    parts.handsDominanceSwitcher->leftHandedHandsController = left;
    // Right and left name the set here, not the hand that holds the bow: the right-handed set has
    // its bow hand on the left.
    parts.rightHandBowController = right.archeryController->bowController;
    parts.leftHandBowController = left.archeryController->bowController;
    parts.rightHandSpellSelectController = parts.rightHandBowController->spellSelectController;
    parts.leftHandSpellSelectController = parts.leftHandBowController->spellSelectController;
    parts.offsetSetterRightHand = right.Object().GetInChildren<OffsetSetter>(Inactive::Include);
    parts.offsetSetterLeftHand = left.Object().GetInChildren<OffsetSetter>(Inactive::Include);
    parts.steamVR_LaserPointerRightHand = right.controllersHandsController->laserToActivate;
    parts.steamVR_LaserPointerLeftHand = left.controllersHandsController->laserToActivate;
    // Each set is given the other set's laser to turn off, so this has to wait until both lasers
    // are known.
    right.controllersHandsController->laserToDeactivate = parts.steamVR_LaserPointerLeftHand;
    left.controllersHandsController->laserToDeactivate = parts.steamVR_LaserPointerRightHand;
}

/// The hands stay hidden until the player is set up, and while the player is inside a wall.
void AddHandSwitches(PlayerInitializer& parts, const PlayerHand& left, const PlayerHand& right) {
    SceneObject& root = parts.Object();
    auto& penalizer = root.Add<GeometryClippingPenalizer>();
    penalizer.leftHand = left.models;
    penalizer.rightHand = right.models;

    // Three nested objects are switched separately: the models by the penalizer, the hand above
    // them by the joining screen, and the tracked controller above that by the ControllerManager.
    // A hand shown again at one level therefore stays hidden if another level still hides it.
    auto& joining = root.Add<PlayerJoiningScreenController>();
    joining.leftHand = left.models.Parent();
    joining.rightHand = right.models.Parent();
    joining.leftHand->SetActive(false);
    joining.rightHand->SetActive(false);
    parts.loadingController = joining;

    parts.controllerManager = root.Add<ControllerManager>();
    parts.controllerManager->left = joining.leftHand->Parent();
    parts.controllerManager->right = joining.rightHand->Parent();
}

} // namespace

PlayerAnchors AddPlayerHands(PlayerInitializer& parts, const TrackedRig& rig) {
    SceneObject& root = parts.Object();
    const PlayerHand left = AddPlayerHand(root, rig.leftHand, HandSide::Left);
    const PlayerHand right = AddPlayerHand(root, rig.rightHand, HandSide::Right);
    // The synchronizers refer to each other, so both hands must exist before they are linked.
    left.synchronizer.otherHandSynchronizer = right.synchronizer;
    right.synchronizer.otherHandSynchronizer = left.synchronizer;
    parts.leftHandPickUpController = left.grabber;
    parts.rightHandPickUpController = right.grabber;
    parts.gesturesInputControllerLeftHand = left.gestureInput;
    parts.gesturesInputControllerRightHand = right.gestureInput;
    parts.handsDominanceSwitcher = root.Add<HandsDominanceSwitcher>();
    AddHandSwitches(parts, left, right);

    const PlayerAnchors anchors{root, rig.head, AddHandSet(root, rig.head, right, left),
                                AddHandSet(root, rig.head, left, right)};
    HandOverSets(parts, anchors.rightHanded.hands, anchors.leftHanded.hands);

    // A two-handed machine hides these hands while the player works it, and gives them back.
    auto& machineHands = root.Add<BalistaHandsPositionReference>();
    machineHands.leftHand = rig.leftHand;
    machineHands.rightHand = rig.rightHand;
    machineHands.handsControllerRightHanded = anchors.rightHanded.hands;
    machineHands.handsControllerLeftHanded = anchors.leftHanded.hands;
    return anchors;
}

// Looks through inactive children too and keeps the renderers whose object is called GloveName, in
// the order found. The result is empty if there are none.
std::vector<Ref<MeshRenderer>> GlovesBelow(const SceneObject& object) {
    std::vector<Ref<MeshRenderer>> gloves = object.GetAllInChildren<MeshRenderer>(Inactive::Include);
    std::erase_if(gloves, [](const Ref<MeshRenderer>& renderer) { return renderer->Object().name != GloveName; });
    return gloves;
}

} // namespace Halvesk
