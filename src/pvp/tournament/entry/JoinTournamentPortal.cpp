/*
 * Offers a player in a match a portal into a tournament that is enrolling.
 * JoinTournamentPopUpController finds the tournament, opens the portal with a countdown and, when
 * the player's own arrow hits it, opens the confirmation window. The animator scales the portal
 * and reports the end of each movement to the animation events controller, which uses
 * IsHidingPopUp to decide what to show or hide. A yes makes JoiningTournamentDuringMatchController
 * leave the room and then disconnect, with a static flag set for
 * BeforeEnrollmentTournamentController to carry on the join.
 */
#include "pvp/tournament/entry/JoinTournamentPortal.h"

#include "archery/arrow/ArrowEnemyHitController.h"
#include "coop/pause/PauseController.h"
#include "foundation/game/GameInfo.h"
#include "foundation/objects/CollisionEvents.h"
#include "foundation/rooms/CloudRegionByLocalTimeZoneDetector.h"
#include "foundation/scenes/FadeCameraController.h"
#include "platform/audio/AudioSource.h"
#include "platform/network/Network.h"
#include "platform/network/NetworkView.h"
#include "platform/physics/Collider.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"
#include "platform/system/Time.h"
#include "platform/widgets/Text.h"
#include "pvp/tournament/TournamentTimeController.h"
#include "pvp/tournament/entry/BeforeEnrollmentTournamentController.h"
#include "pvp/tournament/web/TournamentHostingDatesGatherer.h"
#include "ui/localization/LocalizedStringsCore.h"
#include "ui/windows/WindowsTransitionController.h"

#include <cmath>

