/*
 * Reads the tournament service's JSON into records and writes records back as JSON text. Reading
 * nests: the list reads each tournament, which reads each finalist, and they all fill plain fields
 * through the Read overloads. Writing uses format templates instead of a JSON library, so every
 * text has to pass through Quoted to keep the result valid.
 */
#include "pvp/tournament/web/AWSTournamentLeaderboardDTOs.h"

#include "platform/storage/Data.h"

#include <fmt/core.h>

namespace Halvesk {
namespace {

// The type of `into` picks the overload and with it the accessor, so changing a field's type in a
// record also changes which JSON type is expected for its key.
void Read(const Data& data, const char* key, std::string& into) {
    if (data.Has(key)) {
        into = data[key].String();
    }
}

void Read(const Data& data, const char* key, std::int32_t& into) {
    if (data.Has(key)) {
        into = data[key].Int();
    }
}

void Read(const Data& data, const char* key, bool& into) {
    if (data.Has(key)) {
        into = data[key].Bool();
    }
}

// Gives a JSON string literal with its quotes: the three characters a"b become "a\"b". Bytes from
// 0x20 up, other than the quote and backslash, are copied unchanged, so UTF-8 text stays as it is.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': quoted += "\\\""; break;
        case '\\': quoted += "\\\\"; break;
        case '\n': quoted += "\\n"; break;
        case '\r': quoted += "\\r"; break;
        case '\t': quoted += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                quoted += fmt::format("\\u{:04x}", static_cast<unsigned char>(c));
            } else {
                quoted += c;
            }
        }
    }
    return quoted + "\"";
}

const char* Flag(bool value) {
    return value ? "true" : "false";
}

/// Indented by four spaces a level, as the upload is logged.
std::string EntryJson(const AWSTournamentLeaderboardEntryDTO& entry, const std::string& indent) {
    // `in` is argument 0 of the template and starts each field's line; `indent` is argument 13 and
    // places the closing brace. With an indent of eight spaces, fields stand at twelve and those
    // of "semifinal" at sixteen. Arguments are numbered by position, so one inserted in the middle
    // shifts all the numbers after it.
    const std::string in = indent + "    ";
    return fmt::format(
        "{{\n{0}\"playerId\": {1},\n{0}\"rank\": {2},\n{0}\"name\": {3},\n{0}\"stage\": {4},\n{0}\"hits\": {5},\n"
        "{0}\"deaths\": {6},\n{0}\"isFinalist\": {7},\n{0}\"isSemifinalist\": {8},\n{0}\"semifinal\": {{\n"
        "{0}    \"roomId\": {9},\n{0}    \"semiFinalRankInRoom\": {10}\n{0}}},\n{0}\"lastStageDeaths\": {11},\n"
        "{0}\"lastStageHits\": {12}\n{13}}}",
        in, Quoted(entry.playerId), entry.rank, Quoted(entry.name), entry.stage, entry.hits, entry.deaths,
        Flag(entry.isFinalist), Flag(entry.isSemifinalist), Quoted(entry.semifinal.roomId),
        entry.semifinal.semiFinalRankInRoom, entry.lastStageDeaths, entry.lastStageHits, indent);
}

} // namespace

AWSTournamentLeaderboardEntryDTO AWSTournamentLeaderboardEntryDTO::FromData(const Data& data) {
    AWSTournamentLeaderboardEntryDTO entry;
    data.Fields(); // an object, or a FatalError
    Read(data, "playerId", entry.playerId);
    Read(data, "rank", entry.rank);
    Read(data, "name", entry.name);
    Read(data, "stage", entry.stage);
    Read(data, "hits", entry.hits);
    Read(data, "deaths", entry.deaths);
    Read(data, "isFinalist", entry.isFinalist);
    Read(data, "isSemifinalist", entry.isSemifinalist);
    // The group is optional, but when present it must be an object: Fields() is called for that
    // check alone and its result is dropped.
    if (data.Has("semifinal")) {
        const Data semifinal = data["semifinal"];
        semifinal.Fields();
        Read(semifinal, "roomId", entry.semifinal.roomId);
        Read(semifinal, "semiFinalRankInRoom", entry.semifinal.semiFinalRankInRoom);
    }
    Read(data, "lastStageDeaths", entry.lastStageDeaths);
    Read(data, "lastStageHits", entry.lastStageHits);
    return entry;
}

AWSLastTournamentLeaderboardEntriesDTO AWSLastTournamentLeaderboardEntriesDTO::FromData(const Data& data) {
    AWSLastTournamentLeaderboardEntriesDTO tournament;
    data.Fields();
    Read(data, "id", tournament.id);
    // A tournament without this key is still returned, with an empty list, and so still takes part
    // in the choice by id.
    if (data.Has("finalists")) {
        for (const Data& finalist : data["finalists"].Items()) {
            tournament.finalists.push_back(AWSTournamentLeaderboardEntryDTO::FromData(finalist));
        }
    }
    return tournament;
}

// Reads the wrapped form, an object with a "tournaments" key, whereas GetPlayersFromJson walks a
// bare array itself.
AWSLastTournamentsLeaderboardEntriesDTO AWSLastTournamentsLeaderboardEntriesDTO::FromData(const Data& data) {
    AWSLastTournamentsLeaderboardEntriesDTO all;
    data.Fields();
    if (data.Has("tournaments")) {
        for (const Data& tournament : data["tournaments"].Items()) {
            all.tournaments.push_back(AWSLastTournamentLeaderboardEntriesDTO::FromData(tournament));
        }
    }
    return all;
}

std::string AWSTournamentLeaderboardEntriesDTO::ToJson() const {
    std::string list;
    for (const AWSTournamentLeaderboardEntryDTO& entry : entries) {
        // An empty `list` marks the first entry, which gets no comma before it; each later one
        // does, so none trails at the end.
        list += fmt::format("{}\n        {}", list.empty() ? "" : ",", EntryJson(entry, "        "));
    }
    // Without entries the brackets close at once, as `[]`; otherwise the closing one goes on its
    // own line, level with the keys. Doubled braces in the template stand for single ones.
    return fmt::format("{{\n    \"date\": {},\n    \"region\": {},\n    \"entries\": [{}{}]\n}}", Quoted(date),
                       Quoted(region), list, entries.empty() ? "" : "\n    ");
}

std::string AWSTournamentLeaderboardGetDTO::ToJson() const {
    return fmt::format("{{\n    \"ParkCode\": {},\n    \"MapName\": {}\n}}", Quoted(ParkCode), Quoted(MapName));
}

} // namespace Halvesk
