/*
 * Tells the desktop rig what a person would feel and see in the game: the bow in hand, what lies
 * ahead of the eye, the open menu and the platform underfoot. Poses come in and places go out in
 * the play area's metres, while the game is searched in world units, so each answer is converted
 * on the way out. A missing play area, player or bow is normal, between scenes for instance, and
 * gives an empty or default answer. What concerns the bow goes through AimOfHeldBow, which
 * remembers the player's aims between calls.
 */
#include "app/GameSenses.h"

#include "archery/bow/ArrowHandController.h"
#include "archery/bow/BowController.h"
#include "archery/bow/OffsetSetter.h"
#include "archery/slots/SpellSelectController.h"
#include "coop/pause/PauseMenuManager.h"
#include "foundation/layers/LayerType.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/input/Input.h"
#include "platform/input/TrackedPoseDriver.h"
#include "platform/network/Network.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/widgets/Canvas.h"
#include "player/PlayerController.h"
#include "player/PlayersManager.h"
#include "player/hands/HandsController.h"
#include "player/hands/HandsDominanceSwitcher.h"
#include "player/items/PickableInteracter.h"
#include "player/teleport/TeleportCollider.h"
#include "player/teleport/TeleportPlatformHolder.h"
#include "pvp/scoreboards/DeathMatchMiniScoreboard.h"
#include "ui/first_start/FirstWindowsTransitionController.h"
#include "ui/keyboards/VRKeyboardDemo.h"

namespace Halvesk {
namespace {

/// In world units: as far as a laser reaches.
constexpr float LongestSight = 20;

/// The deathmatch's player has the standings on the bow hand.
bool HasStandingsOnHand() {
    const Ref<SceneObject> playArea = TrackedPoseDriver::PlayArea();
    return playArea && playArea->Root().Get<DeathMatchMiniScoreboard>();
}

// A player without a switcher or hands is taken as not pointing.
bool IsPointing(const SceneObject& player) {
    const Ref<HandsDominanceSwitcher> switcher = player.Get<HandsDominanceSwitcher>();
    const Ref<HandsController> hands = switcher ? switcher->HandsController() : nullptr;
    return hands && hands->CurrentHandsType() == HandsController::HandsType::Controllers;
}

/// The first window shown under the menu's root, which is where a person looks to read it; else the root.
struct ShownWindow {
    Vector3 middle;
    const void* window;

