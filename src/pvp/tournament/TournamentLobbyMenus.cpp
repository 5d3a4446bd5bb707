/*
 * Fills the lobby's texts and player lists from room events and from the state of the tournament.
 * The player's window reads that state anew in Update, while the host's window keeps a count of
 * its own, which moves with arrivals, departures and bots. The host's two lists are scroll views
 * that build, place and destroy their own lines. The remaining components act at set moments: one
 * switches lobby objects as it is enabled or disabled, one picks a cloud region as it awakes, and
 * one clears the local match record at start.
 */
#include "pvp/tournament/TournamentLobbyMenus.h"

#include "foundation/game/GameInfo.h"
#include "foundation/scenes/SceneLoader.h"
#include "platform/network/Network.h"
#include "platform/scene/Scene.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"
#include "platform/system/TimeZone.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "pvp/tournament/TournamentGameStateController.h"
#include "pvp/tournament/TournamentResultsController.h"
#include "pvp/tournament/TournamentTimeController.h"
#include "pvp/tournament/entry/BeforeEnrollmentTournamentController.h"
#include "ui/localization/LocalizedStringsCore.h"
#include "ui/localization/LocalizedStringsQF.h"

#include <fmt/format.h>

namespace Halvesk {
namespace {

// The scene may leave a label unset; it is skipped here, so callers pass their labels untested.
void Show(const Ref<Text>& label, std::string text) {
    if (label) {
        label->text = std::move(text);
    }
}

// Asked anew at each call, so a changed standing shows at the next Update.
std::string QualificationText() {
    return TournamentResultsController::IsQualifiedForNextRound()
               ? LocalizedStringsCore::lbYouAreQualifiedDescription
               : LocalizedStringsCore::lbYouAreNotQualifiedDescription;
}

} // namespace

std::string TournamentLobbyMenuController::FormatTime(std::chrono::milliseconds time) {
    using namespace std::chrono;
    // The cast drops the fraction of a second: 61,999 ms counts as 61 seconds and shows as "1:01".
    const auto totalSeconds = duration_cast<seconds>(time).count();
    // Only the seconds are padded. For 3,725 seconds the minutes are 62 % 60 = 2 and the seconds
    // 5, which gives "2:05".
    return fmt::format("{0}:{1:02}", totalSeconds / 60 % 60, totalSeconds % 60);
}

void TournamentLobbyMenuController::Enabled() {
    // Drawn once at the start, because the two events below report only later changes.
    ShowPlayerCount();
    WhileEnabled(Network::OnPlayerEnteredRoom, [this](Ref<NetworkPlayer>) { ShowPlayerCount(); });
    WhileEnabled(Network::OnPlayerLeftRoom, [this](Ref<NetworkPlayer>) { ShowPlayerCount(); });
}

void TournamentLobbyMenuController::ShowPlayerCount() {
    const int players = Network::InRoom() ? Network::CurrentRoom()->PlayerCount() : 0;
    // One occupant is left out, so a room of 5 shows 4. Outside a room the count is 0, and max
    // keeps it from showing as -1.
    Show(playersCountText,
         LocalizedStringsCore::lbPlayersCountDescription + ": " + std::to_string(std::max(players - 1, 0)));
}

void TournamentLobbyMenuController::Update() {
    // Returns before the state texts are written; otherwise the next Update would replace the
    // message that the game has ended. Nothing in this class sets the flag back.
    if (isNoLongerLive) {
        return;
    }
    // Also in the language that the player may have chosen since.
    ShowPlayerCount();
    using State = TournamentGameStateController;
    // The first state that holds decides both texts. When none holds, they keep what they showed
    // last.
    if (State::IsEnrolling()) {
        Show(timeToEndEnrollmentText, LocalizedStringsCore::lbEnrollmentEndsDescription + ": " +
                                          FormatTime(TournamentTimeController::GetTimeToEnrollmentEnd()));
        Show(stateInfoText, LocalizedStringsCore::lbYouAreEnrolledDescription);
    } else if (State::IsWaitingForRound()) {
        Show(timeToEndEnrollmentText, LocalizedStringsCore::lbPreparationStageBeginsDescription + ": " +
                                          FormatTime(TournamentTimeController::GetTimeToPreparationEnd()));
        Show(stateInfoText, QualificationText());
    } else if (State::IsTournamentOver()) {
        Show(stateInfoText, LocalizedStringsCore::lbTournamentOverDescription);
        // The label would otherwise go on showing the last countdown.
        Show(timeToEndEnrollmentText, "");
    } else if (State::IsTournamentInProgress()) {
        Show(stateInfoText, QualificationText());
        Show(timeToEndEnrollmentText, LocalizedStringsCore::lbGamesInProgressDescription);
    }
}

// The flag stops Update only. The room events subscribed in Enabled can still refresh the player
// count.
void TournamentLobbyMenuController::TournamentRoomIsNoLongerLive() {
    isNoLongerLive = true;
    Show(stateInfoText, LocalizedStringsQF::dspGameEndedDisconnectionMessage);
    Show(timeToEndEnrollmentText, "");
}

void TournamentPlayerInfoPanel::SetPlayerName(std::string name) {
    // Kept even when there is no label, because RemovePlayer finds a line by this name and not by
    // the shown text.
    playerName = std::move(name);
    if (playerNameText) {
        playerNameText->text = playerName;
    }
}

void TournamentPlayersScrollViewController::AddPlayer(const std::string& playerName) {
    AddPlayer(playerName, "");
}

// Names and ids are not checked for duplicates, so adding the same player twice gives two lines.
// Without a template or a parent nothing is added.
void TournamentPlayersScrollViewController::AddPlayer(const std::string& playerName, const std::string& id) {
    if (!playerInfoPanelPrefab || !contentTransform) {
        return;
    }
    const Ref<TournamentPlayerInfoPanel> line = playerInfoPanelPrefab(*contentTransform);
    line->SetPlayerName(playerName);
    line->SetPersistentPlayerID(id);
    // The line must be in the list before PlaceLines runs, since that walks the list to give out
    // positions.
    playerInfoPanels.push_back(line);
    PlaceLines();
}

void TournamentPlayersScrollViewController::PlaceLines() {
    // Without a positive height the lines stay where the template put them.
    if (lineHeight <= 0) {
        return;
    }
    float top = 0;
    for (const Ref<TournamentPlayerInfoPanel>& line : playerInfoPanels) {
        if (line) {
            // Each line sits half a height below its upper edge: with a height of 40 the lines
            // stand at -20, -60 and -100. An unset entry takes no space, because top moves only
            // for a line that exists.
            line->Object().SetLocalPosition({0, top - lineHeight / 2, 0});
            top -= lineHeight;
        }
    }
}

void TournamentPlayersScrollViewController::RemovePlayer(const std::string& playerName) {
    // Takes the first line of that name; further lines of the same name stay, and an unknown name
    // changes nothing.
    const auto found =
        std::ranges::find_if(playerInfoPanels, [&playerName](const Ref<TournamentPlayerInfoPanel>& line) {
            return line && line->PlayerName() == playerName;
        });
    if (found != playerInfoPanels.end()) {
        // Copied out first, because erase invalidates the iterator and the line is still needed
        // for Destroy.
        const Ref<TournamentPlayerInfoPanel> line = *found;
        playerInfoPanels.erase(found);
        line->Destroy();
        PlaceLines();
    }
}

// Destroys each line before the list forgets it, since emptying the vector alone would not call
// Destroy.
void TournamentPlayersScrollViewController::Clear() {
    for (const Ref<TournamentPlayerInfoPanel>& line : playerInfoPanels) {
        if (line) {
            line->Destroy();
        }
    }
    playerInfoPanels.clear();
}

void TournamentPlayersScrollViewController::ChangePlayerInfoPanelColor(const std::string& id, bool qualified) {
    // An empty list returns quietly, so the error below is logged only when there are lines and
    // none has the id.
    if (playerInfoPanels.empty()) {
        return;
    }
    for (const Ref<TournamentPlayerInfoPanel>& line : playerInfoPanels) {
        if (line && line->PersistentPlayerID() == id) {
            if (line->image) {
                line->image->color = qualified ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1};
            }
            // Stops at the first line with the id, even if it has no image to colour.
            return;
        }
    }
    Log::Error("Player panel Not Found");
}

