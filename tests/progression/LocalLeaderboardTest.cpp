/*
 * Checks the leaderboard's binary file format, the board component that keeps results in such a
 * file, and the choice of rows shown around a player. SampleFile builds a file byte by byte,
 * independently of the program's own writer, and Sample puts a whole table together with it; the
 * refusal test then damages copies of that sample. The fixture's tests go through files on disk,
 * where a new board has to find what an earlier one left.
 */
#include "progression/leaderboards/LocalLeaderboard.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "platform/storage/Files.h"
#include "platform/system/EnumNames.h"
#include "progression/leaderboards/LocalLeaderboardView.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

namespace Halvesk {
namespace {

using testing::ElementsAre;
using Row = LocalLeaderboardDataRow;

/// A file of the binary object format, record by record, as the published format lays them out.
class SampleFile {
public:
    SampleFile& Byte(std::uint8_t value) {
        bytes += static_cast<char>(value);
        return *this;
    }
    // Lowest byte first: 900, which is 0x384, becomes 84 03 00 00. The value turns unsigned before
    // the shift, so that -1 gives four bytes FF.
    SampleFile& Int(std::int32_t value) {
        for (int shift = 0; shift < 32; shift += 8) {
            Byte(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> shift));
        }
        return *this;
    }
    /// A length of seven bits a byte, then UTF-8.
    SampleFile& Text(std::string_view text) {
        // While more than seven bits remain, the low seven go out with the top bit set to say that
        // another byte follows: 300 becomes AC 02. The texts in Sample are shorter than 128 bytes
        // and take one length byte.
        std::size_t size = text.size();
        for (; size >= 0x80; size >>= 7) {
            Byte(static_cast<std::uint8_t>(size | 0x80));
        }
        Byte(static_cast<std::uint8_t>(size));
        bytes += text;
        return *this;
    }
    // Kind 6 gives a string an id, by which a Reference, kind 9, can name it from elsewhere in the
    // file.
    SampleFile& String(std::int32_t id, std::string_view text) { return Byte(6).Int(id).Text(text); }
    SampleFile& Reference(std::int32_t id) { return Byte(9).Int(id); }