namespace Halvesk {
namespace {

using Clock = TournamentTimeController;

void Play(const Ref<AudioSource>& source) {
    if (source) {
        source->Play();
    }
}

void ShowPortalPart(const Ref<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

/// The region whose tournaments the player can reach from this match.
CloudRegionCode RegionOfThisMatch() {
    // An offline match has no cloud region to go by, so the time zone decides.
    if (Network::IsOffline()) {
        return CloudRegionByLocalTimeZoneDetector::GetCloudRegionByLocalTimeZone();
    }
    std::string region = Network::CurrentRegion();
    if (region.ends_with("/*")) {
        region.resize(region.size() - 2);
    }
    return ParseEnum<CloudRegionCode>(region).value_or(CloudRegionCode::none);
}

} // namespace

// Starts at the closed size, so that the first opening grows from there.
void JoinTournamentPortalAnimator::Awake() {
    Object().SetLocalScale(0.01f);
}

// The present scale is the start of the new movement, so a portal told to close while still
// opening turns back from where it is, without a jump. The stopped movement never reports its end.
void JoinTournamentPortalAnimator::SetTrigger(const std::string& trigger) {
    const float now = Object().LocalScale().x;
    motion.Stop();
    if (trigger == JoinTournamentPopUpController::openPortalTriggerId) {
        motion = StartRoutine(Grow(now, 1, openingSeconds, true));
    } else if (trigger == JoinTournamentPopUpController::closePortalTriggerId) {
        motion = StartRoutine(Grow(now, 0.01f, closingSeconds, false));
    }
}

// Halfway through, opening has eased to 0.75 and closing to 0.25. Between 0.01 and 1 both then
// stand at 0.7525, opening as 0.01 + 0.99 * 0.75 and closing as 1 - 0.99 * 0.25. The unscaled
// delta keeps the movement independent of the time scale. A length of zero skips the loop and goes
// straight to the final size.
Routine JoinTournamentPortalAnimator::Grow(float from, float to, float seconds, bool opening) {
    isOpen = false;
    for (float passed = 0; passed < seconds; passed += Time::UnscaledDelta()) {
        const float t = passed / seconds;
        // Eases out when opening and in when closing, so that the swirl seems to be drawn into the ring.
        const float eased = opening ? 1 - (1 - t) * (1 - t) : t * t;
        Object().SetLocalScale(from + (to - from) * eased);
        co_await NextFrame();
    }
    // The loop ends before it reaches the exact target, so the final scale is set here, ahead of
    // the report to the events controller.
    Object().SetLocalScale(to);
    isOpen = opening;
    if (!animationEvents) {
        co_return;
    }
    if (opening) {
        animationEvents->OnIdleStartAnimationEvent();
    } else {
        animationEvents->OnPortalClosedAnimationEvent();
    }
}

void JoinTournamentPopUpController::Awake() {
    if (!GameInfo::isTournamentBuild) {
        Object().SetActive(false);
    }
}

void JoinTournamentPopUpController::Enabled() {
    if (!GameInfo::isTournamentBuild) {
        return;
    }
    WhileEnabled(tournamentHostingDatesGatherer->OnTournamentDatesGathered,
                 &JoinTournamentPopUpController::TournamentDatesGathered);
    WhileEnabled(joiningTrigger->OnTriggerEnterEvent, &JoinTournamentPopUpController::ArrowEntered);
}

// Chooses by the same rule as the menu window, the earliest start whose enrolment has not ended,
// but for the region of this match. Without one the component switches itself off, as there is
// nothing to count down to.
void JoinTournamentPopUpController::TournamentDatesGathered() {
    const CloudRegionCode region = RegionOfThisMatch();
    const Time::Date now = Time::UtcNow();
    std::optional<Time::Date> earliest;
    for (const TournamentHostingInfo& info : tournamentHostingDatesGatherer->tournamentHostingInfos) {
        const Time::Date start = info.date.ToDate();
        if (info.IsFor(region) && start + Clock::enrollmentDuration > now && (!earliest || start < *earliest)) {
            earliest = start;
        }
    }
    isTournamentFound = earliest.has_value();
    if (!earliest) {
        SetEnabled(false);
        return;
    }
    Clock::nextTournamentDate = *earliest;
}

// The portal needs time left for the way into the tournament, so enrolment must last longer than
// popUpTimeBorder, which is in minutes: 0.5 would mean more than 30,000 ms. isTournamentFound is
// asked first because the clock holds a date even when no tournament was found.
bool JoinTournamentPopUpController::IsTournamentStartingShortly() const {
    return isTournamentFound && Clock::IsDuringEnrollment() &&
           Clock::GetTimeToEnrollmentEnd() >
               std::chrono::milliseconds(std::lround(popUpTimeBorder * static_cast<float>(secondsInMinute) * 1000));
}

void JoinTournamentPopUpController::Update() {
    if (IsTournamentStartingShortly()) {
        // The countdown has run out but enrolment still has time left, so the portal stays open
        // and its text stands still.
        if (!isCounting && isPopUpVisible) {
            return;
        }
        popUpText->text = LocalizedStringsCore::txtThePvPTournamentWillStartShortly + "\n" + timer + "\n" +
                          LocalizedStringsCore::txtShootToJoin;
        if (!isPopUpVisible) {
            ShowPopUp();
        }
        UpdateTimer();
    } else if (isPopUpVisible) {
        HidePopUp();
    }
}

// IsHidingPopUp is cleared before the trigger, because the event at the end of the opening shows
// nothing while it is set. The object is made active before its animation starts.
void JoinTournamentPopUpController::ShowPopUp() {
    Log::Info("The tournament's portal opens");
    IsHidingPopUp = false;
    ShowPortalPart(popUpGameObject, true);
    Play(portalOpenAudioSource);
    portalContentsAnimator->SetTrigger(openPortalTriggerId);
    isPopUpVisible = true;
    isCounting = true;
    using namespace std::chrono;
    const auto left = duration_cast<seconds>(Clock::GetTimeToEnrollmentEnd());
    const hh_mm_ss parts(left);
    // The seconds left at the opening, from which UpdateTimer measures how long the portal has
    // been open: 4 min 50 s gives 290.
    timerLenght = static_cast<float>(parts.minutes().count() * secondsInMinute + parts.seconds().count());
}

void JoinTournamentPopUpController::UpdateTimer() {
    // This tests the count from the previous pass. Update writes the text before calling here, so
    // the extra pass lets the last value reach the text before counting stops.
    isCounting = secondsCount < static_cast<float>(secondsInMinute);
    using namespace std::chrono;
    const auto left = duration_cast<seconds>(Clock::GetTimeToEnrollmentEnd());
    const hh_mm_ss parts(left);
    const float leftNow = static_cast<float>(parts.minutes().count() * secondsInMinute + parts.seconds().count());
    secondsCount = timerLenght - leftNow;
    // Counts down from popUpDuration, which is in minutes. If the portal opened with 290 s left
    // and 275 s remain, 15 s have passed, and a duration of 1 gives 60 - 15, shown as "45s".
    const int shown = static_cast<int>(std::lround(popUpDuration * static_cast<float>(secondsInMinute))) -
                      static_cast<int>(secondsCount);
    timer = std::to_string(shown) + "s";
}

// The flag goes up first: it makes ArrowEntered ignore further shots and lets the closing event
// hide the main object. That object stays visible until then, so that the player sees the portal
// shrink.
void JoinTournamentPopUpController::HidePopUp() {
    Log::Info("The tournament's portal closes");
    IsHidingPopUp = true;
    if (portalIdleAudioSource) {
        portalIdleAudioSource->Stop();
    }
    ShowPortalPart(particlesGameObject, false);
    ShowPortalPart(popUpInfoGameObject, false);
    Play(portalCloseAudioSource);
    portalContentsAnimator->SetTrigger(closePortalTriggerId);
    // The player may still have the confirmation open from his shot, and the offer behind it has
    // ended.
    if (const Ref<PauseController> pause = PauseController::Instance()) {
        pause->ClosePause();
    }
    // With the component off, Update no longer runs and cannot open the portal again.
    SetEnabled(false);
    isPopUpVisible = false;
}

void JoinTournamentPopUpController::ArrowEntered(Collider& other) {
    if (!isPopUpVisible || IsHidingPopUp) {
        return;
    }
    const Ref<ArrowEnemyHitController> arrow = other.Object().GetInParents<ArrowEnemyHitController>();
    if (!arrow) {
        return;
    }
    const Ref<NetworkView> view = arrow->Object().GetInParents<NetworkView>();
    // Only an arrow that belongs to this player counts; otherwise another player's shot would open
    // the pause menu here.
    if (!view || !view->IsMine()) {
        return;
    }
    Log::Info("The player shot the tournament's portal");
    Play(portalShotAudioSource);
    const Ref<PauseController> pause = PauseController::Instance();
    if (pause) {
        pause->OpenPause();
    }
    // The confirmation is shown only in an open pause menu, so the shot leads no further if the
    // menu did not open.
    if (!pause || !pause->IsPauseMenuOpened()) {
        return;
    }
    if (const Ref<WindowsTransitionController> windows = WindowsTransitionController::ActiveController()) {
        windows->CloseAllWindows();
        windows->FindAndOpenWindowOf(WindowType::JoinTournamentConfirmation);
    }
}

void JoinTournamentPortalAnimationEventsController::OnIdleStartAnimationEvent() {
    if (joinTournamentPopUpController && joinTournamentPopUpController->IsHidingPopUp) {
        return;
    }
    Play(portalIdleAudioSource);
    ShowPortalPart(particlesGameObject, true);
    ShowPortalPart(popUpInfoGameObject, true);
}

void JoinTournamentPortalAnimationEventsController::OnPortalClosedAnimationEvent() {
    // Hides the object only for a real closing, so that a portal opened again in the meantime
    // stays visible.
    if (joinTournamentPopUpController && joinTournamentPopUpController->IsHidingPopUp) {
        ShowPortalPart(mainPopGameObject, false);
    }
}

void JoiningTournamentDuringMatchController::Enabled() {
    WhileEnabled(Network::OnLeftRoom, &JoiningTournamentDuringMatchController::LeftRoom);
}

void JoiningTournamentDuringMatchController::JoinTournament() {
    Log::Info("Leaving the match for the tournament");
    // Set before leaving, so that LeftRoom can tell this departure from any other.
    isDuringJoining = true;
    Network::LeaveRoom();
    if (const Ref<FadeCameraController> fade = FadeCameraController::Instance()) {
        fade->FadeOutSmooth();
    }
}

void JoiningTournamentDuringMatchController::LeftRoom() {
    if (!isDuringJoining) {
        return;
    }
    // The menu's controller takes this flag at the next disconnection notice and starts the join,
    // so it has to be set before the connection is cut.
    BeforeEnrollmentTournamentController::shouldJoinTournamentAfterDisconnection = true;
    Network::Disconnect();
}

void JoiningToTournamentConfirmationController::Awake() {
    confirmationText->text = LocalizedStringsCore::txtAreYouSureYouWantToJoinTournament;
    yesText->text = LocalizedStringsCore::lbYes;
    noText->text = LocalizedStringsCore::lbNo;
}

void JoiningToTournamentConfirmationController::OnNoClick() {
    if (const Ref<PauseController> pause = PauseController::Instance()) {
        pause->ClosePause();
    }
}

// Closes the pause in the same way as a no, and only then leaves the match.
void JoiningToTournamentConfirmationController::OnYesClick() {
    OnNoClick();
    joiningTournamentDuringMatchController->JoinTournament();
}

} // namespace Halvesk
