/*
 * Tells the store where the player is, so that others can join, or clears that. Update gathers the
 * scene, game mode, region and room, and either clears the presence or sets it. Both requests
 * answer through ThenReadUser, which reads the user back just to log the outcome. Nothing is kept
 * between calls, so Update has to be called again when the map or the number of players changes.
 */
#include "lobby/launch/RichPresence.h"

#include "foundation/game/GameInfoCore.h"
#include "foundation/maps/MapNames.h"
#include "platform/network/Network.h"
#include "platform/scene/Scenes.h"
#include "platform/store/Store.h"
#include "platform/system/Log.h"
#include "platform/system/Time.h"

#include <algorithm>

namespace Halvesk {
namespace {

struct Destination {
    MapNames map;
    const char* name;
};

// The names go to the store exactly as spelled here, mixed styles included.
constexpr Destination destinations[] = {
    {MapNames::MainMenu, "main_menu"},
    {MapNames::ElvenTown, "elven_town"},
    {MapNames::HumanCastle, "human_castle"},
    {MapNames::HumanVillage, "human_village"},
    {MapNames::AncientTemple, "ancient_temple"},
    {MapNames::DeathMatchMap, "deathmatch"},
    {MapNames::WinterMountains, "winter_mountains"},
    {MapNames::TheLastStronghold, "the_last_stronghold"},
    {MapNames::Bay, "bay"},
    {MapNames::WinterDeathMatch, "WinterDeathMatchMap"},
    {MapNames::EscortThePayload_HV_LS, "EscortThePayload_HV_LS"},
    {MapNames::DwarfMine, "DwarfMine"},
    {MapNames::DwarfMineDeathMatch, "DwarfMineDeathMatch"},
    {MapNames::Town, "town"},
    {MapNames::Castle, "castle"},
    {MapNames::DarkVillage, "darkVillage"},
};

struct RoomInfoDetails {
    MapNames map = MapNames::MainMenu;
    std::string Region;
    std::string RoomCode;
    bool isMultiplayer = false;
};

bool ShouldClearPresence(const RoomInfoDetails& details) {
    const Ref<NetworkRoom> room = Network::CurrentRoom();
    // Relies on the order of MapNames: each value up to OculusQuestLoadingScreen clears the
    // presence. A room of 8 with 8 players does so too, with 7 it does not. The test for a room
    // has to come before its counts are read.
    return details.map <= MapNames::OculusQuestLoadingScreen || !details.isMultiplayer || !room ||
           room->PlayerCount() >= room->MaxPlayers();
}

void LogPresenceOf(const StoreAnswer<StoreUser>& user) {
    if (user.IsError()) {
        Log::Info("Success! But rich presence is unknown!");
    } else {
        Log::Info("Rich Presence set to:\n{}\n{}\n{}", user.value.presenceText, user.value.presence.deepLink,
                  user.value.presence.destination);
    }
}

void LogClearedPresenceOf(const StoreAnswer<StoreUser>& user) {
    if (user.IsError()) {
        Log::Info("error {}", user.error);
    } else {
        Log::Info("PRESENCE CLEARED");
    }
}

/// A callback that logs a failure, and after a success reads the user back.
StoreCallback<> ThenReadUser(StoreCallback<StoreUser> report) {
    return [report = std::move(report)](const StoreAnswer<>& answer) {
        if (answer.IsError()) {
            Log::Info("error {}", answer.error);
        } else {
            Store::Current().GetUser(RichPresence::LoggedInUserID, report);
        }
    };
}

void SetupRichPresence(const RoomInfoDetails& details) {
    const Destination* destination = std::ranges::find(destinations, details.map, &Destination::map);
    if (destination == std::end(destinations)) {
        // A map without a destination leaves the store's presence as it was.
        return;
    }
    // Room "Abc" in region eu gives the link JoinToUser:Abc:eu. isJoinable is true whenever Update
    // leads here, since it clears the presence in other game modes.
    Store::Current().SetPresence(
        {.destination = destination->name,
         .deepLink = "JoinToUser:" + details.RoomCode + ":" + details.Region,
         .isJoinable = details.isMultiplayer,
         .startTime = std::chrono::floor<std::chrono::seconds>(Time::UtcNow().time_since_epoch()).count()},
        ThenReadUser(LogPresenceOf));
}

} // namespace

void RichPresence::Update() {
    // A scene whose name is not in MapNames counts as MainMenu.
    RoomInfoDetails details{.map = ParseEnum<MapNames>(Scenes::Active().Name()).value_or(MapNames::MainMenu),
                            .isMultiplayer = GameInfoCore::GameMode() == GameInfoCore::GameModeType::Multiplayer};
    if (ShouldClearPresence(details)) {
        ClearPresence();
        return;
    }
    details.Region = Network::Settings().fixedRegion;
    // There is a room here, because ShouldClearPresence answers true without one.
    details.RoomCode = Network::CurrentRoom()->Name();
    SetupRichPresence(details);
}

void RichPresence::ClearPresence() {
    Store::Current().ClearPresence(ThenReadUser(LogClearedPresenceOf));
}

} // namespace Halvesk