void TournamentInfoWindowController::Enabled() {
    // A null player is not asked for a nickname, but the count still moves.
    WhileEnabled(Network::OnPlayerEnteredRoom,
                 [this](Ref<NetworkPlayer> player) { PlayerEntered(player ? player->Nickname() : ""); });
    WhileEnabled(Network::OnPlayerLeftRoom,
                 [this](Ref<NetworkPlayer> player) { PlayerLeft(player ? player->Nickname() : ""); });
    WhileEnabled(Network::OnLeftRoom, [this] {
        // The count and the list are reset before the event is raised, so a listener that reads
        // the count already finds 0.
        SetNumberOfPlayersInTournament(0);
        if (playersScrollView) {
            playersScrollView->Clear();
        }
        OnHostLeftRoom();
    });
}

// Each change of the count goes through here, which keeps the number and its text equal. The list
// of names is not touched; callers update it themselves.
void TournamentInfoWindowController::SetNumberOfPlayersInTournament(int count) {
    numberOfPlayersInTournament = count;
    Show(playerCountText, std::to_string(count));
}

void TournamentInfoWindowController::PlayerEntered(const std::string& nickname) {
    SetNumberOfPlayersInTournament(numberOfPlayersInTournament + 1);
    if (playersScrollView) {
        playersScrollView->AddPlayer(nickname);
    }
    Log::Info(" player joined: {}at time: {}", nickname, Time::Now());
}

