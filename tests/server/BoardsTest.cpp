/*
 * Sends score messages to a server held in memory and compares its answers, and the files it
 * leaves in a temporary folder, with what is expected. Answer treats each exchange as one request
 * and one reply and turns the reply into text lines, so that an expectation shows ranks, names and
 * scores together. Top and Around build the two ways of asking about the board Town. A board lives
 * in a file named after it, which the tests also prepare beforehand, read back or look for.
 */
#include "platform/storage/Files.h"
#include "support/MemoryServer.h"
#include "support/SceneTest.h"
#include "support/WireClient.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Halvesk {
namespace {

using testing::ElementsAre;
using Outcome = Wire::Scores::Outcome;

class BoardsTest : public testing::Test {
protected:
    /// The one answer to a request, as "rank. name score" lines, or the outcome's number.
    static std::vector<std::string> Answer(WireClient& client, Wire::Message request) {
        client.Send(std::move(request));
        std::vector<Wire::Scores> answers = client.Take<Wire::Scores>();
        EXPECT_EQ(answers.size(), 1U);
        std::vector<std::string> lines;
        // The conditional yields a copy of the rows, or none, and the loop keeps that temporary
        // alive. A missing answer thus fails the check above without being indexed.
        for (const Wire::ScoreRow& row : answers.empty() ? std::vector<Wire::ScoreRow>() : answers[0].rows) {
            lines.push_back(fmt::format("{}. {} {}", row.rank, row.userName, row.score));
        }
        // A refusal adds a line of its own, so an empty list from an answer means success without
        // rows.
        if (!answers.empty() && answers[0].outcome != Outcome::Fine) {
            lines.push_back(fmt::format("outcome {}", static_cast<int>(answers[0].outcome)));
        }
        return lines;
    }

    static Wire::GetScores Top(int count) { return {"Town", 0, count, Wire::ScoreRange::Top}; }
    static Wire::GetScores Around(std::uint64_t user, int count) {
        return {"Town", user, count, Wire::ScoreRange::AroundUser};
    }

    TemporaryFolder folder;
};

TEST_F(BoardsTest, KeepTheBetterScoreOfEachUserRankedBestFirstAndCutToTheCountAsked) {
    {
        // The inner block ends this client and server before the second server opens the folder,
        // so what that one knows comes from the files.
        MemoryServer server(4, folder.Path());
        WireClient game(server.Open(), "1.0", "eu");
        EXPECT_THAT(Answer(game, Around(1, 5)), ElementsAre("outcome 1")); // no entry yet
        EXPECT_THAT(Answer(game, Top(5)), testing::IsEmpty());
        // Tuck's 40 comes after his 50 and changes neither his score nor his name. Much rises from
        // 9 to 1LL << 40, which needs 64 bits, and his name is cut at the line break, which would
        // otherwise start a new row in the file.
        for (const auto& [user, name, score] :
             std::vector<std::tuple<int, std::string, std::int64_t>>{{1, "Robin", 90},
                                                                     {2, "Will", 70},
                                                                     {3, "Tuck", 50},
                                                                     {4, "Much", 9},
                                                                     {5, "Little John", 50},
                                                                     {3, "Tuck again", 40},
                                                                     {4, "Much\nforged line", 1LL << 40}}) {
            EXPECT_THAT(Answer(game, Wire::WriteScore{"Town", std::uint64_t(user), name, score}), testing::IsEmpty());
        }
        EXPECT_THAT(Answer(game, Top(3)), ElementsAre("1. Much 1099511627776", "2. Robin 90", "3. Will 70"));
    }
    // A new server on the same folder: the board lasts, and another version or region reads the same board.
    MemoryServer server(4, folder.Path());
    WireClient game(server.Open(), "2.0", "us");
    // Tuck and Little John both have 50, and the one who scored first stands higher. User 5 is
    // last, so the window of three covers ranks 3 to 5 instead of running past the end.
    EXPECT_THAT(Answer(game, Around(5, 3)), ElementsAre("3. Will 70", "4. Tuck 50", "5. Little John 50"));
    EXPECT_THAT(Answer(game, Around(1, 2)), ElementsAre("1. Much 1099511627776", "2. Robin 90"));
    EXPECT_THAT(Answer(game, Top(100)), testing::SizeIs(5));
}

TEST_F(BoardsTest, AFullBoardDropsItsLowestRowsAndTheNumberOfBoardsAndWhatIsAskedAreBounded) {
    std::string full;
    // Each line holds user, score and name. Scores fall by one from 100'000, so the rank of a new
    // score can be reckoned.
    for (std::size_t row = 0; row < Protocol::MaxBoardRows; ++row) {
        full += fmt::format("{} {} Archer {}\n", row + 1, 100'000 - row, row + 1);
    }
    ASSERT_TRUE(Files::Replace(folder.Path() / "Town.board", full));
    // Starting at 1 leaves one place for Town, which makes MaxBoards files in all.
    for (int board = 1; board < static_cast<int>(Protocol::MaxBoards); ++board) {
        ASSERT_TRUE(Files::Replace(folder.Path() / fmt::format("Board{}.board", board), ""));
    }
    MemoryServer server(4, folder.Path());
    WireClient game(server.Open(), "1.0", "eu");

    // A score too low for a full board is accepted without a complaint, yet leaves no entry.
    EXPECT_THAT(Answer(game, Wire::WriteScore{"Town", 99'999, "Low", 1}), testing::IsEmpty());
    EXPECT_THAT(Answer(game, Around(99'999, 1)), ElementsAre("outcome 1"));
    EXPECT_THAT(Answer(game, Wire::WriteScore{"Town", 99'999, "High", 95'000}), testing::IsEmpty());
    const std::string kept = Files::Read(folder.Path() / "Town.board").value_or("");
    EXPECT_EQ(std::ranges::count(kept, '\n'), Protocol::MaxBoardRows);
    EXPECT_THAT(kept, testing::Not(testing::HasSubstr("Archer 10000\n")));
    // Rows 0 to 5000 hold 100'000 down to 95'000, so 5001 rows come first. The equal score that
    // came later ranks below them, at 5002.
    EXPECT_THAT(Answer(game, Around(99'999, 1)), ElementsAre("5002. High 95000"));

    // The thousandth board is Town; a thousand and first is refused, and a board's name never leaves the folder.
    EXPECT_THAT(Answer(game, Wire::WriteScore{"../Other", 1, "A", 5}), ElementsAre("outcome 2"));
    // Board7 already exists, so writing to it adds no board and passes even at the limit.
    EXPECT_THAT(Answer(game, Wire::WriteScore{"Board7", 1, "A", 5}), testing::IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path() / "Other.board"));

    // These two get no answer at all, unlike a refusal, which comes back with an outcome.
    game.Send(Wire::GetScores{"Town", 0, Protocol::MaxScoresAsked + 1, Wire::ScoreRange::Top});
    game.Send(Wire::GetScores{"", 0, 1, Wire::ScoreRange::Top});
    EXPECT_THAT(game.Take<Wire::Scores>(), testing::IsEmpty());
    EXPECT_THAT(server.log, testing::Contains(testing::HasSubstr("Dropped a bad message")));
}

TEST_F(BoardsTest, AClientMustSayHelloBeforeItReadsOrWrites) {
    MemoryServer server(4, folder.Path());
    WireClient stranger(server.Open());
    stranger.Send(Wire::WriteScore{"Town", 1, "A", 5});
    stranger.Send(Top(1));
    EXPECT_THAT(stranger.Take<Wire::Scores>(), testing::IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Town.board"));
}

} // namespace
} // namespace Halvesk
