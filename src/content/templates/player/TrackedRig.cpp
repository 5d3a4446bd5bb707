/*
 * Builds the chain of objects that carries a tracked head and two hands, and equips its ends with
 * a camera, grabbers, gesture gloves and haptics. AddTrackedRig comes first, and the other
 * functions take the head or a hand from it, or any object that should play that part. Turning,
 * recentring and tracking each move an object of their own, so none overwrites another. Much is
 * created inactive or disabled and waits for a controller to switch it on.
 */
#include "content/templates/player/TrackedRig.h"

#include "content/models/MeshBuilder.h"
#include "content/models/Palette.h"
#include "content/models/player/GloveModel.h"
#include "environment/rendering/CameraSwitches.h"
#include "environment/rendering/FFRControler.h"
#include "foundation/layers/LayerType.h"
#include "foundation/layers/TagType.h"
#include "foundation/scenes/FadeCameraController.h"
#include "platform/input/Input.h"
#include "platform/input/TrackedPoseDriver.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/rendering/Camera.h"
#include "platform/system/EnumNames.h"
#include "player/death/DeathEffect.h"
#include "player/gestures/GestureHand.h"
#include "player/haptics/HapticsController.h"
#include "player/items/HandPickUpController.h"
#include "player/rig/ManualPoseRecenter.h"
#include "player/rig/PlayerCameraController.h"
#include "player/rig/SnapTurn.h"

