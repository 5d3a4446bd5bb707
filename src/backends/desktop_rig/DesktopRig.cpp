#include "backends/desktop_rig/DesktopRig.h"

#include "platform/system/Application.h"
#include "platform/system/Time.h"

#include <utility>

namespace Halvesk {
namespace {

constexpr float DegreesPerPixel = 0.1f;
constexpr float SteepestLook = 85;
// In metres, and metres a second.
constexpr float EyeHeight = 1.7f;
constexpr float StepSpeed = 1.6f;
constexpr float PlayAreaRadius = 0.9f;
/// The bow is held beside the eye, and its line crosses the line of sight this far away.
constexpr float SightingDistance = 22;
/// One notch of the wheel pushes the stick for this many seconds.
constexpr float ScrollPerNotch = 0.08f;
// A window that opens, or takes the place of another, draws the view to its middle, at so many degrees a second,
// unless it is there already.
constexpr float MenuOffCentreAngle = 6;
constexpr float MenuFoundAngle = 3;
/// In metres: a window that moves further has been replaced by another.
constexpr float WindowChange = 0.05f;
constexpr float MenuTurnSpeed = 450;
/// Far enough to choose a spell or a gesture, and too little for a snap turn, which is on the same stick.
constexpr float ChoosingTilt = 0.5f;

struct SlotKey {
    Key key;
    Vector2 stick;
    /// The text that tells what the key chose.
    const char* choice;
};

constexpr SlotKey SlotKeys[] = {{Key::One, {0, 1}, "lbNextArrowTop"},
                                {Key::Two, {-1, 0}, "lbNextArrowLeft"},
                                {Key::Three, {0, -1}, "lbNextArrowBottom"},
                                {Key::Four, {1, 0}, "lbNextArrowRight"}};

float KeyAxis(const KeyboardAndMouse& devices, Key negative, Key positive) {
    return static_cast<float>(devices.IsDown(positive)) - static_cast<float>(devices.IsDown(negative));
}

} // namespace

std::span<const LegendLine> DesktopRig::Legend() {
    legend.clear();
    if (!showsLegend) {
        legend.push_back({"H", "lbShowKeys"});
        return legend;
    }
    if (bothHands) {
        legend.push_back({"lbMouse", "lbAimTheMachine", true});
        legend.push_back({"lbLeftButton", "lbShootTheMachine", true});
        legend.push_back({"F", "lbLetGo"});
    } else if (feel.holdsBow) {
        legend.push_back({"lbLeftButton", "lbHoldToDraw", true});
        legend.push_back({"1 2 3 4", spellSlot < 0 ? "lbChooseSpell" : SlotKeys[spellSlot].choice});
        legend.push_back({"F", "lbHoldToGrab"});
        if (devices.IsDown(Key::F) || devices.IsDown(Key::RightButton)) {
            legend.push_back({"B", "lbRaiseToMouth"});
        }
        legend.push_back({"Esc", "lbOpenMenu"});
        legend.push_back({"W A S D", "lbStepToDodge"});
    } else {
        legend.push_back({"lbLeftButton", "lbClick", true});
        legend.push_back({"lbWheel", "lbScroll", true});
        legend.push_back({"W A S D", "lbStep"});
    }
    if (feel.holdsItem) {
        legend.push_back({"T", "lbTouchWithItem"});
    }
    if (situation.canSnapTurn) {
        legend.push_back({"Q E", "lbSnapTurn"});
    }
    if (situation.hasStandingsOnHand) {
        legend.push_back({"R", "lbHoldForStandings"});
    }
    if (situation.hasCompany) {
        legend.push_back({"G + 1-4", "lbGesture"});
        legend.push_back({"V", "lbTalk"});
    }
    legend.push_back({"Tab", "lbFreeMouse"});
    legend.push_back({"H", "lbHideKeys"});
    return legend;
}

namespace {

KeyboardAndMouse::Keys TypingKeys() {
    KeyboardAndMouse::Keys keys;
    for (auto key = static_cast<std::size_t>(Key::A); key <= static_cast<std::size_t>(Key::Nine); ++key) {
        keys.set(key);
    }
    return keys.set(static_cast<std::size_t>(Key::Space));
}

} // namespace

void DesktopRig::Poll(InputState& state) {
    feel = senses.Feel();
    const bool wasMenuOpen = situation.menu.has_value();
    const int previousPlatform = situation.platform;
    situation = senses.Notice();
    if (situation.isTyping) {
        // Those keys type, and neither walk, turn, choose a spell, talk nor pause.
        devices.down &= ~TypingKeys();
        devices.pressed &= ~TypingKeys();
    }
    TurnToMenu(wasMenuOpen);
    FaceNewPlatform(previousPlatform);
    state.head = MoveHead();
    ChooseSpell();

    const bool grab = devices.IsDown(Key::F) || devices.IsDown(Key::RightButton);
    // A two-handed item ahead is taken with both hands, and then aimed with the view. Any other is the one that the
    // view was on when the key went down: the hand goes on to it even if the view turns away before it has closed,
    // as it may while frames come slowly.
    if (!grab) {
        bothHands.reset();
        reachedItem.reset();
    } else if (!bothHands && (devices.WasPressed(Key::F) || devices.WasPressed(Key::RightButton))) {
        if (const std::optional<Handles> handles = senses.HandlesAhead(state.head)) {
            bothHands = TwoHandedGrip{*handles, state.head.rotation};
        } else {
            reachedItem = senses.ItemAhead(state.head);
        }
    }
    const float distance = feel.holdsBow ? SightingDistance : senses.DistanceAhead(state.head);
    arms.Move({.target = state.head.TransformPoint(Axis::Forward * distance),
               .fire = devices.IsDown(Key::LeftButton) && !devices.pointer,
               .spell = spellSlot < 0 ? Vector2{} : SlotKeys[spellSlot].stick * ChoosingTilt,
               .grab = grab && !bothHands,
               .item = grab && !bothHands ? reachedItem : std::nullopt,
               .toMouth = grab && !bothHands && devices.IsDown(Key::B),
               .bothHands = bothHands,
               .touch = devices.IsDown(Key::T)},
              feel, Time::UnscaledDelta(), state);
    PressButtons(state);

    showsLegend ^= devices.WasPressed(Key::H);
    if (devices.WasPressed(Key::P)) {
        Application::SetPaused(!Application::IsPaused());
    }
}

void DesktopRig::TurnToMenu(bool wasOpen) {
    if (!situation.menu) {
        return;
    }
    const bool isNewWindow =
        !wasOpen || situation.menuWindow != shownWindowId || Distance(*situation.menu, shownWindow) > WindowChange;
    shownWindow = *situation.menu;
    shownWindowId = situation.menuWindow;
    const Quaternion view = Euler(pitch, yaw, 0);
    const Quaternion toMenu = LookRotation(*situation.menu - feet - Axis::Up * EyeHeight);
    const float degreesOff = Angle(view * Axis::Forward, toMenu * Axis::Forward);
    if (isNewWindow) {
        isTurningToMenu = degreesOff > MenuOffCentreAngle;
    } else {
        isTurningToMenu = isTurningToMenu && degreesOff > MenuFoundAngle;
    }
    if (isTurningToMenu) {
        const Vector3 wanted = EulerAngles(toMenu);
        // The last step lands on the middle, rather than stopping short wherever the window counts as found.
        const float step = MenuTurnSpeed * Time::UnscaledDelta();
        const float share = degreesOff <= step + MenuFoundAngle ? 1 : step / degreesOff;
        yaw += DeltaAngle(yaw, wanted.y) * share;
        pitch += DeltaAngle(pitch, wanted.x) * share;
    }
}

void DesktopRig::FaceNewPlatform(int previous) {
    // The view goes on in the line of the shot that moved the player, which often ends on the rock or the tree behind
    // the platform: a head would turn to find the fight, and a mouse would have to sweep half round.
    if (situation.platform != previous && previous >= 0 && situation.platform >= 0 && situation.platformFacing) {
        arrivalYaw = EulerAngles(LookRotation(Flat(*situation.platformFacing))).y;
    }
    if (!arrivalYaw || isTurningToMenu) {
        arrivalYaw.reset();
        return;
    }
    const float off = DeltaAngle(yaw, *arrivalYaw);
    const float step = MenuTurnSpeed * Time::UnscaledDelta();
    if (std::abs(off) <= step) {
        yaw = Repeat(*arrivalYaw, 360);
        arrivalYaw.reset();
    } else {
        yaw = Repeat(yaw + Sign(off) * step, 360);
    }
}

Pose DesktopRig::MoveHead() {
    yaw = Repeat(yaw + devices.mouseMotion.x * DegreesPerPixel, 360);
    pitch = Clamp(pitch + devices.mouseMotion.y * DegreesPerPixel, -SteepestLook, SteepestLook);

    const Vector3 step = Normalized({KeyAxis(devices, Key::A, Key::D), 0, KeyAxis(devices, Key::S, Key::W)});
    feet += Euler(0, yaw, 0) * step * (StepSpeed * Time::UnscaledDelta());
    feet = MoveTowards(Vector3{}, feet, PlayAreaRadius);
    return {feet + Axis::Up * EyeHeight, Euler(pitch, yaw, 0)};
}

void DesktopRig::ChooseSpell() {
    if (arms.IsAtRest() && std::exchange(hasShot, false)) {
        spellSlot = -1;
    }
    hasShot |= arms.HasReleased();
    for (int slot = 0; slot < std::ssize(SlotKeys); ++slot) {
        if (devices.WasPressed(SlotKeys[slot].key) && !devices.IsDown(Key::G)) {
            spellSlot = spellSlot == slot ? -1 : slot;
            hasShot = false;
        }
    }
}

void DesktopRig::PressButtons(InputState& state) {
    ControllerState& hand = state[feel.dominant];
    hand.Set(Control::Primary, devices.IsDown(Key::V) ? 1 : 0);
    state[feel.dominant == Hand::Right ? Hand::Left : Hand::Right].Set(Control::Secondary,
                                                                       devices.IsDown(Key::R) ? 1 : 0);
    state.menu = devices.IsDown(Key::Escape);

    scroll = MoveTowards(scroll, 0, Time::UnscaledDelta()) + devices.wheel * ScrollPerNotch;
    if (devices.IsDown(Key::G)) {
        hand.Set(Control::StickClick, 1);
        for (const SlotKey& slot : SlotKeys) {
            if (devices.IsDown(slot.key)) {
                hand.Set(Control::Stick, slot.stick * ChoosingTilt);
            }
        }
    } else if (const float turn = KeyAxis(devices, Key::Q, Key::E); turn != 0) {
        hand.Set(Control::Stick, {turn, 0});
    } else if (scroll != 0 && !feel.holdsBow) {
        hand.Set(Control::Stick, {0, Sign(scroll)});
    }
}

} // namespace Halvesk
