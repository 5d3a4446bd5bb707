/*
 * Checks that preferences and data files survive, or clearly report, broken content on disk. Most
 * tests write raw bytes with Files::Replace, open them through Preferences, and compare the
 * entries, the log and the files set aside beside the original. The last one parses JSON from
 * memory and looks at the message of the FatalError. Preferences is one shared store, so each Open
 * starts over from the file it is given.
 */
#include "platform/storage/Data.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/system/FatalError.h"
#include "support/SceneTest.h"

namespace Halvesk {
namespace {

class Storage : public SceneTest {
protected:
    std::filesystem::path file = dataFolder.Path() / "preferences";
};

TEST_F(Storage, PreferencesAreReadableWhereverTheProcessDies) {
    Preferences::Open(file);
    // The size before anything is set is the shortest prefix tried below, so a cut never falls
    // inside what Open itself wrote.
    const std::size_t emptySize = Files::Read(file)->size();
    Preferences::SetInt("gold", 1234);
    Preferences::SetFloat("volume", 0.1f);
    // The tab, line break and backslash are characters the file format uses itself, so they come
    // back unchanged only if they are escaped.
    Preferences::SetString("odd\tkey", "two\nlines\\n");
    Preferences::SetInt("old", 1);
    Preferences::Delete("old");
    const Preferences::Table written = Preferences::All();
    const std::string journal = *Files::Read(file);

    // Each prefix stands for a process that died after writing that many bytes. The last one is
    // the whole journal, which is why All() can be compared with the full table after the loop.
    for (std::size_t size = emptySize; size <= journal.size(); ++size) {
        ASSERT_TRUE(Files::Replace(file, journal.substr(0, size)));
        Preferences::Open(file);
        // The default equals the stored value, so a missing entry passes as well as a complete
        // one. What fails is a half-written number taken as whole, such as 12 from a journal cut
        // inside 1234.
        EXPECT_EQ(Preferences::GetInt("gold", 1234), 1234);
    }
    EXPECT_EQ(Preferences::All(), written);
    EXPECT_EQ(Logged("cannot be read"), 0);
}

TEST_F(Storage, AWriteTakesUpWhatAKilledOneLeftBehind) {
    ASSERT_TRUE(Files::Replace(file.string() + ".tmp", "half a journal"));
    ASSERT_TRUE(Files::Replace(file, "whole"));
    ASSERT_TRUE(Files::Replace(file, "whole again"));

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_THAT(names, testing::ElementsAre("preferences"));
    EXPECT_EQ(Files::Read(file), "whole again");
}

TEST_F(Storage, DamagedPreferencesAreKeptAside) {
    // The second round must not overwrite what the first set aside, so the number in the name goes
    // up from 1 to 2.
    for (const char* damage : {"rubbish", "more rubbish"}) {
        ASSERT_TRUE(Files::Replace(file, damage));
        Preferences::Open(file);
        EXPECT_TRUE(Preferences::All().empty());
    }
    EXPECT_EQ(Files::Read(file.string() + ".damaged-1"), "rubbish");
    EXPECT_EQ(Files::Read(file.string() + ".damaged-2"), "more rubbish");
}

TEST_F(Storage, ABadLineLosesOnlyItsOwnEntryAndIsKeptAsideByKey) {
    const std::string heading = "quiverfall preferences 1\n";
    // These two entries follow the bad line in each case, so they are found only if reading goes
    // on after it.
    const std::string sound = "int\tPlayerExperienceKey\t900\ntext\tPlayerItemsKey\tSet_HolySet,\n";
    // The numbers fail in different ways: 99999999999 does not fit 32 bits, 1e999 is beyond a
    // float, and nan parses but is not accepted. A line without a tab has no key to name, so only
    // its number is reported.
    const std::pair<std::string, const char*> cases[] = {
        {heading + "int\tPlayerGoldKey\tlots\n", "\"PlayerGoldKey\" on line 2"},
        {heading + "int\tPlayerGoldKey\t99999999999\n", "\"PlayerGoldKey\" on line 2"},
        {heading + "float\tvolume\tnan\n", "\"volume\" on line 2"},
        {heading + "number\tvolume\t1\n", "\"volume\" on line 2"},
        {heading + "int\tPlayerGoldKey\n", "\"PlayerGoldKey\" on line 2"},
        {heading + "text\tname\tRobin\tHood\n", "\"name\" on line 2"},
        {heading + "int\tGold\x01\xFF\tfive\n", "\"Gold\\x01\\xFF\" on line 2"},
        {heading + "\x01\xFE\xFF\n", "line 2"},
        {heading + "float\tvolume\t1e999\n", "\"volume\" on line 2"},
        {heading + "int\tPlayerGoldKey\t-\n", "\"PlayerGoldKey\" on line 2"},
        {"quiverfall preferences 0\n", "line 1"},
    };
    for (const auto& [damage, named] : cases) {
        const std::string complaint = fmt::format("preferences: {} cannot be read", named);
        const int complaints = Logged(complaint);
        ASSERT_TRUE(Files::Replace(file, damage + sound));
        Preferences::Open(file);
        EXPECT_EQ(Preferences::GetInt("PlayerExperienceKey"), 900) << named;
        EXPECT_EQ(Preferences::GetString("PlayerItemsKey"), "Set_HolySet,") << named;
        EXPECT_EQ(Preferences::All().size(), 2) << named;
        EXPECT_EQ(Logged(complaint), complaints + 1) << named;
        EXPECT_EQ(Files::Read(file.string() + ".damaged-1"), damage + sound);
        // Clears the name, so that the next case gets number 1 again and the second Open below can
        // be seen to set nothing aside.
        std::filesystem::remove(file.string() + ".damaged-1");

        Preferences::Open(file);
        EXPECT_EQ(Preferences::All().size(), 2) << named;
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-1")) << "the rewritten file is sound";
    }
    EXPECT_EQ(Logged("\x01"), 0) << "a log line holds no raw bytes of the file";
}

TEST_F(Storage, ABadDataFileNamesTheFieldAndWhatWasExpected) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"waves": [{"orcs": 900}]})", "w.json: waves[0].orcs: expected a whole number from 1 to 99"},
        {R"({"waves": [{"orcs": "3"}]})", "w.json: waves[0].orcs: expected a whole number"},
        {R"({"waves": [{}]})", "w.json: waves[0]: expected an object with the field \"orcs\""},
        {R"({"waves": 1})", "w.json: waves: expected a list"},
        {R"({"waves": )", "w.json: parse error at line 1"},
    };
    for (const auto& broken : cases) {
        // The chain stops at a different step for each text: the parse, the list, the field or the
        // number. StartsWith leaves the rest of the message free.
        EXPECT_THAT([&] { Data::Parse(broken.first, "w.json")["waves"].Items()[0]["orcs"].Int(1, 99); },
                    testing::ThrowsMessage<FatalError>(testing::StartsWith(broken.second)));
    }
}

} // namespace
} // namespace Halvesk
