/*
 * Runs the local store against an in-process room server, checking its score boards, its failures
 * and the timing of its answers. A test opens a store through the fixture, makes calls with
 * callbacks, and steps frames to let the answers arrive. Boards live in the server's folder, while
 * the user id and launch request are files in the store's own. Store and server can be replaced
 * separately, which is how a restart is played out.
 */
#include "backends/local_store/LocalStore.h"
#include "platform/storage/Files.h"
#include "support/MemoryServer.h"
#include "support/SceneTest.h"

#include <fmt/core.h>

namespace Halvesk {
namespace {

using testing::ElementsAre;

class LocalStoreTest : public SceneTest {
protected:
    // Installs a new store in place of any earlier one. The link looks up `server` when it is
    // opened, not here, so a store opened after the server was replaced reaches the new one.
    // Without a server the link opener returns null.
    Store& Open(std::vector<std::string> failingCalls = {}, bool hasServer = true) {
        BoardLink::Server boardServer{.open = [this, hasServer]() { return hasServer ? server->Open() : nullptr; },
                                      .applicationVersion = [] { return "1.0"; },
                                      .region = [] { return "eu"; }};
        Store::Install(std::make_unique<LocalStore>(LocalStore::Settings{.folder = folder,
                                                                         .userName = "Little John",
                                                                         .failingCalls = failingCalls,
                                                                         .boardServer = std::move(boardServer)}));
        Store::Current().EnsureInitialized();
        return Store::Current();
    }

    // Gives a board as lines such as "2. Will 70", with a failed answer as "error" and its code.
    // The callback writes into the local list, so the answer has to arrive within the one
    // StepFrames call.
    static std::vector<std::string> Table(const std::string& board, int count, ScoreRange range) {
        std::vector<std::string> lines;
        Store::Current().GetScores(board, count, range, [&](const StoreAnswer<std::vector<StoreScore>>& answer) {
            for (const StoreScore& entry : answer.value) {
                lines.push_back(fmt::format("{}. {} {}", entry.rank, entry.userName, entry.score));
            }
            if (answer.IsError()) {
                lines.push_back(fmt::format("error {}", answer.errorCode));
            }
        });
        StepFrames();
        return lines;
    }

    static void Ignore(const StoreAnswer<>&) {}

    // The store's link opener points back to this fixture, so the store goes while the fixture and
    // its server still exist.
    void TearDown() override {
        Store::Install(nullptr);
        SceneTest::TearDown();
    }

    const std::filesystem::path folder = dataFolder.Path() / "store";
    // Must stay declared before `server`, whose initializer reads it.
    const std::filesystem::path boardsFolder = dataFolder.Path() / "server";
    std::unique_ptr<MemoryServer> server = std::make_unique<MemoryServer>(16, boardsFolder);
};

TEST_F(LocalStoreTest, TheRoomServerKeepsTheBetterScoreAndRanksItAmongTheOthersAcrossItsRestarts) {
    std::filesystem::create_directories(boardsFolder);
    // The second line is no entry and must cost none of the others; the last has no line break and
    // still counts.
    ASSERT_TRUE(Files::Replace(boardsFolder / "Town.board", "1 90 Robin\nrubbish\n2 70 Will\n3 50 Tuck\n4 9 Much"));
    Store& store = Open();
    // The user has no score here yet, so there is no place to list the others around, and the
    // answer is an error.
    EXPECT_THAT(Table("Town", 3, ScoreRange::AroundUser), ElementsAre("error 12074"));

    // Only the best, 50, may remain: 5 is beaten by it and the later 20 must not replace it.
    for (const int score : {5, 50, 20}) {
        store.WriteScore("Town", score, Ignore);
    }
    // A board name that looks like a path is still just a name; its file must not land outside the
    // server's folder.
    store.WriteScore("../Town", 100, Ignore);
    StepFrames();
    Store::Install(nullptr);
    server = std::make_unique<MemoryServer>(16, boardsFolder);
    Open();

    EXPECT_THAT(Table("Town", 2, ScoreRange::Top), ElementsAre("1. Robin 90", "2. Will 70"));
    // Little John's 50 equals Tuck's older one and is placed behind it, with a rank of its own
    // rather than a shared one.
    EXPECT_THAT(Table("Town", 3, ScoreRange::AroundUser), ElementsAre("3. Tuck 50", "4. Little John 50", "5. Much 9"));
    EXPECT_THAT(Table("../Town", 10, ScoreRange::AroundUser), ElementsAre("1. Little John 100"));
    EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / "Town.board"));
}

TEST_F(LocalStoreTest, WithoutARoomServerOrWhenItStopsEveryBoardCallFailsInALaterFrame) {
    for (const bool hasServer : {false, true}) {
        Store& store = Open({}, hasServer);
        if (hasServer) {
            // An empty board answers with neither rows nor an error, which shows that the link
            // works before the server is stopped.
            EXPECT_THAT(Table("Town", 1, ScoreRange::Top), testing::IsEmpty());
            server->Stop();
        }
        std::vector<std::string> errors;
        store.WriteScore("Town", 10, [&](const StoreAnswer<>& answer) { errors.push_back(answer.error); });
        EXPECT_THAT(errors, testing::IsEmpty());
        StepFrames(2);
        ASSERT_THAT(errors, testing::SizeIs(1));
        EXPECT_THAT(errors[0], testing::HasSubstr(hasServer ? "The room server ended the link" : "No room server"));
    }
}

TEST_F(LocalStoreTest, EachCallAnswersLaterAndCanBeMadeToFailAlone) {
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(Files::Replace(folder / "user-id", "7"));
    for (const char* failing : LocalStore::CallNames) {
        std::vector<std::string> refused;
        // Returns a callback for any type of answer that notes the call's name on failure, so
        // `refused` lists the failed calls in the order they answered.
        const auto note = [&refused](const char* call) {
            return [&refused, call](const auto& answer) {
                if (answer.IsError()) {
                    refused.emplace_back(call);
                }
            };
        };
        Store& store = Open({failing});
        Store::OnLaunchIntentChanged.Add(&NewObject(), note("launch"));
        store.Initialize(note("start"));
        store.GetLoggedInUser(note("user"));
        store.GetUser(7, note("user-by-id"));
        store.SetPresence({}, note("presence"));
        store.ClearPresence(note("clear-presence"));
        store.WriteScore("Town", 1, note("write-score"));
        store.GetScores("Town", 1, ScoreRange::Top, note("scores"));
        store.GetCloudFolder(note("cloud"));
        ASSERT_TRUE(Files::Replace(folder / "launch", "DirectLaunch:ElvenTown"));
        EXPECT_THAT(refused, testing::IsEmpty());
        StepFrames(2);
        // The handler refers to `refused`, which ends with this round, so it must not stay
        // registered.
        Store::OnLaunchIntentChanged.Clear();

        // A failed start takes the user and score calls down with it, while presence, cloud folder
        // and launch still succeed. Any other failure stays alone.
        if (failing == std::string_view("start")) {
            EXPECT_THAT(refused, ElementsAre("start", "user", "user-by-id", "write-score", "scores"));
        } else {
            EXPECT_THAT(refused, ElementsAre(failing));
        }
    }
}

} // namespace

} // namespace Halvesk