void TournamentInfoWindowController::PlayerLeft(const std::string& nickname) {
    SetNumberOfPlayersInTournament(numberOfPlayersInTournament - 1);
    if (playersScrollView) {
        playersScrollView->RemovePlayer(nickname);
    }
    Log::Info(" player disconnected: {}at time: {}", nickname, Time::Now());
}

// Bots come in by this call and not by the room events, but share the count and the list with the
// people.
void TournamentInfoWindowController::OnBotCreated(const std::string& newBot) {
    SetNumberOfPlayersInTournament(numberOfPlayersInTournament + 1);
    if (playersScrollView) {
        playersScrollView->AddPlayer(newBot);
    }
}

void TournamentInfoWindowController::OnBotRemoved(const std::string& removedBot) {
    SetNumberOfPlayersInTournament(numberOfPlayersInTournament - 1);
    if (playersScrollView) {
        playersScrollView->RemovePlayer(removedBot);
    }
}

void TournamentInfoWindowController::OnCloseServerClick() {
    Network::Disconnect();
    // Set before the scene is loaded again, so that the new scene finds the tournament enrolling.
    TournamentGameStateController::SetTournamentGameState(TournamentGameStateType::Enrolling);
    if (const Ref<SceneLoader> loader = SceneLoader::Instance()) {
        loader->LoadLevel(Scenes::Active().Name());
    }
}

void TournamentInfoWindowController::DrawTournamentGroupList(const std::vector<TournamentGroup>& groups) {
    if (!playersInDividerGroupsScrollView) {
        return;
    }
    // Each drawing replaces the last; without this the new groups would be added below the old
    // ones.
    playersInDividerGroupsScrollView->Clear();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // The heading is a line like the others, numbered from 0: two groups of three players make
        // eight lines.
        playersInDividerGroupsScrollView->AddPlayer(groupName + std::to_string(i));
        for (const TournamentPlayerRef& member : groups[i].playerListInGroup) {
            // The id goes with the name here, because ChangePlayerInfoPanelColor looks lines up by
            // id.
            playersInDividerGroupsScrollView->AddPlayer(member->PlayerName(), member->PersistentPlayerID());
        }
    }
}

void TournamentInfoWindowController::ChangePlayerInfoPanelColor(const std::string& id, bool qualified) {
    if (playersInDividerGroupsScrollView) {
        playersInDividerGroupsScrollView->ChangePlayerInfoPanelColor(id, qualified);
    }
}

void TournamentBuildLobbySwitcher::Enabled() {
    // Starts from everything off, so that the lobby not chosen cannot stay visible.
    DeactivateAll();
    if (GameInfo::isTournamentBuild) {
        LobbyWithTournament->SetActive(true);
        LobbyWithTournament_Lobby->SetActive(true);
    } else {
        LobbyWithoutTournament->SetActive(true);
    }
}

void TournamentBuildLobbySwitcher::Disabled() {
    DeactivateAll();
}

void TournamentBuildLobbySwitcher::DeactivateAll() {
    for (const Ref<SceneObject>& object :
         {LobbyWithoutTournament, LobbyWithTournament, LobbyWithTournament_Lobby, LobbyWithTournament_Tournament}) {
        if (object) {
            object->SetActive(false);
        }
    }
}

// The Europe range includes both ends: -5 gives us, 0 and 4 give eu, and 5 gives asia.
CloudRegionCode SmallTournamentCanvasController::RegionForOffset(int wholeHours) {
    if (wholeHours < minEuropeTimeZoneOffset) {
        return CloudRegionCode::us;
    }
    return wholeHours <= maxEuropeTimeZoneOffset ? CloudRegionCode::eu : CloudRegionCode::asia;
}

void SmallTournamentCanvasController::Awake() {
    const TimeZone zone = TimeZone::Local();
    const CloudRegionCode region = RegionForOffset(zone.wholeHours);
    Log::Info("##### Local time zone {}; utc offset {}; cloud region {} #####", zone.name, zone.wholeHours,
              ToText(region));
    if (beforeEnrollmentTournamentController) {
        // Handed over before the tournament info is switched on below.
        beforeEnrollmentTournamentController->SetRegionCode(region);
    }
    if (connectingText) {
        connectingText->Object().SetActive(false);
    }
    if (tournamentInfo) {
        tournamentInfo->SetActive(true);
    }
}

void MainMenuTournamentResultsResetter::Start() {
    // The record is static and outlives a change of scene, so it has to be cleared by hand. The
    // stage number is left as it was.
    TournamentLocalMatchResult::ResetResult();
}

} // namespace Halvesk
