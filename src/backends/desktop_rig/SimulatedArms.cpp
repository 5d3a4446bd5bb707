#include "backends/desktop_rig/SimulatedArms.h"

namespace Halvesk {
namespace {

// Places in front of a right-handed archer's eyes, in metres.
constexpr Vector3 BowPlace{0.22f, -0.19f, 0.74f};
/// Between shots the bow hangs low and to the side, out of the fight's way, and points at the ground ahead.
constexpr Vector3 LoweredBowPlace{0.36f, -0.62f, 0.5f};
constexpr Vector3 LoweredBowTilt{38, -12, -30};
constexpr Vector3 RestingHandPlace{0.42f, -0.4f, 0.3f};
constexpr Vector3 LaserHandPlace{0.26f, -0.3f, 0.45f};
constexpr Vector3 CarryingHandPlace{0.45f, -0.28f, 0.6f};
/// Below the eyes and a hand's breadth before the lips.
constexpr Vector3 MouthPlace{0, -0.1f, 0.12f};
/// In the main menu this hand carries the bow, which must not hide the windows.
constexpr Vector3 IdleHandPlace{0.52f, -0.42f, 0.62f};
constexpr Vector3 IdleHandTilt{10, 10, -50};
/// The bow leans away from the line of sight.
constexpr float BowCant = -18;
/// The bow's forearm comes from below and from the other shoulder, not out of the eye. The drawn bow ignores this.
constexpr Vector3 BowWristTurn{-4, 12, 0};

// Durations in seconds.
constexpr float ReachTime = 0.08f;
constexpr float NockPatience = 0.4f;
constexpr float DrawTime = 0.4f;
/// The bow needs a few frames to settle on the aim line.
constexpr float SettleTime = 0.04f;
constexpr float FollowThroughTime = 0.14f;
/// Long enough for a physics step to see the hand outside the nocking trigger.
constexpr float RestTime = 0.05f;
constexpr float GrabTime = 0.15f;
/// How far the hand takes a carried item out along the line of sight, in metres.
constexpr float TouchReach = 0.45f;
/// However slowly frames come, the game must see every stage of a motion.
constexpr float LongestStep = 0.1f;

/// Letting go early still pulls this far, since a weaker draw would not shoot at all.
constexpr float ShortestDraw = 0.55f;
/// The bow comes up quickly for a shot, and goes down only once the archer has rested a while.
constexpr float RaiseTime = 0.1f;
constexpr float LowerTime = 0.35f;
constexpr float LowerAfter = 1.2f;

Hand OtherHand(Hand hand) {
    return hand == Hand::Left ? Hand::Right : Hand::Left;
}

float Handedness(Hand dominant) {
    return dominant == Hand::Right ? 1 : -1;
}

Vector3 BeforeEyes(const Pose& head, const Vector3& place, Hand dominant) {
    return head.TransformPoint({place.x * Handedness(dominant), place.y, place.z});
}

Pose Pointing(const Pose& head, const Vector3& from, const Vector3& target) {
    return {from, LookRotation(target - from, head.rotation * Axis::Up)};
}

} // namespace

void SimulatedArms::Move(const ArmsIntent& intent, const HandsFeel& feel, float seconds, InputState& state) {
    seconds = std::min(seconds, LongestStep);
    for (ControllerState& controller : state.controllers) {
        controller.controls = {};
    }
    if (feel.holdsBow && !intent.grab) {
        AdvanceShot(intent, feel, seconds);
        const bool isLowering = stage == Stage::Resting && !isShotWanted && secondsInStage >= LowerAfter;
        raised = MoveTowards(raised, isLowering ? 0 : 1, seconds / (isLowering ? LowerTime : RaiseTime));
    } else {
        Enter(Stage::Resting);
        isShotWanted = false;
        isFireSpent = intent.fire;
    }

    if (feel.holdsBow) {
        PoseForBow(intent, feel, state);
    } else {
        PoseForLaser(intent, feel, state);
    }
    // The bow's drawing hand pulls its trigger only to draw; a hand that reaches for or carries an item, such as the
    // war horn, pulls it to use the item.
    if (!feel.holdsBow || intent.grab) {
        state[feel.dominant].Set(Control::Trigger, intent.fire ? 1 : 0);
    }
    ReachOut(intent, feel, seconds, state);
    HoldBoth(intent, feel, seconds, state);
    if (intent.touch && feel.holdsItem) {
        Touch(feel, state);
    }
}

Vector3 SimulatedArms::BowGrip(const Pose& head, Hand dominant) {
    return BeforeEyes(head, BowPlace, dominant);
}

Pose SimulatedArms::AtMouth(const Pose& head) {
    return {head.TransformPoint(MouthPlace), head.rotation};
}

void SimulatedArms::Enter(Stage next) {
    stage = next;
    secondsInStage = 0;
}

void SimulatedArms::AdvanceShot(const ArmsIntent& intent, const HandsFeel& feel, float seconds) {
    secondsInStage += seconds;
    isFireSpent &= intent.fire;
    switch (stage) {
    case Stage::Resting:
        isShotWanted |= intent.fire && !isFireSpent;
        if (isShotWanted && feel.hasArrow && secondsInStage >= RestTime) {
            draw = 0;
            Enter(Stage::Reaching);
        }
        break;
    case Stage::Reaching:
        if (feel.isNocked && secondsInStage >= ReachTime) {
            isShotWanted = false;
            Enter(Stage::Drawing);
        } else if (secondsInStage >= NockPatience) {
            isShotWanted = false;
            Enter(Stage::Resting);
        }
        break;
    case Stage::Drawing:
        if (const float wanted = intent.fire ? 1 : std::max(draw, ShortestDraw); draw != wanted) {
            draw = MoveTowards(draw, wanted, seconds / DrawTime);
            secondsInStage = 0;
        } else if (!intent.fire && secondsInStage >= SettleTime) {
            Enter(Stage::FollowingThrough);
        }
        break;
    case Stage::FollowingThrough:
        if (secondsInStage >= FollowThroughTime) {
            Enter(Stage::Resting);
        }
        break;
    }
}

void SimulatedArms::PoseForBow(const ArmsIntent& intent, const HandsFeel& feel, InputState& state) const {
    Pose bow = Pointing(state.head, BowGrip(state.head, feel.dominant), intent.target);
    bow.rotation = bow.rotation * AngleAxis(BowCant * Handedness(feel.dominant), Axis::Forward);
    if (raised < 1) {
        const float side = Handedness(feel.dominant);
        const Pose lowered{BeforeEyes(state.head, LoweredBowPlace, feel.dominant),
                           state.head.rotation * Euler(LoweredBowTilt * Vector3{1, side, side})};
        const float share = SmoothStep(0, 1, raised);
        bow = {Lerp(lowered.position, bow.position, share), Slerp(lowered.rotation, bow.rotation, share)};
    }
    const Quaternion wrist = Euler(BowWristTurn.x, BowWristTurn.y * Handedness(feel.dominant), 0);
    state[OtherHand(feel.dominant)].pose = {bow.position, bow.rotation * wrist};

    const Vector3 resting = BeforeEyes(state.head, RestingHandPlace, feel.dominant);
    const Vector3 onString = DrawingHand(state.head.position, bow, feel);
    ControllerState& hand = state[feel.dominant];
    hand.pose = {stage == Stage::Resting ? resting : onString, bow.rotation};
    if (stage == Stage::Reaching) {
        hand.pose.position = Lerp(resting, onString, secondsInStage / ReachTime);
    }
    hand.Set(Control::Trigger, stage == Stage::Drawing ? 1 : 0);
    if (stage == Stage::Drawing || stage == Stage::FollowingThrough) {
        state[feel.spellHand].Set(Control::Stick, intent.spell);
    }
}

Vector3 SimulatedArms::DrawingHand(const Vector3& eye, const Pose& bow, const HandsFeel& feel) const {
    // The bow aims from a point that is offset from the hand, and measures the draw to the hand itself. So put that
    // point on the aim line, as far back as makes the hand's distance from the string the wanted draw.
    const Vector3 back = -bow.Forward();
    const Vector3 left = Normalized(Cross(bow.position - eye, Axis::Up));
    const Vector3 offset = left * (feel.aimOffsetLeft * draw) + Axis::Up * feel.aimOffsetUp;
    const float distance = feel.fullDraw * draw;
    const float along = Dot(offset, back);
    const float pull = along + std::sqrt(std::max(0.0f, distance * distance - SquaredLength(offset) + along * along));
    return bow.position + back * (feel.stringRest + pull) - offset;
}

void SimulatedArms::PoseForLaser(const ArmsIntent& intent, const HandsFeel& feel, InputState& state) const {
    const Pose& head = state.head;
    state[feel.dominant].pose = Pointing(head, BeforeEyes(head, LaserHandPlace, feel.dominant), intent.target);
    const Hand idle = OtherHand(feel.dominant);
    state[idle].pose = {BeforeEyes(head, IdleHandPlace, idle),
                        head.rotation * Euler(IdleHandTilt * Vector3{1, Handedness(idle), Handedness(idle)})};
}

void SimulatedArms::HoldBoth(const ArmsIntent& intent, const HandsFeel& feel, float seconds, InputState& state) {
    // Both go to their handles at once, which keeps the bow away from the drawing hand, and each rests there for
    // longer than the slowest frame before it closes, the drawing hand first.
    constexpr float ClosingTime = GrabTime + LongestStep;
    secondsHoldingBoth = intent.bothHands ? secondsHoldingBoth + seconds : 0;
    if (!intent.bothHands) {
        return;
    }
    const Handles& handles = intent.bothHands->handles;
    const Quaternion turn = Euler(0, EulerAngles(state.head.rotation).y, 0) *
                            Euler(EulerAngles(state.head.rotation).x, 0, 0) * Inverse(intent.bothHands->view);
    const auto take = [&](Hand hand, float from) {
        const Vector3 handle = hand == Hand::Left ? handles.left : handles.right;
        ControllerState& controller = state[hand];
        controller.pose = {handles.pivot + turn * (handle - handles.pivot), turn * intent.bothHands->view};
        controller.Set(Control::Grip, secondsHoldingBoth > from + ClosingTime ? 1 : 0);
    };
    take(feel.dominant, 0);
    take(OtherHand(feel.dominant), ClosingTime + LongestStep);
    state[feel.dominant].Set(Control::Trigger, intent.fire ? 1 : 0);
}

void SimulatedArms::Touch(const HandsFeel& feel, InputState& state) const {
    // The item stands up from the fist: tipped forward, it points where the eyes look.
    const Pose& head = state.head;
    state[feel.dominant].pose = {head.TransformPoint(Axis::Forward * TouchReach), head.rotation * Euler(90, 0, 0)};
    state[feel.dominant].Set(Control::Grip, 1);
}

void SimulatedArms::ReachOut(const ArmsIntent& intent, const HandsFeel& feel, float seconds, InputState& state) {
    // The hand rests on the thing for longer than the slowest frame, both before and after it closes.
    constexpr float ClosingTime = GrabTime + LongestStep;
    constexpr float ReturningTime = ClosingTime + 2 * LongestStep;
    secondsGrabbing = intent.grab ? secondsGrabbing + seconds : 0;
    if (!intent.grab) {
        return;
    }
    ControllerState& hand = state[feel.dominant];
    const Vector3 carried =
        intent.toMouth ? AtMouth(state.head).position : BeforeEyes(state.head, CarryingHandPlace, feel.dominant);
    const Vector3 reached = Lerp(hand.pose.position, intent.item.value_or(carried), secondsGrabbing / GrabTime);
    hand.pose = {Lerp(reached, carried, (secondsGrabbing - ReturningTime) / GrabTime), state.head.rotation};
    hand.Set(Control::Grip, secondsGrabbing > ClosingTime ? 1 : 0);
}

} // namespace Halvesk
