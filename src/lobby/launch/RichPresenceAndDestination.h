#pragma once

#include "foundation/scenes/ProcessService.h"
#include "platform/store/Store.h"

#include <optional>
#include <string>
#include <vector>

namespace Halvesk {

class MainMenuLoadingScreenInitializer;

/// Starts the store, runs the loading scene's steps, and announces how the game begins by what it was launched with.
/// It does that again when the store launches the running game, and keeps the player's presence up to date.
///
/// A deep link is "DirectLaunch:<map>" or "JoinToUser:<room>:<region>"; a group's is "<anything>:<map>".
class RichPresenceAndDestination : public Component, public ProcessService<RichPresenceAndDestination> {
public:
    enum class ConnectionType { None, JoinToUser, DirectLaunch, GroupLaunch };

    static inline Event<> OnLoadMenu;
    /// With the map's name.
    static inline Event<const std::string&> OnCreateGame;
    /// With the region and the room's name.
    static inline Event<const std::string&, const std::string&> OnJoinGame;
    /// With the map's name and the room's.
    static inline Event<const std::string&, const std::string&> OnCreateCustomGame;

    Ref<MainMenuLoadingScreenInitializer> mainMenuLoadingScreenInitializer;

private:
    void Awake() override;
    void Enabled() override;
    void Start() override { LoadPresence(); }

    void LoadPresence();
    void OnStoreStarted(const StoreAnswer<>& answer);
    static void OnLoggedInUser(const StoreAnswer<StoreUser>& user);

    void LoadGameBasedOnDestination(const std::optional<LaunchDetails>& warmDetails);
    static LaunchDetails SetupLaunchDetails(const std::optional<LaunchDetails>& warmDetails);
    void SetupConnectionDetails(const LaunchDetails& details);
    void ConnectBasedOnConnectionType();
    void TryToGroupLaunch(const std::string& mapName) { OnCreateCustomGame(mapName, groupServerName); }
    void JoinGroupRoomInstead();
    void DisableVoiceChat();
    void RestoreVoiceChat();

    static void TryToSetPresence();
    static void TryToSetPresenceOnSceneLoaded() { TryToSetPresence(); }

    void OnLaunch(const StoreAnswer<>& answer);
    static void TryToCloseRoom();
    Routine WaitForDisconect();
    void TryToProceedWarmStart(const Scene& scene, LoadMode mode);
    void TryRemoveCachedDeeplinkMessage(const Scene& scene);

    /// The link that was last acted upon.
    std::string deeplinkMessageCached;
    ConnectionType connectionType = ConnectionType::None;
    /// The parts of that link.
    std::vector<std::string> serverInfo;
    std::string groupServerName;

    bool isVoiceDisabled = false;
    bool photonVoiceCachedSetting = false;
    bool isWarmStart = false;
    LaunchDetails warmLaunchDetails;
};

} // namespace Halvesk
