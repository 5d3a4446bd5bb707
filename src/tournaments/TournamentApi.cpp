/*
 * Answers HTTP requests about tournaments from the store, with the clock supplying the current
 * time. Serve registers the limits, hooks and routes. A request then passes its input checks, the
 * store calls and the writing of a body, after which the hooks fill in an empty error body, add
 * the date and log the request. Only the two routes that write to the store ask for the key. The
 * handlers keep a pointer to this object and run on several threads at once, so it must outlive
 * the serving, and they rely on the store's own lock.
 */
#include "tournaments/TournamentApi.h"

#include <fmt/core.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>

namespace Halvesk {
namespace {

using Json = nlohmann::ordered_json;

/// The regions the game connects to, by their code names.
constexpr std::array<std::string_view, 14> RegionNames{"asia", "au",  "cae", "cn", "eu", "in",  "jp",
                                                       "ru",   "rue", "sa",  "kr", "us", "usw", "none"};
/// The slots of the schedule, in the order they are sent.
constexpr std::array<const char*, 4> ScheduleSlots{"eu", "us", "asia", "all"};
/// The database of qualified players answers under one prefix per environment: production, staging, development.
constexpr std::array<const char*, 3> QualifiedPrefixes{"/prod", "/tournament-stage-qualified", "/dev"};
/// How the game's persistent ids begin.
constexpr std::array<std::string_view, 4> IdPrefixes{"Bot", "Oculus", "Emergency", "ErrorNoID"};

constexpr const char* PlainText = "text/plain; charset=utf-8";

// The match is exact and case-sensitive. "all" is not in the list, so a request that names it as
// its region is refused, although a tournament may carry it.
bool IsRegion(std::string_view name) {
    return std::find(RegionNames.begin(), RegionNames.end(), name) != RegionNames.end();
}

// The limit counts bytes, not letters: 128 pass, 129 do not. The check for empty matters where an
// id is cut out of a longer text, as ":eu" leaves nothing before its colon.
bool IsFineId(std::string_view id) {
    return !id.empty() && id.size() <= TournamentApi::MostIdBytes;
}

// The added newline means that the body is never empty, so the error handler in Serve leaves this
// text alone. Handlers can write "return Answer(...)" because both return void.
void Answer(httplib::Response& response, int status, const std::string& text) {
    response.status = status;
    response.set_content(text + "\n", PlainText);
}

// The last form is an IPv4 loopback address as an IPv6 socket reports it.
bool IsLoopback(const std::string& address) {
    return address.starts_with("127.") || address == "::1" || address.starts_with("::ffff:127.");
}

/// A request's target as a log can show it: printable, and not too long.
std::string Printable(std::string_view text) {
    constexpr std::size_t most = 300;
    std::string printable;
    for (const char letter : text.substr(0, most)) {
        // Control characters become '?', so a target cannot break a log line in two. Bytes from
        // 0x80 up do too, whether char is signed (they are negative) or not (they exceed 0x7f).
        printable += letter >= 0x20 && letter < 0x7f ? letter : '?';
    }
    if (text.size() > most) {
        printable += "...";
    }
    return printable;
}

const char* StatusText(int status) {
    switch (status) {
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 413: return "Payload Too Large";
    case 414: return "URI Too Long";
    case 431: return "Request Header Fields Too Large";
    // Reached only for statuses without a text of their own: 416 would read "Refused", 503
    // "Failed".
    default: return status < 500 ? "Refused" : "Failed";
    }
}

/// Bytes that are not UTF-8, which a player's id may hold, come out as replacement characters.
std::string AsText(const Json& json) {
    // The library's default is to throw on such bytes, and one odd id would then turn the whole
    // list into a 500. The -1 keeps the JSON on one line.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// A finalist as the leaderboard lists it. The host uploads no scores, so all that is known is the id.
Json Finalist(const std::string& id) {
    return Json{{"playerId", id},
                {"rank", 0},
                {"name", id},
                {"stage", 0},
                {"hits", 0},
                {"deaths", 0},
                {"isFinalist", true},
                {"isSemifinalist", false},
                {"semifinal", Json{{"roomId", ""}, {"semiFinalRankInRoom", 0}}},
                {"lastStageDeaths", 0},
                {"lastStageHits", 0}};
}

} // namespace

// The store, the key and the clock are held by reference and must outlive this object; the log
// function is its own.
TournamentApi::TournamentApi(TournamentStore& store, const ApiKey& key, ServiceClock& clock, Log log)
    : store(store), key(key), clock(clock), log(std::move(log)) {}

// Collects the position of every prefix, then cuts from each position to the next. "Oculus1Bot2"
// gives 7 for "Bot", 0 for "Oculus" and the extra 0; sorted and without duplicates that is 0 and
// 7, so the ids are "Oculus1" and "Bot2". An empty list gives no ids.
std::vector<std::string> TournamentApi::SplitPlayers(std::string_view players) {
    std::vector<std::size_t> starts;
    for (const std::string_view prefix : IdPrefixes) {
        for (std::size_t at = players.find(prefix); at != std::string_view::npos; at = players.find(prefix, at + 1)) {
            starts.push_back(at);
        }
    }
    // Keeps text that stands before the first prefix. If a prefix is at 0 already, this is a
    // duplicate, which would yield an empty id if it were not removed below.
    if (!players.empty()) {
        starts.push_back(0);
    }
    // The positions come grouped by prefix, not in text order, and std::unique drops only
    // neighbours that are equal.
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    std::vector<std::string> ids;
    for (std::size_t index = 0; index < starts.size(); ++index) {
        const std::size_t end = index + 1 < starts.size() ? starts[index + 1] : players.size();
        ids.emplace_back(players.substr(starts[index], end - starts[index]));
    }
    return ids;
}

void TournamentApi::Serve(httplib::Server& server) {
    // A longer body gets a 413 from the library before any route sees it.
    server.set_payload_max_length(MostBodyBytes);
    // Each client that keeps its connection open holds a thread until it goes quiet; a tournament has a few dozen.
    server.new_task_queue = [] { return new httplib::ThreadPool(Threads); };
    server.set_keep_alive_timeout(2);

    // Answers that say why a request was refused keep their text; the others get their status in words.
    server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        // The library calls this for statuses of 400 and above, so an empty body on a 200, such as
        // a tournament without a list, stays empty.
        if (response.body.empty()) {
            response.set_content(fmt::format("{} {}\n", response.status, StatusText(response.status)), PlainText);
        }
    });
    server.set_exception_handler(
        [this](const httplib::Request&, httplib::Response& response, std::exception_ptr error) {
            // An exception_ptr can only be inspected by throwing it again. The detail goes to the
            // log, and the client gets a fixed text.
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& exception) {
                log(std::string("Failed: ") + exception.what());
            } catch (...) {
                log("Failed");
            }
            Answer(response, 500, "the service failed");
        });
    // Runs after the error and exception handlers, so refusals and failures are dated as well.
    server.set_post_routing_handler([this](const httplib::Request&, httplib::Response& response) {
        response.set_header("Date", ServiceDates::HttpDate(clock.Now()));
    });
    // The target holds the path and the query; the key travels in a header, which is never logged.
    server.set_logger([this](const httplib::Request& request, const httplib::Response& response) {
        // A test sets its clock at every step; that would drown the log.
        if (request.path == "/test-clock" && response.status == 200) {
            return;
        }
        log(fmt::format("{} {} {} {}", request.remote_addr, request.method, Printable(request.target),
                        response.status));
    });

    // When this returns false it has written the 401 already, and the route must return at once.
    // The routes below copy it, since it is local to Serve and they are called after Serve has
    // returned.
    const auto isAllowed = [this](const httplib::Request& request, httplib::Response& response) {
        if (!request.has_header("x-api-key") || !key.Matches(request.get_header_value("x-api-key"))) {
            Answer(response, 401, "a missing or wrong x-api-key");
            return false;
        }
        return true;
    };

    // Any page serves as the web clock: all that matters is the "date" header.
    server.Get("/", [](const httplib::Request&, httplib::Response& response) {
        Answer(response, 200, "Quiverfall tournaments");
    });

    server.Get("/tournaments/coming", [this](const httplib::Request&, httplib::Response& response) {
        // Starts as an object so that an empty schedule reads "{}" and not "null". A slot without
        // an unfinished tournament is left out.
        Json slots = Json::object();
        for (const char* slot : ScheduleSlots) {
            if (const std::optional<ScheduledTournament> next = store.NextUnfinished(slot)) {
                slots[slot] = Json{{"id", next->id}, {"timestamp", next->starts}, {"region", next->region}};
            }
        }
        response.set_content(AsText(slots), "application/json");
    });

    server.Get(R"(/tournaments/region/([^/]+)/player/([^/]+))",
               [this](const httplib::Request& request, httplib::Response& response) {
                   const std::string region = request.matches[1];
                   if (!IsRegion(region) || !IsFineId(request.matches[2].str())) {
                       return Answer(response, 400, "an unknown region or a bad player id");
                   }
                   Json tournaments = Json::array();
                   for (const ScheduledTournament& tournament : store.FinishedWithQualified(region)) {
                       Json finalists = Json::array();
                       // The list can be dereferenced unchecked: FinishedWithQualified returns
                       // only tournaments that have one, and the store has no way to remove it
                       // between the two calls. SplitPlayers returns strings of its own, so the
                       // loop does not depend on the temporary list.
                       for (const std::string& id : SplitPlayers(store.LastQualified(tournament.id)->players)) {
                           finalists.push_back(Finalist(id));
                       }
                       tournaments.push_back(Json{{"id", tournament.id}, {"finalists", std::move(finalists)}});
                   }
                   response.set_content(AsText(tournaments), "application/json");
               });

    server.Put(R"(/tournaments/([^/]+)/finish)",
               [this, isAllowed](const httplib::Request& request, httplib::Response& response) {
                   if (!isAllowed(request, response)) {
                       return;
                   }
                   const std::string id = request.matches[1];
                   if (!IsFineId(id) || request.body != ".") {
                       return Answer(response, 400, "a bad tournament id, or a body other than \".\"");
                   }
                   // Repeating a finish also answers 200, so a client that lost the first answer
                   // can simply send it again.
                   switch (store.Finish(id, clock.Now())) {
                   case TournamentStore::Finishing::Finished:
                       return Answer(response, 200, "Tournament " + id + " finished");
                   case TournamentStore::Finishing::AlreadyFinished:
                       return Answer(response, 200, "Tournament " + id + " had finished already");
                   case TournamentStore::Finishing::Unknown: return Answer(response, 404, "no tournament " + id);
                   }
               });

    // All prefixes share one store: a list posted under one of them can be read under the others.
    for (const std::string prefix : QualifiedPrefixes) {
        server.Get(prefix + "/findtour", [this](const httplib::Request& request, httplib::Response& response) {
            const std::string region = request.get_param_value("region");
            if (!IsRegion(region)) {
                return Answer(response, 400, "an unknown region");
            }
            if (const std::optional<ScheduledTournament> running = store.UnderWay(region, clock.Now())) {
                // The bare id, without the newline that Answer would add.
                return response.set_content(running->id, PlainText);
            }
            Answer(response, 200, "no Tournaments under way in " + region);
        });

        server.Get(prefix + "/qualified", [this](const httplib::Request& request, httplib::Response& response) {
            // The id reads tournament id, colon, region.
            const std::string region = request.get_param_value("region");
            const std::string id = request.get_param_value("id");
            // The last colon counts, so the tournament's own id may hold colons: "cup:1:eu" is
            // tournament "cup:1" in "eu". The test for npos must come before the substr: npos + 1
            // wraps to 0, and a plain "eu" would pass as its own region.
            const std::size_t colon = id.rfind(':');
            if (!IsRegion(region) || colon == std::string::npos || id.substr(colon + 1) != region ||
                !IsFineId(id.substr(0, colon))) {
                return Answer(response, 400, "an unknown region, or an id other than tournament:region");
            }
            const std::optional<ScheduledTournament> tournament = store.Find(id.substr(0, colon));
            if (!tournament || (tournament->region != region && tournament->region != "all")) {
                return Answer(response, 404, "no tournament " + id);
            }
            const std::optional<QualifiedList> list = store.LastQualified(tournament->id);
            // A known tournament without a list answers 200 with an empty body; 404 is kept for a
            // tournament that does not exist in this region.
            response.set_content(list ? list->players : "", PlainText);
        });

        server.Post(
            prefix + "/addqualified", [this, isAllowed](const httplib::Request& request, httplib::Response& response) {
                if (!isAllowed(request, response)) {
                    return;
                }
                const std::string region = request.get_param_value("region");
                const std::string id = request.get_param_value("id");
                // The players come twice, as "rank" and as the body, and must agree. A missing
                // parameter reads as an empty string and would equal an empty body, hence
                // has_param. An empty "rank" with an empty body is accepted and saves a list of 0
                // players.
                if (!IsRegion(region) || !IsFineId(id) || !request.has_param("rank") ||
                    request.get_param_value("rank") != request.body) {
                    return Answer(response, 400, "an unknown region, a bad id, or players that differ from the body");
                }
                const std::optional<ScheduledTournament> tournament = store.Find(id);
                if (!tournament || (tournament->region != region && tournament->region != "all")) {
                    return Answer(response, 404, "no tournament " + id + " in " + region);
                }
                // The region saved is the request's, which differs from the tournament's when that
                // is "all". The Find above ensures that the row's foreign key has a tournament to
                // point to.
                store.AddQualified({id, region, request.body, clock.Now()});
                Answer(response, 200,
                       fmt::format("Saved {} qualified players of {}", SplitPlayers(request.body).size(), id));
            });
    }

    // Decided once, when Serve runs: with any other clock the route does not exist.
    if (clock.IsTestClock()) {
        // Tests set the time with the Unix seconds as the body, from this machine only.
        server.Put("/test-clock", [this](const httplib::Request& request, httplib::Response& response) {
            if (!IsLoopback(request.remote_addr)) {
                return Answer(response, 403, "the clock is set from this machine only");
            }
            std::int64_t seconds = 0;
            const char* end = request.body.data() + request.body.size();
            // Takes an optional minus and digits only. "12x" stops before the end and is refused,
            // as are a leading space or plus, a trailing newline and a number too large for 64
            // bits.
            const auto [stop, error] = std::from_chars(request.body.data(), end, seconds);
            if (request.body.empty() || error != std::errc() || stop != end || !clock.Set(seconds)) {
                return Answer(response, 400, "the body must be Unix seconds of the years 1 to 9999");
            }
            Answer(response, 200, ServiceDates::HttpDate(seconds));
        });
    }
}

} // namespace Halvesk