namespace Halvesk {
namespace {

SceneObject& AddTracked(SceneObject& playArea, std::string name, TrackedDevice device, const Pose& rest) {
    SceneObject& object = playArea.AddChild(std::move(name), rest);
    // Cancels the scale of the recentred object above, while the pose itself stays in metres. If
    // UnitsPerMetre were 2, a head at 1.5 metres would stand 3 units up, yet its own scale would
    // be 2 times 0.5, which is 1.
    object.SetLocalScale(1 / UnitsPerMetre);
    object.Add<TrackedPoseDriver>(device);
    return object;
}

SceneObject& AddDeathVeil(SceneObject& eye) {
    // One mesh is built at the first call and shared by every veil. At size 8 and only 0.3 ahead
    // of the eye, it reaches well past the edges of the view.
    static const SharedMesh sheet = BuildMesh([](const MeshBuilder& veil) { veil.Quad({}, {8, 8}, Colors::White); });
    SceneObject& object = eye.AddChild("DeathEffect", {0, 0, 0.3f});
    auto& effect = object.Add<DeathEffect>();
    effect.veil = sheet;
    effect.deathEffectShader = {.color = Palette::Blood.WithAlpha(0.45f),
                                .shading = Shading::Unlit,
                                .blending = Blending::Alpha,
                                .drawOrder = 4000,
                                .isOnTop = true};
    object.SetActive(false);
    return object;
}

} // namespace

TrackedRig AddTrackedRig(SceneObject& root) {
    SceneObject& turned = root.AddChild("SnapTurn");
    SceneObject& recentred = turned.AddChild("Recentred");
    recentred.SetLocalScale(UnitsPerMetre);
    SceneObject& playArea = recentred.AddChild("PlayArea");

    // A default input state supplies the poses at which the head and hands rest until a driver
    // moves them.
    const InputState rest;
    SceneObject& head = AddTracked(playArea, "Head", TrackedDevice::Head, rest.head);
    SceneObject& left = AddTracked(playArea, "LeftController", TrackedDevice::LeftHand, rest[Hand::Left].pose);
    SceneObject& right = AddTracked(playArea, "RightController", TrackedDevice::RightHand, rest[Hand::Right].pose);

    auto& snapTurn = turned.Add<SnapTurn>();
    snapTurn.cameraParent = turned;
    snapTurn.leftHandInteractionInput = Input::Action(Hand::Left, Control::Stick);
    snapTurn.rightHandInteractionInput = Input::Action(Hand::Right, Control::Stick);

    // Recentring shifts the play area and rotates its parent, never the head itself, whose pose
    // belongs to the driver. The component sits on the head but acts on the two objects above it.
    auto& recenter = head.Add<ManualPoseRecenter>();
    recenter.offsetTransform = playArea;
    recenter.rotationOffset = recentred;
    // The hands are children of the controllers, so a hand can be offset or hidden without
    // touching the object that the driver moves.
    return {head, left.AddChild("LeftHand"), right.AddChild("RightHand"), snapTurn, recenter};
}

PlayerCameraController& AddEye(SceneObject& eye) {
    SetTag(eye, TagType::MainCamera);
    auto& controller = eye.Add<PlayerCameraController>();
    controller.cameraRig = eye;
    controller.cameraEye = eye.Add<Camera>();
    // The water reads it where it meets the shore.
    eye.Add<DepthTexture>();
    eye.Add<FFRControler>();
    controller.deathEffect = AddDeathVeil(eye);
    // The three view effects are present but off, so code that needs one can enable it without
    // adding a component.
    eye.Add<ViewBlur>().SetEnabled(false);
    eye.Add<ViewOverlay>().SetEnabled(false);
    eye.Add<GrayscaleImageEffect>().SetEnabled(false);
    eye.Add<FadeCameraController>();
    return controller;
}

void AddHaptics(SceneObject& object) {
    auto& haptics = object.Add<HapticsController>();
    haptics.leftHandUIInteractionInput = {Input::Action(Hand::Left, Control::Trigger)};
    haptics.rightHandUIInteractionInput = {Input::Action(Hand::Right, Control::Trigger)};
}

HandPickUpController& AddGrabber(SceneObject& hand, HandSide side) {
    constexpr float reach = 0.2f;
    SceneObject& object = hand.AddChild("Grabber");
    object.SetLayer(LayerType::controller);
    // Kinematic, so the body follows the hand and is not pushed by physics. The trigger sphere
    // notices what lies within 0.2 of the hand without blocking it; as the hand has a world scale
    // of 1, that is 0.2 world units.
    object.Add<RigidBody>(RigidBody::Kinematic);

    auto& grabber = object.Add<HandPickUpController>();
    grabber.collider = object.Add<Collider>(SphereShape{reach}).SetTrigger();
    grabber.handSide =
        side == HandSide::Left ? HandPickUpController::Controller::Left : HandPickUpController::Controller::Right;
    grabber.pickInput = Input::Action(InputHand(side), Control::Grip);
    grabber.useInput = Input::Action(InputHand(side), Control::Trigger);
    return grabber;
}

GestureHand& AddGestureHand(SceneObject& hand, HandSide side) {
    using enum Gesture::GestureType;
    // A new gesture needs a row here; the loop below makes its model, glove and component from it.
    constexpr std::pair<Gesture::GestureType, GlovePose> poses[] = {{None, GlovePose::Relaxed},
                                                                    {Open, GlovePose::Open},
                                                                    {Point, GlovePose::Point},
                                                                    {Ok, GlovePose::Ok},
                                                                    {Scissors, GlovePose::Scissors}};

    SceneObject& object = hand.AddChild("GestureHand");
    object.SetActive(false);
    auto& gestureHand = object.Add<GestureHand>();
    gestureHand.side = side;
    for (const auto& [type, pose] : poses) {
        SceneObject& model = object.AddChild(std::string(EnumName(type)));
        AddGlove(model, side, pose);
        // The relaxed glove of None is the one left active, so the hand shows a single glove when
        // the parent object is switched on. Open, Point, Ok and Scissors wait hidden.
        model.SetActive(type == None);
        auto& gesture = model.Add<Gesture>();
        gesture.type = type;
        gesture.gestureObject = model;
        gestureHand.gestures.emplace_back(gesture);
    }
    return gestureHand;
}

} // namespace Halvesk
