/*
 * Sends scores to a real HTTP server on the local machine and checks the request, the events and
 * the log that follow. Poster builds the component with its name table and address, after which
 * the static Save finds it without being handed a reference. Replies arrive while frames are
 * stepped, so the tests wait on what the event handlers record. A missing address is the exception
 * and is reported within the call.
 */
#include "foundation/rooms/RoomPropertiesController.h"
#include "foundation/settings/SettingsUtility.h"
#include "progression/leaderboards/LeaderboardNameGetter.h"
#include "progression/leaderboards/REVozaLeaderboardsController.h"
#include "support/LoopbackHttpServer.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

namespace Halvesk {
namespace {

using testing::ElementsAre;

class VenueLeaderboardPostTest : public SceneTest {
protected:
    REVozaLeaderboardsController& Poster(const std::string& url) {
        // The name table links the current map in singleplayer mode to "Town-WithSpells", the map
        // name expected later in the posted body.
        SceneObject& object = NewObject("Venue");
        auto& names = object.Add<LeaderboardNameGetter>();
        names.leaderboardNameDatas = {
            {RoomPropertiesController::GetGameMap(), GameInfoCore::SingleplayerGameMode(), "Town-WithSpells"}};
        auto& poster = object.Add<REVozaLeaderboardsController>();
        poster.leaderboardNameGetter = names;
        poster.apiUrl = url;
        return poster;
    }

    // Filled by the handlers that the tests register, so a test that subscribes to nothing would
    // see no change here.
    std::vector<std::string> errors;
    int answers = 0;
};

TEST_F(VenueLeaderboardPostTest, PostsTheEntryInItsOrderInsideItemAndLogsItSavedOnlyOnSuccessWithoutTheCode) {
    REVozaLeaderboardsController::OnWWWError.Add(&NewObject(),
                                                 [this](const std::string& error) { errors.push_back(error); });
    REVozaLeaderboardsController::OnDataSaved.Add(&NewObject(), [this](const auto&) { ++answers; });
    int status = 200;
    // The handler holds status by reference, so changing the variable later turns the same server
    // from accepting posts to refusing them.
    const LoopbackHttpServer venue([&status](const HttpExchange&) {
        return HttpReply{.status = status, .body = R"({"bestScores": [], "scoreNegihborhood": []})"};
    });
    Poster(venue.Url("/board"));
    REVozaLeaderboardsController::Save(250, "Robin \"Hood\"", 5);
    ASSERT_TRUE(StepFramesUntil([&] { return answers == 1; }));
    const std::vector<HttpExchange> received = venue.Received();
    // ASSERT, because the lines below index the first request and must not run without one.
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].target, "/board");
    EXPECT_EQ(received[0].Header("Content-Type"), "application/json");
    // Doubled braces are the format library's way to write a single one. The comparison is exact,
    // so field order, indentation and the escaped quotes in the name all count, as does the
    // placeholder sent while no server code is set.
    EXPECT_EQ(received[0].body, fmt::format("{{\"Item\":{{\n    \"ParkCode\": \"LocalServerCodeNotSet\",\n"
                                            "    \"PlayerGuid\": \"{}\",\n    \"Score\": 250,\n"
                                            "    \"PlayerName\": \"Robin \\\"Hood\\\"\",\n"
                                            "    \"MapName\": \"Town-WithSpells\",\n    \"WaveNumber\": 5\n}}}}",
                                            REVozaLeaderboardsController::LocalPlayerGUID()));
    EXPECT_EQ(Logged("Data saved: "), 1);

    // The code goes to the venue, and never into the log; a failed post is no saved one.
    SettingsUtility::SetLocalServerCode("73519");
    status = 500;
    REVozaLeaderboardsController::Save(300, "Robin", 6);
    ASSERT_TRUE(StepFramesUntil([&] { return !errors.empty(); }));
    EXPECT_THAT(venue.Received().back().body, testing::HasSubstr("\"ParkCode\": \"73519\""));
    // The count covers the whole test, so 1 means that the first post was logged and the refused
    // one added nothing.
    EXPECT_EQ(Logged("Data saved: "), 1);
    EXPECT_EQ(Logged("73519"), 0);
    EXPECT_EQ(answers, 1);
}

TEST_F(VenueLeaderboardPostTest, WithoutAnAddressThePostFailsAtOnceThroughTheErrorEvent) {
    REVozaLeaderboardsController::OnWWWError.Add(&NewObject(),
                                                 [this](const std::string& error) { errors.push_back(error); });
    Poster("");
    REVozaLeaderboardsController::Save(250, "Robin", 5);
    // No frame is stepped after Save, so the error has to be raised before that call returns.
    EXPECT_THAT(errors, ElementsAre("no address is set for the venue's leaderboard"));
}

} // namespace
} // namespace Halvesk