    std::string bytes;
};

constexpr const char* Library = "Their.Game, Version=3.1.0.0, Culture=neutral, PublicKeyToken=null";
constexpr const char* List = "System.Collections.Generic.List`1[[LocalLeaderboardDataRow, Their.Game]]";

/// Three rows in a list of capacity 8, as another program might write them: the rows' records come after the array
/// that refers to them, the third row's name refers back to the first one's, and the third row comes before the
/// second in the file.
SampleFile Sample() {
    SampleFile file;
    // The header names object 1, the table, as the root and ends with the format version, 1 and 0.
    file.Byte(0).Int(1).Int(-1).Int(1).Int(0);
    // The library gets id 2, which the classes below repeat after their member types.
    file.Byte(12).Int(2).Text(Library);
    // The table: one member, the list, by reference.
    file.Byte(5).Int(1).Text("LocalLeaderboardDataTable").Int(1).Text("<Rows>k__BackingField");
    file.Byte(3).Text(List).Int(2);
    file.Reference(9);
    // The list: the array, the count and the change counter.
    file.Byte(4).Int(9).Text(List).Int(3).Text("_items").Text("_size").Text("_version");
    file.Byte(4).Byte(0).Byte(0).Text("LocalLeaderboardDataRow[]").Int(2).Byte(8).Byte(8);
    // The array with id 10 comes next, 3 of its places are in use, and 17 is the change counter
    // that the reading test expects back as the version.
    file.Reference(10).Int(3).Int(17);
    // The array: three rows, then a run of five nulls.
    file.Byte(7).Int(10).Byte(0).Int(1).Int(8).Byte(4).Text("LocalLeaderboardDataRow").Int(2);
    // Three references and a run of five nulls fill the 8 places. None of the rows 20, 30 and 40
    // has been written yet, so a reader must settle these references later.
    file.Reference(20).Reference(30).Reference(40).Byte(13).Byte(5);
    // The first row carries the full description of its class: three member names, then their
    // types, two strings and a 32-bit number.
    file.Byte(5).Int(20).Text("LocalLeaderboardDataRow").Int(3);
    file.Text("<Id>k__BackingField").Text("<Name>k__BackingField").Text("<Points>k__BackingField");
    file.Byte(1).Byte(1).Byte(0).Byte(8).Int(2);
    file.String(21, "5f0e3a2c-1b4d-4c8e-9a7f-3d2e1c0b9a88").String(22, "Robin").Int(900);
    // Kind 1 is a row without a description, which borrows that of object 20. Its name is string
    // 22, so row 40 is another "Robin".
    file.Byte(1).Int(40).Int(20).String(41, "00000000-0000-0000-0000-000000000000").Reference(22).Int(40);
    file.Byte(1).Int(30).Int(20).String(31, "c3a1e2f4-5b6d-4e7f-8a9b-0c1d2e3f4a5b").String(32, "Will").Int(350);
    file.Byte(11);
    return file;
}

TEST(LocalLeaderboardFile, ReadsAnotherWritersRecordsWithTheirReferencesBothWaysAndItsNullRuns) {
    const std::optional<LocalLeaderboardDataTable> table = LeaderboardFileFormat::Read(Sample().bytes);
    ASSERT_TRUE(table);
    // Rows come in the array's order, 20, 30, 40, although the file holds row 40 before row 30.
    EXPECT_THAT(*table->Rows, ElementsAre(Row{"5f0e3a2c-1b4d-4c8e-9a7f-3d2e1c0b9a88", "Robin", 900},
                                          Row{"c3a1e2f4-5b6d-4e7f-8a9b-0c1d2e3f4a5b", "Will", 350},
                                          Row{"00000000-0000-0000-0000-000000000000", "Robin", 40}));
    EXPECT_EQ(table->version, 17);
}

TEST(LocalLeaderboardFile, WritesWhatItReadsForAnyCountOfRowsAndATableWithoutItsList) {
    for (const int count : {0, 1, 5, 300, 3000}) {
        // Counts from an empty list to 3000 rows go there and back, with negative points, a letter
        // of two bytes in UTF-8 and ids of 36 digits, as long as the ids in the sample.
        LocalLeaderboardDataTable table{.Rows = std::vector<Row>(), .version = count * 2};
        for (int index = 0; index < count; ++index) {
            table.Rows->push_back({fmt::format("{:036}", index), fmt::format("Archer <b>{}</b> é", index), -index});
        }
        EXPECT_EQ(LeaderboardFileFormat::Read(LeaderboardFileFormat::Write(table)), table) << count;
    }
    // A table without a list has to stay different from one whose list is empty.
    EXPECT_EQ(LeaderboardFileFormat::Read(LeaderboardFileFormat::Write({})), LocalLeaderboardDataTable());
}

TEST(LocalLeaderboardFile, RefusesWhatIsNotTheseTwoClassesInTheirListWholeAndAlone) {
    // Damages the first match in a fresh sample. The check names a pattern that no longer occurs,
    // so a change to Sample cannot quietly leave a case without its damage.
    const auto changed = [](std::string_view from, std::string_view to) {
        std::string bytes = Sample().bytes;
        const std::size_t at = bytes.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return bytes.replace(at, from.size(), to);
    };
    const std::string sample = Sample().bytes;
    // The cut drops 9 bytes: the end record, the last row's points and the four letters of "Will",
    // whose length byte stays behind. The row class is matched with its length before it, 0x17 for
    // 23 letters, and the low byte of its member count, 3, after it; the array's element type has
    // the same name but is followed by 2. A null run of 6 after three rows would need 9 places of
    // 8.
    const std::vector<std::pair<std::string, std::string>> damaged{
        {"an empty file", ""},
        {"cut short", sample.substr(0, sample.size() - 9)},
        {"with bytes after its end", sample + '\0'},
        {"another root class", changed("LocalLeaderboardDataTable", "LocalLeaderboardDataTablf")},
        {"another row class", changed("\x17LocalLeaderboardDataRow\x03", "\x17LocalLeaderboardDataRoW\x03")},
        {"a renamed member", changed("<Points>", "<Pointz>")},
        {"points of eight bytes", changed(std::string("\x01\x01\x00\x08", 4), std::string("\x01\x01\x00\x09", 4))},
        {"more rows than the array holds", changed(std::string("\x0A\x00\x00\x00\x03", 5), "\x0A\x00\x00\x00\x09")},
        {"a null run past the array", changed("\x0D\x05", "\x0D\x06")},
        {"a row that refers to nothing", changed(std::string("\x09\x28\x00", 3), std::string("\x09\x29\x00", 3))},
        {"another kind of record", changed(std::string("\x0D\x05", 2), std::string("\x15\x05", 2))},
        {"another format version", changed(std::string("\x01\x00\x00\x00\x00\x00\x00\x00\x0C", 9),
                                           std::string("\x02\x00\x00\x00\x00\x00\x00\x00\x0C", 9))},
    };
    for (const auto& [damage, bytes] : damaged) {
        std::string why;
        EXPECT_FALSE(LeaderboardFileFormat::Read(bytes, &why)) << damage;
        EXPECT_FALSE(why.empty()) << damage;
    }
}

class LocalLeaderboardTest : public SceneTest {
protected:
    // Every call makes a new component on a new object, so a second board knows the first one's
    // results through the file.
    LocalLeaderboard& Board() { return NewObject().Add<LocalLeaderboard>(); }

