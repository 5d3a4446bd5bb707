#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Halvesk {

class AudioSource;
class CollisionEvents;
class Collider;
class JoinTournamentPortalAnimationEventsController;
class Text;
class TournamentHostingDatesGatherer;
class WindowsTransitionController;

/// Opens and closes the portal's contents: a swirl that grows out of the ring and sinks back into it, telling the
/// portal's events when it is whole and when it is gone.
class JoinTournamentPortalAnimator : public Component {
public:
    static constexpr float openingSeconds = 1.2f;
    static constexpr float closingSeconds = 0.8f;

    Ref<JoinTournamentPortalAnimationEventsController> animationEvents;

    /// "Open" or "Close".
    void SetTrigger(const std::string& trigger);
    bool IsOpen() const { return isOpen; }

private:
    void Awake() override;
    Routine Grow(float from, float to, float seconds, bool opening);

    RoutineHandle motion;
    bool isOpen = false;
};

/// In a match of a tournament build, a portal that invites the player into the tournament whose enrolment has just
/// opened, for a minute while enough of it remains. Shooting it asks whether he wants to go.
class JoinTournamentPopUpController : public Component {
public:
    static constexpr const char* openPortalTriggerId = "Open";
    static constexpr const char* closePortalTriggerId = "Close";

    // Set by the scene.
    Ref<SceneObject> popUpGameObject;
    Ref<SceneObject> particlesGameObject;
    Ref<SceneObject> popUpInfoGameObject;
    Ref<Text> popUpText;
    Ref<TournamentHostingDatesGatherer> tournamentHostingDatesGatherer;
    Ref<CollisionEvents> joiningTrigger;
    Ref<JoinTournamentPortalAnimator> portalContentsAnimator;
    Ref<AudioSource> portalOpenAudioSource;
    Ref<AudioSource> portalCloseAudioSource;
    Ref<AudioSource> portalIdleAudioSource;
    Ref<AudioSource> portalShotAudioSource;
    /// The match menu's, which opens the confirmation.
    Ref<WindowsTransitionController> windowsTransitionController;

    /// Minutes that the portal stays open, and of enrolment that must remain for it to show.
    float popUpDuration = 1;
    float popUpTimeBorder = 2;
    int secondsInMinute = 60;

    bool IsHidingPopUp = false;
    bool IsTournamentFound() const { return isTournamentFound; }
    bool IsPopUpVisible() const { return isPopUpVisible; }
    const std::string& Timer() const { return timer; }

    bool IsTournamentStartingShortly() const;

private:
    void Awake() override;
    void Enabled() override;
    void Update() override;

    void TournamentDatesGathered();
    void ArrowEntered(Collider& other);
    void ShowPopUp();
    void HidePopUp();
    void UpdateTimer();

    bool isTournamentFound = false;
    bool isPopUpVisible = false;
    bool isCounting = false;
    float secondsCount = 0;
    float timerLenght = 0;
    std::string timer;
};

/// The portal's animation's own moments.
class JoinTournamentPortalAnimationEventsController : public Component {
public:
    Ref<AudioSource> portalIdleAudioSource;
    Ref<SceneObject> particlesGameObject;
    Ref<SceneObject> mainPopGameObject;
    Ref<SceneObject> popUpInfoGameObject;
    Ref<JoinTournamentPopUpController> joinTournamentPopUpController;

    void OnIdleStartAnimationEvent();
    void OnPortalClosedAnimationEvent();
};

/// Takes a player out of his match and on into the tournament, by way of the main menu.
class JoiningTournamentDuringMatchController : public Component {
public:
    bool IsDuringJoining() const { return isDuringJoining; }
    void JoinTournament();

private:
    void Enabled() override;
    void LeftRoom();

    bool isDuringJoining = false;
};

/// The question whether the player wants to leave his match for the tournament.
class JoiningToTournamentConfirmationController : public Component {
public:
    Ref<Text> confirmationText;
    Ref<Text> yesText;
    Ref<Text> noText;
    Ref<JoiningTournamentDuringMatchController> joiningTournamentDuringMatchController;

    void OnYesClick();
    void OnNoClick();

private:
    void Awake() override;
};

} // namespace Halvesk
