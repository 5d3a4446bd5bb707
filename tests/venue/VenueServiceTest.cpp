/*
 * Runs the venue score service as a separate process, posts JSON entries to it over HTTP and
 * checks its ranked answers, its log and its refusals. A post both offers a result and fetches the
 * lists, so a score of 0 serves as a plain query. Scores are kept in a data file inside a
 * temporary folder, which lets a second process show what survived the first.
 */
#include "support/SceneTest.h"
#include "support/VenueServiceProcess.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace Halvesk {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class VenueServiceTest : public testing::Test {
protected:
    // The port is whatever follows the last colon, so "host:8123" gives 8123. A failed connection
    // yields a result that tests false, which callers must check before reading the status.
    static httplib::Result Post(const VenueServiceProcess& venue, const std::string& body) {
        const std::string address = venue.Address();
        const int port = std::stoi(address.substr(address.rfind(':') + 1));
        httplib::Client client("127.0.0.1", port);
        return client.Post("/", body, "application/json");
    }

    static Json Entry(const std::string& park, const std::string& guid, int score, const std::string& name,
                      const std::string& map = "ElvenTown-WithSpells", int wave = 3) {
        return {{"Item",
                 {{"ParkCode", park},
                  {"PlayerGuid", guid},
                  {"Score", score},
                  {"PlayerName", name},
                  {"MapName", map},
                  {"WaveNumber", wave}}}};
    }

    /// "place name score wave" of each entry of that list of the answer.
    static std::vector<std::string> Lines(const httplib::Result& answer, const char* list) {
        std::vector<std::string> lines;
        // A failed expectation does not stop the function, so the condition is tested again before
        // parsing. The empty list returned then cannot pass unnoticed where a test expects no
        // entries, because the failure is already recorded.
        EXPECT_TRUE(answer && answer->status == 200);
        if (answer && answer->status == 200) {
            const Json body = Json::parse(answer->body);
            for (const Json& entry : body.at(list)) {
                lines.push_back(fmt::format("{} {} {} {}", entry.at("placeInRank").get<int>(),
                                            entry.at("PlayerName").get<std::string>(), entry.at("Score").get<int>(),
                                            entry.at("WaveNumber").get<int>()));
            }
        }
        return lines;
    }

    TemporaryFolder folder;
    // Built from folder, so it must stay declared after it: members are initialised in order of
    // declaration.
    const std::filesystem::path dataFile = folder.Path() / "venue.db";
};