    // The table must hold a list, as Rows is dereferenced unchecked.
    static std::vector<std::string> Lines(const LocalLeaderboardDataTable& table) {
        std::vector<std::string> lines;
        for (const Row& row : *table.Rows) {
            lines.push_back(fmt::format("{} {}", row.Name, row.Points));
        }
        return lines;
    }

    // Worked out once, when the fixture is built, for the map set at that time.
    const std::filesystem::path file = LocalLeaderboard::FileOfMap();
};

TEST_F(LocalLeaderboardTest, KeepsEachPlayersBestUnderTheNameItWasReachedWithBestFirst) {
    LocalLeaderboard& board = Board();
    board.UpdateLeaderboardData("Robin", 300);
    EXPECT_EQ(Logged("Generating new leaderboard file"), 1);
    // The same player with fewer points: neither the 200 nor the new name may replace "Robin 300".
    board.UpdateLeaderboardData("Robin of Locksley", 200);
    // Rows belong to ids, not names, so results from here on are another player's. His 600 beats
    // his 500 and brings its own name along.
    LocalLeaderboard::GenerateNewPlayerGUID();
    board.UpdateLeaderboardData("Will", 500);
    board.UpdateLeaderboardData("Will Scarlet", 600);
    EXPECT_THAT(Lines(Board().LoadData()), ElementsAre("Will Scarlet 600", "Robin 300"));
    EXPECT_EQ(file.filename(), std::string(EnumName(RoomPropertiesController::GetGameMap())) + ".leadb");
}

TEST_F(LocalLeaderboardTest, AnUnreadableFileIsKeptAsideBeforeTheNextResultStartsANewOne) {
    ASSERT_TRUE(Files::Replace(file, "not a leaderboard"));
    LocalLeaderboard& board = Board();
    // Loading gives an empty board in place of an error; the damaged bytes are looked for under
    // the other name once a result has been stored.
    EXPECT_THAT(Lines(board.LoadData()), testing::IsEmpty());
    EXPECT_EQ(Logged("File corrupted"), 1);
    board.UpdateLeaderboardData("Robin", 10);
    EXPECT_EQ(Files::Read(file.string() + ".damaged-1"), "not a leaderboard");
    EXPECT_THAT(Lines(board.LoadData()), ElementsAre("Robin 10"));

    // A table without its list is written again at once.
    ASSERT_TRUE(Files::Replace(file, LeaderboardFileFormat::Write({})));
    EXPECT_THAT(Lines(board.LoadData()), testing::IsEmpty());
    EXPECT_EQ(Logged("Generating fresh save from corrupt save"), 1);
    EXPECT_TRUE(LeaderboardFileFormat::Read(Files::Read(file).value_or(""))->Rows);
}

TEST(LocalLeaderboardRivals, AreHalfAboveAndTheRestBelowMovedWholeAtTheEndsOfTheBoard) {
    // Indices start at 0 and both ends belong to the window. For 20 of 30 with 6 views, 3 rows lie
    // above and 2 below: 17 to 22. For 28 the window would be 25 to 30, past the last row 29, so
    // it moves up whole to 24 to 29. A board of 3 rows is shown entire, and 5 views around 12 give
    // 10 to 13.
    const struct {
        int index, count, views, first, last;
    } cases[] = {{20, 30, 6, 17, 22}, {28, 30, 6, 24, 29}, {29, 30, 6, 24, 29}, {10, 11, 6, 5, 10},
                 {12, 30, 6, 9, 14},  {1, 3, 6, 0, 2},     {12, 30, 5, 10, 13}};
    for (const auto& expected : cases) {
        const RivalsWindow window = RivalsAround(expected.index, expected.count, expected.views);
        EXPECT_EQ(window.first, expected.first) << expected.index << " of " << expected.count;
        EXPECT_EQ(window.last, expected.last) << expected.index << " of " << expected.count;
    }
}

} // namespace
} // namespace Halvesk