    // Starts with the menu's root as the answer, which stands if no canvas qualifies. A canvas
    // counts as shown if its own object has an active trigger collider, and the middle of that
    // collider's bounds is where to look.
    explicit ShownWindow(const SceneObject& menu) : middle(menu.Position()), window(&menu) {
        for (const Ref<Canvas>& canvas : menu.GetAllInChildren<Canvas>()) {
            const Ref<Collider> frame = canvas->Object().Get<Collider>();
            if (frame && frame->IsTrigger() && frame->IsActiveAndEnabled()) {
                middle = frame->WorldBounds().Center();
                window = &canvas->Object();
                return;
            }
        }
    }
};

/// The window that the first main menu of a launch shows now, one after another, before its own windows.
Ref<SceneObject> FirstStartWindow() {
    // Gives null if the active controller is of another kind or inactive, or if its window is
    // hidden.
    const Ref<FirstWindowsTransitionController> first =
        WindowsTransitionController::ActiveController().As<FirstWindowsTransitionController>();
    const Ref<SceneObject> window = first && first->IsActive() ? first->CurrentWindow() : nullptr;
    return window && window->IsActive() ? window : nullptr;
}

} // namespace

// Starts from the defaults and fills in what it finds. Without a held bow it returns early, so all
// that concerns bow, arrow and aim keeps its default.
HandsFeel GameSenses::Feel() {
    const bool isLeftHanded = SettingsUtility::IsLeftHanded();
    HandsFeel feel{.dominant = isLeftHanded ? Hand::Left : Hand::Right};
    if (const Ref<PlayersManager> players = PlayersManager::Instance()) {
        if (const Ref<PlayerController> local = players->LocalPlayer().As<PlayerController>()) {
            const Ref<HandsController> hands = local->handsDominanceSwitcher->HandsController();
            feel.holdsItem = hands && hands->IsHoldingItem();
        }
    }
    const Ref<OffsetSetter> aim = AimOfHeldBow();
    if (!aim) {
        return feel;
    }

    const BowController& bow = *aim->bowController;
    const ArrowHandController& hand = *bow.arrowHandController;
    feel.holdsBow = true;
    feel.hasArrow = hand.IsArrowActive();
    // An arrow on its way to the string counts already, while the animation plays. Afterwards it
    // must be attached, and the hand unable to take it off again.
    feel.isNocked = hand.IsAttachArrowAnimationPlaying() || (bow.IsArrowAttached() && !hand.CanDetachArrow());
    feel.stringRest = Distance(bow.stringStartPoint->Position(), bow.bowHandGrip->Position()) / UnitsPerMetre;
    // Tension grows by TensionPerUnit for each world unit of pull, so its inverse is the pull for
    // a tension of 1. With 0.5 per unit and 2 units to the metre, that is 2 units, or 1 metre.
    feel.fullDraw = 1 / BowController::TensionPerUnit / UnitsPerMetre;

    if (const Ref<SpellSelectController> spells = bow.spellSelectController) {
        // Compares addresses, not values: the spells listen either to the very action of the left
        // stick or to another.
        const bool isLeftStick = spells->interactionInput == &Input::Action(Hand::Left, Control::Stick);
        feel.spellHand = isLeftStick ? Hand::Left : Hand::Right;
    }
    if (SettingsUtility::IsArrowHandOffseted()) {
        const bool isImproved = SettingsUtility::IsImprovedBowAiming();
        // Improved aiming has a sideways value of its own and is the only one with an upward
        // offset.
        const float sideways = isImproved ? aim->NewHorizontalValue : aim->HorizontalOffsetValue;
        // Mirrored for the left-handed: 0.1 units at 2 units to the metre are 0.05 for a
        // right-handed player and -0.05 for a left-handed one.
        feel.aimOffsetLeft = (isLeftHanded ? -sideways : sideways) / UnitsPerMetre;
        feel.aimOffsetUp = isImproved ? aim->VerticalOffsetValue / UnitsPerMetre : 0;
    }
    return feel;
}

// Only the ui layer stops this look, so walls and enemies do not shorten it. With nothing hit, or
// no play area, the answer is the longest sight.
float GameSenses::DistanceAhead(const Pose& eye) {
    std::optional<RayHit> hit;
    if (const Ref<SceneObject> playArea = TrackedPoseDriver::PlayArea()) {
        hit = Physics::Raycast(playArea->TransformPoint(eye.position), playArea->TransformDirection(eye.Forward()),
                               LongestSight, LayerMask::Of(LayerType::ui));
    }
    return (hit ? hit->distance : LongestSight) / UnitsPerMetre;
}

namespace {

/// Of the things that a hand takes within reach of the eye, in the play area's metres, the one nearest the line of
/// sight, as a lever beside a rack or a ballista is taken by looking at it: a glance is enough.
Ref<PickableInteracter> NearestAhead(const SceneObject& playArea, const Pose& eye) {
    // Round the middle of an outstretched arm.
    constexpr float HalfReach = 0.7f;
    // Room for sixteen colliders, which bounds what one look can weigh up.
    std::array<Ref<Collider>, 16> buffer;
    const Vector3 from = playArea.TransformPoint(eye.position);
    const Vector3 sight = playArea.TransformDirection(eye.Forward());
    // The ball's middle is 0.7 metres ahead and its radius is as much, so it reaches from the eye
    // itself to 1.4 metres ahead.
    const Vector3 center = playArea.TransformPoint(eye.TransformPoint(Axis::Forward * HalfReach));
    Ref<PickableInteracter> nearest;
    // Any first angle is less than this, so a lone item is found however far aside it lies.
    float leastAngle = Infinity;
    for (const Ref<Collider>& near :
         Physics::OverlapSphere(center, HalfReach * UnitsPerMetre, buffer, LayerMask::Of(LayerType::controller))) {
        if (const Ref<PickableInteracter> item = near->Get<PickableInteracter>()) {
            // The angle decides, not the distance: an item 10 degrees off the line of sight goes
            // before a closer one at 30. Of two equal angles the first found stays.
            if (const float angle = Angle(sight, near->WorldBounds().Center() - from); angle < leastAngle) {
                leastAngle = angle;
                nearest = item;
            }
        }
    }
    return nearest;
}

} // namespace

std::optional<Handles> GameSenses::HandlesAhead(const Pose& eye) {
    const Ref<SceneObject> playArea = TrackedPoseDriver::PlayArea();
    const Ref<PickableInteracter> item = playArea ? NearestAhead(*playArea, eye) : nullptr;
    // The nearest item is chosen before it is tested, so a one-handed item nearer the line of
    // sight hides the handles of a two-handed one beside it.
    if (item && item->IsTwoHanded() && item->leftHandle && item->rightHandle && !item->IsTaken) {
        // The third place is that of the parent, about which the item turns; an item without a
        // parent gives its own.
        const Ref<SceneObject> turning = item->Object().Parent();
        return Handles{playArea->InverseTransformPoint(item->leftHandle->Position()),
                       playArea->InverseTransformPoint(item->rightHandle->Position()),
                       playArea->InverseTransformPoint(turning ? turning->Position() : item->Object().Position())};
    }
    return std::nullopt;
}

// Takes whatever item is nearest the line of sight, also a two-handed or taken one, and gives the
// place of its object, which may differ from the middle of the collider that was weighed.
std::optional<Vector3> GameSenses::ItemAhead(const Pose& eye) {
    const Ref<SceneObject> playArea = TrackedPoseDriver::PlayArea();
    const Ref<PickableInteracter> item = playArea ? NearestAhead(*playArea, eye) : nullptr;
    if (!item) {
        return std::nullopt;
    }
    return playArea->InverseTransformPoint(item->Object().Position());
}

Situation GameSenses::Notice() {
    // These four answers hold without a play area; the menu and the platform below are filled in
    // only if there is one.
    Situation situation{.canSnapTurn = SettingsUtility::IsSnapTurnEnabled(),
                        .hasCompany = Network::InRoom() && !Network::IsOffline(),
                        .hasStandingsOnHand = HasStandingsOnHand(),
                        .isTyping = VRKeyboardDemo::TakesTheKeys()};
    const Ref<SceneObject> playArea = TrackedPoseDriver::PlayArea();
    const Ref<PauseMenuManager> menu = PauseMenuManager::Instance();
    // The first main menu's player only ever points.
    const Ref<SceneObject> firstStart = FirstStartWindow();
    // The pause menu counts only while the hands are shown as controllers, which is how the player
    // points at it.
    if (playArea && (firstStart || (menu && IsPointing(playArea->Root())))) {
        // A window of the first start goes before the pause menu, which need not even exist then.
        const ShownWindow shown(firstStart ? *firstStart : *menu->PauseMenuRootTransform);
        situation.menu = playArea->InverseTransformPoint(shown.middle);
        situation.menuWindow = shown.window;
    }
    // A holder without a current collider has no platform to report, so the fields keep their
    // defaults.
    if (const Ref<TeleportPlatformHolder> holder = playArea ? playArea->Root().Get<TeleportPlatformHolder>() : nullptr;
        holder && holder->CurrentTeleportCollider()) {
        situation.platform = holder->PlatformID();
        // Turned into the play area's own directions, as all that the rig is told, so it changes
        // when the play area turns under the player.
        situation.platformFacing =
            playArea->InverseTransformDirection(holder->CurrentTeleportCollider()->playerRigTransform->Forward());
    }
    return situation;
}

// Null exactly when no bow is held.
Ref<BowController> GameSenses::HeldBow() {
    const Ref<OffsetSetter> aim = AimOfHeldBow();
    return aim ? aim->bowController : nullptr;
}

Ref<OffsetSetter> GameSenses::AimOfHeldBow() {
    const Ref<SceneObject> playArea = TrackedPoseDriver::PlayArea();
    if (!playArea) {
        return nullptr;
    }
    // Searching all children is done once for each player: a new play area root starts the search
    // again. Inactive objects are included, because a bow that is put away now may be the one held
    // later.
    if (knownPlayer != &playArea->Root()) {
        knownPlayer = playArea->Root();
        aims = knownPlayer->GetAllInChildren<OffsetSetter>(Inactive::Include);
    }
    for (const Ref<OffsetSetter>& aim : aims) {
        // The list is kept between calls, so an entry may have become null since. Of the rest, the
        // one whose bow is active and enabled is the one in hand.
        if (aim && aim->bowController->IsActiveAndEnabled()) {
            return aim;
        }
    }
    return nullptr;
}

} // namespace Halvesk
