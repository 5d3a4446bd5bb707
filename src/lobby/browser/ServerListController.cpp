/*
 * Merges the network's room updates into one sorted list and draws a page of it as rows. The list
 * is static, so every browser shares it, while the page number and the rows belong to each
 * browser. An update changes the list; the rows are redrawn only through ListComplete, which a
 * refresh, a page turn or the first list leads to. Rows can therefore lag behind the list, and a
 * join looks the room up again by name.
 */
#include "lobby/browser/ServerListController.h"

#include "foundation/game/GameInfoCore.h"
#include "foundation/maps/Maps.h"
#include "foundation/rooms/MultiplayerRoomJoiner.h"
#include "foundation/rooms/PasswordedRoomAuthenticator.h"
#include "foundation/rooms/RoomInfoExtensions.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "lobby/browser/ListedRooms.h"
#include "lobby/browser/ServerListElement.h"
#include "lobby/regions/ConnectToRegion.h"
#include "platform/network/Network.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scenes.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Markup.h"
#include "platform/widgets/Text.h"
#include "ui/localization/LocalizedStringsCore.h"

#include <algorithm>

namespace Halvesk {
namespace {

/// The tint of a join button that is shown but cannot be pressed.
constexpr Color UnavailableButton = Color::Hex(0x8C8478);

// Only a LowQuality headset is restricted: it lists just the rooms that carry the quest1Compatible
// mark.
bool SuitsThisHeadset(const RoomInfo& room) {
    return GameInfoCore::HeadsetQualityType != HeadsetQualityType::LowQuality ||
           RoomPropertiesController::GetCustomProperty(room, RoomKeys::quest1Compatible, false);
}

// The pointer leads into the shared list, so the next room update or ClearRoomList can invalidate
// it; copy what has to last longer.
const RoomInfo* FindListedRoom(const std::string& name) {
    if (const auto& rooms = ServerListController::RoomList()) {
        const auto room = std::ranges::find(*rooms, name, &RoomInfo::name);
        return room == rooms->end() ? nullptr : &*room;
    }
    return nullptr;
}

bool CanBeJoined(const RoomInfo* room) {
    return room && room->isOpen && ListedRooms::HasFreePlace(*room);
}

int PageCount(const std::vector<RoomInfo>& rooms) {
    // Rounds up: 6 rooms give 5 / 6 + 1 = 1 page and 7 give 6 / 6 + 1 = 2. An empty list still has
    // one page, as -1 / 6 is cut to 0.
    return (static_cast<int>(rooms.size()) - 1) / ServerListController::RoomsPerPage + 1;
}

void WriteAll(std::initializer_list<Ref<Text>> labels, const std::string& text) {
    for (const Ref<Text>& label : labels) {
        if (label) {
            label->text = text;
        }
    }
}

} // namespace

int ServerListController::RoomsComparison(const RoomInfo& a, const RoomInfo& b) {
    // If a is full and b has a place, this is 1 - 0 = 1, so b comes first; only at 0 does the
    // password decide.
    const int byFreePlace = int{ListedRooms::HasFreePlace(b)} - int{ListedRooms::HasFreePlace(a)};
    return byFreePlace != 0 ? byFreePlace : SortDependentOnPasswordProtection(a, b);
}

int ServerListController::SortDependentOnPasswordProtection(const RoomInfo& a, const RoomInfo& b) {
    return int{RoomInfoExtensions::IsPasswordProtected(a)} - int{RoomInfoExtensions::IsPasswordProtected(b)};
}

void ServerListController::ListServers(CloudRegionCode code) {
    ChangeRegion(code);
    RefreshList();
}

void ServerListController::RefreshList() {
    if (!Network::IsConnected() || !IsEnabled()) {
        return;
    }
    // Reset even while the object is inactive, when nothing is drawn.
    currentPage = 1;
    if (!Object().IsActive()) {
        return;
    }
    if (roomList) {
        ListComplete(1);
    } else {
        ShowStatus(LocalizedStringsCore::lbRefreshingListOfServers);
    }
}

void ServerListController::ListComplete(int page) {
    RemoveRows();
    refreshing->SetActive(false);
    // The list may have shrunk since the last draw. Turning back from page 5 to 4 with 7 rooms
    // left draws page 2.
    currentPage = roomList ? std::min(page, PageCount(*roomList)) : page;
    pageNumber->text = ToText(currentPage);
    if (!roomList) {
        return;
    }
    totalPages->text = ToText(PageCount(*roomList));
    const int end = std::min(currentPage * RoomsPerPage, static_cast<int>(roomList->size()));
    // Page 2 of 8 rooms runs from index 6 to below min(12, 8), which makes two rows.
    for (int index = (currentPage - 1) * RoomsPerPage; index < end; ++index) {
        AddServer(index);
    }
    if (roomList->empty()) {
        ShowStatus(LocalizedStringsCore::lbNoGamesFound);
    }
}

void ServerListController::NextPage() {
    if (roomList && currentPage < PageCount(*roomList)) {
        ListComplete(currentPage + 1);
    }
}

void ServerListController::PreviousPage() {
    if (currentPage > 1) {
        ListComplete(currentPage - 1);
    }
}

bool ServerListController::IsRoomStillActive(const ServerListElement& row) const {
    return CanBeJoined(FindListedRoom(row.roomName));
}

bool ServerListController::IsRoomStillActive(const RoomInfo& room) const {
    return CanBeJoined(FindListedRoom(room.name));
}

const RoomInfo* ServerListController::FindRoomInfo(const ServerListElement& row) const {
    const RoomInfo* room = FindListedRoom(row.roomName);
    if (!room) {
        Log::Error("Error: Requested room could not be found on the room list.");
    }
    return room;
}

bool ServerListController::BeginJoiningGame(ServerListElement& row) {
    GameInfoCore::SetGameMode(GameInfoCore::GameModeType::Multiplayer);
    joinedGame = row;
    if (const RoomInfo* room = FindRoomInfo(row)) {
        // A copy, since the list can change while the player types the password.
        requestedRoom = *room;
    }
    const bool isPasswordProtected = RoomInfoExtensions::IsPasswordProtected(requestedRoom);
    if (isPasswordProtected) {
        passwordedRoomAuthenticator->Initialize(requestedRoom, joinedGame, this);
    } else {
        multiplayerRoomJoiner->JoinRoom(row);
    }
    return isPasswordProtected;
}

void ServerListController::Awake() {
    // Not tied to being enabled, so that the list keeps up with the lobby while the browser is
    // disabled.
    Network::OnRoomListUpdate.Add(this, &ServerListController::OnRoomListUpdate);
}

void ServerListController::Enabled() {
    RemoveRows();
    Network::SetOffline(false);
    if (!Network::IsConnected()) {
        // The old list belongs to the lost connection. Emptying it makes the next update count as
        // the first, which draws the page.
        ClearRoomList();
        Network::ConnectToRegion(ToText(RegionCode));
    } else if (Scenes::Active().Name() == ToText(MapNames::MainMenu)) {
        RefreshList();
    }
    WriteTitles();
}

// An update holds changes, not the whole lobby: rooms that it does not name stay. With A and B
// listed, an update with B removed and a new C with 2 players leaves A and C.
void ServerListController::OnRoomListUpdate(const std::vector<RoomInfo>& rooms) {
    // Has to be read before emplace fills roomList.
    const bool isFirstList = !roomList;
    std::vector<RoomInfo>& list = isFirstList ? roomList.emplace() : *roomList;
    for (const RoomInfo& room : rooms) {
        // A room without players is treated like a removed one.
        const bool exists = !room.isRemoved && room.playerCount > 0;
        const auto cached = std::ranges::find(list, room.name, &RoomInfo::name);
        if (cached == list.end()) {
            if (exists && SuitsThisHeadset(room)) {
                list.push_back(room);
            }
        } else if (exists) {
            *cached = room;
        } else {
            list.erase(cached);
        }
    }
    // Stable, so rooms that compare as equal keep their order and a new one goes behind its
    // equals.
    std::ranges::stable_sort(list, [](const RoomInfo& a, const RoomInfo& b) { return RoomsComparison(a, b) < 0; });
    if (isFirstList) {
        RefreshList();
    }
}

void ServerListController::WriteTitles() {
    WriteAll({LobbyText, LobbyTextShadow, LobbyTextOutline}, LocalizedStringsCore::lbLobby);
    WriteAll({regionNameText, regionNameShadowText}, RegionDisplayName(RegionCode));
}

void ServerListController::ShowStatus(const std::string& status) {
    // The text is written before the line is shown, so the search has to include inactive objects.
    refreshing->GetInChildren<Text>(Inactive::Include)->text = status;
    refreshing->SetActive(true);
}

void ServerListController::RemoveRows() {
    // serversOnPage is emptied first, so it holds no reference to a destroyed row.
    for (const Ref<SceneObject>& row : std::exchange(serversOnPage, {})) {
        row->SetActive(false);
        row->Destroy();
    }
}

void ServerListController::AddServer(int index) {
    const RoomInfo& room = (*roomList)[index];
    SceneObject& object = serverListElementPrefab.Instantiate(Object());
    // Index 8 is slot 2 of its page; with an offset of 40 it goes 80 below the first row.
    const auto slot = static_cast<float>(index % RoomsPerPage);
    object.SetLocalPosition(serverListElementPrefab.Prototype().LocalPosition() + Axis::Down * (elementOffset * slot));
    serversOnPage.emplace_back(object);

    ServerListElement& row = *object.Get<ServerListElement>();
    row.index = index;
    row.roomName = room.name;
    row.background->color = index % 2 == 0 ? row.oddColor : row.evenColor;
    WriteAll({row.Join, row.JoinOverlay}, LocalizedStringsCore::btJoin);
    row.serverName->text = EscapeMarkup(room.name);
    row.state->text = RoomPropertiesController::GetRoomDescription(room);
    row.currentPlayers->text = ToText(room.playerCount);
    row.maxPlayers->text = ToText(int{room.maxPlayers});
    row.padlock->SetActive(RoomInfoExtensions::IsPasswordProtected(room));
    const bool isLocked = RoomPropertiesController::GetIsFastShootingLocked(room);
    row.ShootingSpeedImage->sprite = isLocked ? fastShootingLockedSprite : fastShootingSprite;
    const bool isDeathmatch = RoomPropertiesController::GetGameType(room) == GameType::Deathmatch;
    row.gameType->text = isDeathmatch ? LocalizedStringsCore::lbPvP : LocalizedStringsCore::lbCoOp;
    row.MapInfo = ListedRooms::MapOf(room, *maps);
    row.mapImage->SetEnabled(row.MapInfo != nullptr);
    if (row.MapInfo) {
        row.mapImage->sprite = row.MapInfo->SelectedSprite;
    }
    ShowJoinButton(row, room);
}

// Needs MapInfo to be written already. Nothing here turns a button back on, which suffices because
// each page gets new rows.
void ServerListController::ShowJoinButton(ServerListElement& row, const RoomInfo& room) {
    if (!row.MapInfo || !ListedRooms::HasFreePlace(room)) {
        row.joinButtonCollider->SetEnabled(false);
        row.joinButtonCollider->Object().Parent()->SetActive(false);
    } else if (ListedRooms::IsEnding(room)) {
        row.joinButtonCollider->SetEnabled(false);
        row.joinButtonImage->color = UnavailableButton;
    }
}

} // namespace Halvesk