TEST_F(VenueServiceTest, KeepsEachPlayersBestOnEachBoardOfEachVenueAndAnswersTheBestAndThoseAround) {
    std::string log;
    {
        VenueServiceProcess venue(dataFile);
        // Player n scores n * 100, giving 100 to 1400, which leaves 1450 free to take first place
        // later.
        for (int player = 1; player <= 14; ++player) {
            Post(venue,
                 Entry("SHERWOOD", fmt::format("guid-{}", player), player * 100, fmt::format("Archer {}", player))
                     .dump());
        }
        // A worse result changes nothing, a better one replaces name, score and wave.
        Post(venue, Entry("SHERWOOD", "guid-14", 50, "Worse").dump());
        Post(venue, Entry("SHERWOOD", "guid-1", 1450, "Robin", "ElvenTown-WithSpells", 7).dump());
        // Other venues and other boards are apart.
        Post(venue, Entry("NOTTINGHAM", "guid-99", 5000, "Sheriff").dump());
        Post(venue, Entry("SHERWOOD", "guid-98", 6000, "Elsewhere", "Bay-WithSpells").dump());
        // A clean exit is required before the file is opened again; the lists below then come from
        // disk.
        ASSERT_EQ(venue.Stop(log), 0);
    }
    VenueServiceProcess venue(dataFile);
    // Nothing kept under this id: the 0-point post only fetches.
    const httplib::Result asked = Post(venue, Entry("SHERWOOD", "guid-3", 0, "Will").dump());
    EXPECT_THAT(Lines(asked, "bestScores"),
                ElementsAre("1 Robin 1450 7", "2 Archer 14 1400 3", "3 Archer 13 1300 3", "4 Archer 12 1200 3",
                            "5 Archer 11 1100 3", "6 Archer 10 1000 3", "7 Archer 9 900 3", "8 Archer 8 800 3",
                            "9 Archer 7 700 3", "10 Archer 6 600 3"));
    // With Robin first, Archer n stands at place 16 - n, so guid-3 is 13th of 14. The list still
    // holds ten entries, reaching up to place 5 because only one place lies below. The name "Will"
    // sent with 0 points does not replace "Archer 3".
    EXPECT_THAT(Lines(asked, "scoreNegihborhood"),
                ElementsAre("5 Archer 11 1100 3", "6 Archer 10 1000 3", "7 Archer 9 900 3", "8 Archer 8 800 3",
                            "9 Archer 7 700 3", "10 Archer 6 600 3", "11 Archer 5 500 3", "12 Archer 4 400 3",
                            "13 Archer 3 300 3", "14 Archer 2 200 3"));
    // A player with no kept result has no place, and the 0-point post does not create one.
    EXPECT_THAT(Lines(Post(venue, Entry("SHERWOOD", "nobody", 0, "Much").dump()), "scoreNegihborhood"),
                testing::IsEmpty());
    EXPECT_THAT(Lines(Post(venue, Entry("NOTTINGHAM", "x", 0, "Much").dump()), "bestScores"),
                ElementsAre("1 Sheriff 5000 3"));

    ASSERT_EQ(venue.Stop(log), 0);
    // The 1450 points were posted to the first process, so this counts on log still holding its
    // output after the second stop.
    EXPECT_THAT(log, HasSubstr("Kept 1450 points at wave 7 on ElvenTown-WithSpells"));
    // Venue codes must stay out of the log, though results, waves and maps may appear there.
    EXPECT_THAT(log, Not(HasSubstr("SHERWOOD")));
    EXPECT_THAT(log, Not(HasSubstr("NOTTINGHAM")));
}

TEST_F(VenueServiceTest, RefusesBodiesThatAreTooLargeOrNotAnEntryWithAnErrorStatus) {
    VenueServiceProcess venue(dataFile);
    Json noScore = Entry("SHERWOOD", "g", 1, "A");
    noScore["Item"].erase("Score");
    Json textScore = Entry("SHERWOOD", "g", 1, "A");
    textScore["Item"]["Score"] = "100";
    Json negative = Entry("SHERWOOD", "g", 1, "A");
    negative["Item"]["WaveNumber"] = -1;
    // The entries among these start out valid and have one thing spoiled, so a refusal can be put
    // down to that. The last is valid JSON padded with 70,000 spaces, so only its size is wrong.
    const std::vector<std::pair<std::string, std::string>> bodies{
        {"not JSON", "{\"Item\":"},
        {"no item", "{\"Entry\": {}}"},
        {"a list", "[1, 2]"},
        {"no score", noScore.dump()},
        {"a score in words", textScore.dump()},
        {"a wave below nought", negative.dump()},
        {"an empty code", Entry("", "g", 1, "A").dump()},
        {"a name too long", Entry("SHERWOOD", "g", 1, std::string(300, 'a')).dump()},
        {"over 64 KB", Entry("SHERWOOD", "g", 1, "A").dump() + std::string(70'000, ' ')},
    };
    for (const auto& [what, body] : bodies) {
        const httplib::Result answer = Post(venue, body);
        // Even an oversized body must get an answer; a dropped connection fails here.
        ASSERT_TRUE(answer) << what;
        // The status must blame the request: a 5xx would mean that the service itself had failed.
        EXPECT_GE(answer->status, 400) << what;
        EXPECT_LT(answer->status, 500) << what;
    }
    // Shows that the service still answers after the refusals and that none of those bodies left a
    // score on this board.
    EXPECT_THAT(Lines(Post(venue, Entry("SHERWOOD", "g", 0, "A").dump()), "bestScores"), testing::IsEmpty());
}

} // namespace
} // namespace Halvesk
