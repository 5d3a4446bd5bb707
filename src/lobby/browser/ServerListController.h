#pragma once

#include "foundation/game/CloudRegionCode.h"
#include "platform/network/protocol/RoomInfo.h"
#include "platform/rendering/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/system/GameState.h"

namespace Halvesk {

class MultiplayerRoomJoiner;
class PasswordedRoomAuthenticator;
class ServerListElement;
class Text;
struct Maps;

/// The room browser: it keeps the lobby's list sorted, shows it a page at a time, and begins joining a row's room. The
/// page on show changes only on a refresh or a page turn, so no row moves under the player's pointer.
class ServerListController : public Component {
public:
    static constexpr int RoomsPerPage = 6;

    /// Whose lobby is listed.
    static inline CloudRegionCode RegionCode = CloudRegionCode::eu;

    // Set by the scene. The outline and the shadows may be absent.
    Ref<Text> pageNumber;
    Ref<Text> totalPages;
    Ref<Text> LobbyText;
    Ref<Text> LobbyTextOutline;
    Ref<Text> LobbyTextShadow;
    Ref<Text> regionNameText;
    Ref<Text> regionNameShadowText;
    /// Its root lies where the first row goes.
    Template serverListElementPrefab;
    /// The status line, with a text below it.
    Ref<SceneObject> refreshing;
    float elementOffset = 40;
    const Maps* maps = nullptr;
    Ref<PasswordedRoomAuthenticator> passwordedRoomAuthenticator;
    Ref<MultiplayerRoomJoiner> multiplayerRoomJoiner;
    Sprite fastShootingSprite;
    Sprite fastShootingLockedSprite;

    /// Nothing until the region's first list has arrived.
    static const std::optional<std::vector<RoomInfo>>& RoomList() { return roomList; }
    static void ClearRoomList() { roomList.reset(); }
    static void ChangeRegion(CloudRegionCode code) { RegionCode = code; }

    /// Rooms with a free place first, then those without a password. Negative if `a` comes first.
    static int RoomsComparison(const RoomInfo& a, const RoomInfo& b);
    static int SortDependentOnPasswordProtection(const RoomInfo& a, const RoomInfo& b);

    void RefreshLobby() { ListServers(RegionCode); }
    void ListServers(CloudRegionCode code);
    void RefreshList();
    /// Pages count from 1. One beyond the end draws the last.
    void ListComplete(int page);
    void NextPage();
    void PreviousPage();

    /// Whether the room is still listed, open and not full.
    bool IsRoomStillActive(const ServerListElement& row) const;
    bool IsRoomStillActive(const RoomInfo& room) const;
    const RoomInfo* FindRoomInfo(const ServerListElement& row) const;
    /// Returns whether the room asks for a password, in which case the password window takes over.
    bool BeginJoiningGame(ServerListElement& row);

private:
    void Awake() override;
    void Enabled() override;
    void Disabled() override { refreshing->SetActive(false); }

    void OnRoomListUpdate(const std::vector<RoomInfo>& rooms);
    void WriteTitles();
    void ShowStatus(const std::string& status);
    void RemoveRows();
    void AddServer(int index);
    void ShowJoinButton(ServerListElement& row, const RoomInfo& room);

    static inline std::optional<std::vector<RoomInfo>> roomList;
    static inline const auto kept = GameState::Initial(RegionCode, roomList);

    int currentPage = 1;
    std::vector<Ref<SceneObject>> serversOnPage;
    RoomInfo requestedRoom;
    Ref<ServerListElement> joinedGame;
};

} // namespace Halvesk
