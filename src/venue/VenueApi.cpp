/*
 * Turns a posted JSON entry into a call on the boards and their ranking back into JSON. Serve
 * routes a POST on any path to Post, which checks the item, keeps a score above 0 and then reads
 * both lists, so the answer already reflects the new entry. A body that fails the checks is
 * answered with a status and an error text rather than an exception. What the boards throw passes
 * through Post and becomes a 500 in the handler.
 */
#include "venue/VenueApi.h"

#include <fmt/core.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>

namespace Halvesk {
namespace {

using Json = nlohmann::json;

VenueApi::Answer Refusal(int status, const std::string& why) {
    return {status, Json{{"error", why}}.dump()};
}

std::string IsoTime(std::int64_t seconds) {
    const std::time_t time = seconds;
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[32];
    // With a four-digit year this writes 20 characters, which fit into the 32 bytes with their
    // terminator.
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

Json Described(const VenueEntry& entry) {
    return {{"MapName", entry.mapName},
            {"Date", entry.date},
            {"PlayerName", entry.playerName},
            {"ParkCode", entry.parkCode},
            {"Score", entry.score},
            {"WaveNumber", entry.waveNumber},
            {"DateTime", IsoTime(entry.date)},
            {"PlayerGuid", entry.playerGuid},
            {"Ttl", 0},
            {"placeInRank", entry.placeInRank}};
}

/// A text member of at most MostTextBytes, not empty unless allowed.
const std::string* TextMember(const Json& item, const char* name) {
    const auto found = item.find(name);
    if (found == item.end() || !found->is_string()) {
        return nullptr;
    }
    const auto& text = found->get_ref<const std::string&>();
    // The limit counts bytes, not characters: 128 letters of two bytes each make 256 and are
    // refused. The pointer leads into the parsed request and is valid only as long as that lives.
    return text.size() <= VenueApi::MostTextBytes ? &text : nullptr;
}

const Json* NumberMember(const Json& item, const char* name) {
    const auto found = item.find(name);
    // Accepts 0 to 2147483647. A number written as 25.0 is a float to the parser and is refused,
    // and an unsigned value too large for 64 signed bits turns negative in the conversion, so the
    // lower bound catches it.
    return found != item.end() && found->is_number_integer() && found->get<std::int64_t>() >= 0 &&
                   found->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max()
               ? &*found
               : nullptr;
}

} // namespace

VenueApi::Answer VenueApi::Post(const std::string& body, std::int64_t now) {
    if (body.size() > MostBodyBytes) {
        return Refusal(413, "the body is too large");
    }
    // With exceptions turned off, malformed text gives a discarded value, which is no object and
    // so gets the same 400 as a body without an item.
    const Json request = Json::parse(body, nullptr, false);
    const Json* item = request.is_object() && request.contains("Item") ? &request["Item"] : nullptr;
    if (!item || !item->is_object()) {
        return Refusal(400, "the body is no object with an \"Item\"");
    }
    const std::string* park = TextMember(*item, "ParkCode");
    const std::string* guid = TextMember(*item, "PlayerGuid");
    const std::string* name = TextMember(*item, "PlayerName");
    const std::string* map = TextMember(*item, "MapName");
    const Json* score = NumberMember(*item, "Score");
    const Json* wave = NumberMember(*item, "WaveNumber");
    // The player's name alone may be empty; the other three texts form the key of the stored row.
    if (!park || !guid || !name || !map || !score || !wave || park->empty() || guid->empty() || map->empty()) {
        return Refusal(400, "the item lacks a member, or one is of another type or too long");
    }
    VenueEntry entry{*park, *map, *guid, *name, score->get<std::int64_t>(), wave->get<std::int64_t>(), now};
    if (entry.score > 0) {
        const bool isBetter = boards.Keep(entry);
        // Never the venue's code: the log may be read by more people than the venue's staff.
        log(fmt::format("{} {} points at wave {} on {}", isBetter ? "Kept" : "Not better:", entry.score,
                        entry.waveNumber, entry.mapName));
    }
    Json best = Json::array();
    for (const VenueEntry& kept : boards.Best(*park, *map)) {
        best.push_back(Described(kept));
    }
    Json around = Json::array();
    for (const VenueEntry& kept : boards.Around(*park, *map, *guid)) {
        around.push_back(Described(kept));
    }
    return {200, Json{{"bestScores", best}, {"scoreNegihborhood", around}}.dump()};
}

void VenueApi::Serve(httplib::Server& server) {
    server.set_payload_max_length(MostBodyBytes);
    server.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
        const auto now =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        Answer answer;
        try {
            answer = Post(request.body, now);
        } catch (const std::exception& error) {
            log(std::string("The database failed: ") + error.what());
            answer = Refusal(500, "the database failed");
        }
        response.status = answer.status;
        response.set_content(answer.body, "application/json");
    });
    server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        // The library also calls this for a refusal that Post has already worded, so only an empty
        // body is filled in, as for a request that no route takes.
        if (response.body.empty()) {
            response.set_content(Json{{"error", fmt::format("status {}", response.status)}}.dump(), "application/json");
        }
    });
}

} // namespace Halvesk
