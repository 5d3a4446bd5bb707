#pragma once

#include "foundation/game/CloudRegionCode.h"
#include "platform/network/protocol/RoomInfo.h"
#include "platform/scene/Component.h"

#include <chrono>
#include <string>

namespace Halvesk {

struct Map;
class RandomPlayerNameCore;
class RejoinDBController;
class Text;
class TournamentHostingDatesGatherer;

/// The main menu's tournament window: when the region's next tournament starts or how long its enrolment stays open,
/// the way in while it is open, and the way back into a running one for a player who may still play. Joining takes
/// the player to the tournament's application version and region and into the host's room.
class BeforeEnrollmentTournamentController : public Component {
public:
    static constexpr int secondsDelayOfPlanningRoutine = 30;
    static constexpr int secondsBetweenRejoinCall = 5;

    /// Set by a player who leaves a match through the portal; the next disconnection notice that finds the window
    /// open takes him into the tournament.
    static inline bool shouldJoinTournamentAfterDisconnection = false;

    // Set by the scene.
    /// The application version of tournaments.
    std::string tournamentPhotonID;
    const Map* tournamentMap = nullptr;
    Ref<Text> tournamentStateComponent;
    Ref<Text> tournamentTime;
    Ref<SceneObject> joinButton;
    Ref<SceneObject> enrollmentWindow;
    Ref<SceneObject> disclaimerWindow;
    Ref<SceneObject> rejoinWindow;
    /// Covers the window from the start of a join until the join gives up; the menu goes when it succeeds.
    Ref<SceneObject> joiningScreen;
    Ref<TournamentHostingDatesGatherer> tournamentDatesGatherer;
    Ref<RejoinDBController> rejoinDB;
    Ref<RandomPlayerNameCore> randomPlayerName;
    /// Takes the region from the connection the player already has, rather than from the time zone.
    bool isUsingCurrentRegion = false;

    CloudRegionCode RegionCode() const { return regionCode; }
    void SetRegionCode(CloudRegionCode region) { regionCode = region; }
    bool IsAnyNextTournamentPlanned() const { return isAnyNextTournamentPlanned; }
    bool CanRejoinTournament() const { return canRejoin; }
    bool IsJoining() const { return join.IsRunning(); }

    /// "1d 02h 03m 04s".
    static std::string FormatCountdown(std::chrono::milliseconds time);

    void ReactOnJoinButtonPressed();
    void TryJoinTournamentAfterPopUp();
    void OnTournamentInformation(bool canRejoinTournament) { canRejoin = canRejoinTournament; }

private:
    void Enabled() override;
    void Disabled() override;
    void Update() override;

    void PlanNextTournament();
    Routine PlanTournaments();
    Routine AskWhetherRejoinIsPossible();
    void StartJoining();
    Routine JoinTournament();
    void JoinedLobby();
    void ConnectionLost(DisconnectCause cause);
    void Show(const Ref<SceneObject>& object, bool shown);

    CloudRegionCode regionCode = CloudRegionCode::none;
    bool isAnyNextTournamentPlanned = false;
    bool canRejoin = false;
    /// From the connection's start until the room is joined or the join has given up.
    bool isAwaitingConnection = false;
    bool isJoiningRoom = false;
    RoutineHandle planning;
    RoutineHandle rejoining;
    RoutineHandle join;
};

} // namespace Halvesk
