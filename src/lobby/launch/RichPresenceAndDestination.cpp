/*
 * Turns what the game was launched with into an event that the menu and room code can act on, once
 * at startup and again when the store relaunches the running game. Both paths meet in
 * LoadGameBasedOnDestination, where SetupConnectionDetails has to fill connectionType, serverInfo
 * and groupServerName before ConnectBasedOnConnectionType reads them. A relaunch first has to
 * leave the current room: OnLaunch keeps the new details, disconnects and loads the loading scene,
 * and TryToProceedWarmStart resumes once that scene is up. The cached link stops one launch from
 * being handled twice, until the main menu clears it.
 */
#include "lobby/launch/RichPresenceAndDestination.h"

#include "coop/match/WaveMatchController.h"
#include "foundation/maps/MapNames.h"
#include "foundation/match/MatchSceneController.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/settings/SettingsLoader.h"
#include "foundation/settings/SettingsUtility.h"
#include "foundation/startup/MainMenuLoadingScreenInitializer.h"
#include "lobby/launch/RichPresence.h"
#include "platform/system/Application.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"
#include "pvp/match/DeathMatchController.h"

namespace Halvesk {
namespace {

using LaunchKind = RichPresenceAndDestination::ConnectionType;

// OnLaunch ignores anything shorter, an empty link included, so that the running match is not left
// for it.
constexpr std::size_t shortestDeepLink = 2;

/// By name or by number.
LaunchKind ParseLaunchKind(std::string_view text) {
    // Text that is no number becomes 0, which is None. The name is tried first, then the number:
    // "2" gives DirectLaunch, while 9 has no enumerator and ends as None.
    const auto numbered = static_cast<LaunchKind>(ParseInt(text).value_or(0));
    return ParseEnum<LaunchKind>(text).value_or(EnumName(numbered).empty() ? LaunchKind::None : numbered);
}

} // namespace

void RichPresenceAndDestination::Awake() {
    StayForTheProcess();
}

void RichPresenceAndDestination::Enabled() {
    WhileEnabled(Network::OnCreateRoomFailed, &RichPresenceAndDestination::JoinGroupRoomInstead);
    WhileEnabled(Scenes::OnSceneLoaded, TryToSetPresenceOnSceneLoaded);
    WhileEnabled(Scenes::OnSceneLoaded, &RichPresenceAndDestination::TryToProceedWarmStart);
    WhileEnabled(Scenes::OnSceneLoaded, [this](Scene& scene, LoadMode) { TryRemoveCachedDeeplinkMessage(scene); });
    WhileEnabled(DeathMatchController::OnGameFinished, RichPresence::ClearPresence);
    WhileEnabled(WaveMatchController::OnGameFinished, RichPresence::ClearPresence);
    WhileEnabled(Application::OnPauseChanged, [](bool isPaused) {
        if (!isPaused) {
            TryToSetPresence();
        }
    });
    WhileEnabled(Application::OnQuitting, &RichPresenceAndDestination::RestoreVoiceChat);
}

void RichPresenceAndDestination::LoadPresence() {
    Store::Current().Initialize([self = Ref(this)](const StoreAnswer<>& answer) { self->OnStoreStarted(answer); });
}

// After an error the menu is all there is: launch intents are not subscribed to either.
void RichPresenceAndDestination::OnStoreStarted(const StoreAnswer<>& answer) {
    if (answer.IsError()) {
        Log::Info("{}", answer.error);
        OnLoadMenu();
        return;
    }
    mainMenuLoadingScreenInitializer->RunInitialization();
    SettingsLoader::LoadSettings();
    Store::Current().GetLoggedInUser(OnLoggedInUser);
    LoadGameBasedOnDestination(std::nullopt);
    // Comes after the first launch has been handled, so deeplinkMessageCached is already set when
    // OnLaunch compares a new link with it.
    Store::OnLaunchIntentChanged.Add(this, &RichPresenceAndDestination::OnLaunch);
}

void RichPresenceAndDestination::OnLoggedInUser(const StoreAnswer<StoreUser>& user) {
    if (user.IsError()) {
        Log::Error("Cannot get logged in user");
    } else {
        RichPresence::LoggedInUserID = user.value.id;
    }
}

void RichPresenceAndDestination::LoadGameBasedOnDestination(const std::optional<LaunchDetails>& warmDetails) {
    const LaunchDetails details = SetupLaunchDetails(warmDetails);
    // Kept before the destination is checked, so a launch that only leads to the menu is
    // remembered too.
    deeplinkMessageCached = details.deepLink;
    if (details.destination.empty()) {
        OnLoadMenu();
        return;
    }
    if (!warmDetails) {
        mainMenuLoadingScreenInitializer->EnableInitCanvas();
    }
    SetupConnectionDetails(details);
    ConnectBasedOnConnectionType();
}

LaunchDetails RichPresenceAndDestination::SetupLaunchDetails(const std::optional<LaunchDetails>& warmDetails) {
    return warmDetails ? *warmDetails : Store::Current().CurrentLaunchDetails();
}

// Splits the link into at most three parts and decides the type. "JoinToUser:Ann:7522:eu" first
// gives four parts; the middle ones are joined again, which leaves "JoinToUser", "Ann:7522" and
// "eu".
void RichPresenceAndDestination::SetupConnectionDetails(const LaunchDetails& details) {
    serverInfo = Split(details.deepLink, ':');
    // A room's name may hold ":" (a player "Ann:7" hosts "Ann:7522"): the type comes first, the region last.
    if (serverInfo.size() > 3) {
        std::string name = serverInfo[1];
        // Stops one short of the end, because the last part is the region.
        for (std::size_t part = 2; part + 1 < serverInfo.size(); ++part) {
            name += ':' + serverInfo[part];
        }
        serverInfo = {serverInfo.front(), std::move(name), serverInfo.back()};
    }
    if (serverInfo.size() > 1 && serverInfo[1] == "Ruins") {
        serverInfo[1] = EnumName(MapNames::AncientTemple);
    }
    // A room id outranks whatever type the link names, and its text becomes the name of the room
    // that the group shares. Without one the name is emptied, so nothing stays from an earlier
    // launch.
    const bool isGroupLaunch = details.roomId != 0;
    groupServerName = isGroupLaunch ? ToText(details.roomId) : "";
    connectionType = isGroupLaunch ? ConnectionType::GroupLaunch : ParseLaunchKind(serverInfo[0]);
    if (!isGroupLaunch) {
        Log::Info("Connection type: {}", ToText(connectionType));
    }
}

// Each branch checks the number of parts before it indexes them. A link that is too short, or that
// names GroupLaunch without a room id, falls through to the menu.
void RichPresenceAndDestination::ConnectBasedOnConnectionType() {
    const std::size_t parts = serverInfo.size();
    if (connectionType == ConnectionType::GroupLaunch && parts >= 2 && !groupServerName.empty()) {
        TryToGroupLaunch(serverInfo[1]);
    } else if (connectionType == ConnectionType::DirectLaunch && parts >= 2) {
        OnCreateGame(serverInfo[1]);
    } else if (connectionType == ConnectionType::JoinToUser && parts >= 3) {
        DisableVoiceChat();
        // The link has the room before the region, the event takes the region first.
        OnJoinGame(serverInfo[2], serverInfo[1]);
    } else {
        Log::Info("Destination {} isn't handled. Loading MainMenu, unhandled type :{}", ToText(connectionType),
                  serverInfo[0]);
        OnLoadMenu();
    }
}

/// All members of a group try to create the same room, and all but the first fail.
void RichPresenceAndDestination::JoinGroupRoomInstead() {
    // Resetting the type makes this a single attempt: a later failure to create a room no longer
    // leads to the group's room.
    if (connectionType == ConnectionType::GroupLaunch) {
        Network::JoinRoom(groupServerName);
        connectionType = ConnectionType::None;
    }
}

void RichPresenceAndDestination::DisableVoiceChat() {
    // Only the first call saves the player's setting. A second join would read the false that the
    // first one wrote, and RestoreVoiceChat would then write that back on quitting.
    if (!isVoiceDisabled) {
        photonVoiceCachedSetting = SettingsUtility::IsVoiceChatEnabled();
    }
    isVoiceDisabled = true;
    SettingsUtility::SetIsVoiceChatEnabled(false);
}

void RichPresenceAndDestination::RestoreVoiceChat() {
    if (isVoiceDisabled) {
        SettingsUtility::SetIsVoiceChatEnabled(photonVoiceCachedSetting);
    }
}

void RichPresenceAndDestination::TryToSetPresence() {
    // Scenes load and the application resumes whether or not the store has started, so each update
    // asks first.
    if (Store::Current().IsInitialized()) {
        RichPresence::Update();
    }
}

void RichPresenceAndDestination::OnLaunch(const StoreAnswer<>& answer) {
    if (answer.IsError()) {
        Log::Info("{}", answer.error);
        return;
    }
    const LaunchDetails details = Store::Current().CurrentLaunchDetails();
    if (details.deepLink == deeplinkMessageCached || details.deepLink.size() < shortestDeepLink) {
        return;
    }
    // Stored before the check for a running switch: if a second link arrives while the first is
    // still disconnecting, the later one is followed, without a second disconnect.
    warmLaunchDetails = details;
    if (isWarmStart) {
        return;
    }
    TryToCloseRoom();
    isWarmStart = true;
    // Stays off until the loading scene is up, where TryToProceedWarmStart turns it on again.
    SceneLoader::Instance()->shouldLoadNewSceneOnJoinRoom = false;
    if (Network::IsConnected()) {
        Network::Disconnect();
    }
    StartRoutine(WaitForDisconect());
}

void RichPresenceAndDestination::TryToCloseRoom() {
    if (const Ref<MatchSceneController> match = Scenes::Find<MatchSceneController>()) {
        Time::SetScale(1);
        match->IsWarmLaunch = true;
        match->TryToCloseRoom();
    }
}

Routine RichPresenceAndDestination::WaitForDisconect() {
    // The loading scene has to wait for the disconnect to finish, since its arrival starts the
    // next connection. Without a connection the condition holds from the start.
    co_await Until([] { return !Network::IsConnected(); });
    SceneLoader::Instance()->LoadLevel(EnumName(MapNames::OculusQuestLoadingScreen));
}

void RichPresenceAndDestination::TryToProceedWarmStart(const Scene& scene, LoadMode mode) {
    // The scenery of the match that is being left may finish loading first.
    if (isWarmStart && mode == LoadMode::Single && scene.Name() == EnumName(MapNames::OculusQuestLoadingScreen)) {
        // Both flags are put back before the launch is acted upon, because that may already join a
        // room.
        SceneLoader::Instance()->shouldLoadNewSceneOnJoinRoom = true;
        isWarmStart = false;
        LoadGameBasedOnDestination(warmLaunchDetails);
    }
}

// In the main menu the last launch is over. Forgetting its link lets the same one be launched
// again, and clearing the type keeps a room that fails to be created from the menu from ending in
// the group's room.
void RichPresenceAndDestination::TryRemoveCachedDeeplinkMessage(const Scene& scene) {
    if (scene.Name() == EnumName(MapNames::MainMenu)) {
        deeplinkMessageCached.clear();
        connectionType = ConnectionType::None;
    }
}

} // namespace Halvesk
