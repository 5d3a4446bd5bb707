/*
 * Fixes the stored form of save records and typed preferences, so that data written earlier stays
 * readable. The save record is compared with literal bytes, read back, and then damaged in several
 * ways that the reader has to refuse. Typed preferences are checked through the raw Preferences
 * text beneath them, and their encrypted form depends on a passphrase that TypedPrefsSetup
 * provides.
 */
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "progression/storage/SaveRecord.h"
#include "progression/storage/TypedPrefs.h"
#include "support/SceneTest.h"

namespace Halvesk {
namespace {

using namespace std::string_literals;
using Secrecy = TypedPrefs::Secrecy;

// The s suffix keeps the full length. As an ordinary C string this would end at its first zero
// byte, which is the very first one.
const std::string saveHeader = "\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00"s;
// The literal is split after the escapes because a hex escape takes in every hex digit that
// follows: joined to "Experience", the E would become part of the number. The suffix on the last
// piece covers the whole joined literal.
const std::string saveClassRecord = "\x05\x01\x00\x00\x00\x1B"
                                    "OculusCloudStorage2SaveData"
                                    "\x03\x00\x00\x00"
                                    "\x0A"
                                    "Experience"
                                    "\x04"
                                    "Gold"
                                    "\x09"
                                    "Equipment"
                                    "\x00\x00\x01\x08\x08\x02\x00\x00\x00"s;
const std::string saveValues = "\x02\x01\x00\x00\xFE\xFF\xFF\xFF\x06\x03\x00\x00\x00\x02"
                               "a,"
                               "\x0B"s;

TEST(SaveRecordTest, HasTheStandardsBytesAndReadsThemFromAnyLibrary) {
    const OculusCloudStorage2SaveData record{258, -2, "a,"};
    // Start and end are compared separately, leaving out the library name between them. The reader
    // is then given "Old" in that place and must accept it.
    EXPECT_THAT(WriteSaveRecord(record), testing::StartsWith(saveHeader + "\x0C\x02\x00\x00\x00"s));
    EXPECT_THAT(WriteSaveRecord(record), testing::EndsWith(saveClassRecord + saveValues));
    EXPECT_EQ(ReadSaveRecord(saveHeader + "\x0C\x02\x00\x00\x00\x03Old"s + saveClassRecord + saveValues).record,
              record);

    for (const OculusCloudStorage2SaveData& other :
         {OculusCloudStorage2SaveData{}, {1, 2, ""}, {1, 2, std::string(20000, 'x')}}) {
        EXPECT_EQ(ReadSaveRecord(WriteSaveRecord(other)).record, other);
    }
}

TEST(SaveRecordTest, RefusesEveryTruncationAForeignClassAndAHugeText) {
    const std::string good = WriteSaveRecord({1, 2, "a,"});
    for (std::size_t size = 0; size < good.size(); ++size) {
        EXPECT_FALSE(ReadSaveRecord(good.substr(0, size)).record) << size;
    }
    // "Mana" is as long as "Gold", so lengths and positions stay valid and the member name alone
    // causes the refusal.
    EXPECT_FALSE(ReadSaveRecord(std::string(good).replace(good.find("Gold"), 4, "Mana")).record);
    EXPECT_EQ(ReadSaveRecord(saveHeader + "\x0C\x02\x00\x00\x00\xFF\xFF\xFF\xFF\x7F"s).failure,
              "the file ends too early");
}

using TypedPrefsTest = SceneTest;

TEST_F(TypedPrefsTest, KeepsItsFormat) {
    TypedPrefs::SetInt("int", 4);
    // The prefix is added only where it is missing: this key is stored once as "ZAZ|bool" and is
    // found again below as "bool".
    TypedPrefs::SetBool("ZAZ|bool", true);
    TypedPrefs::SetString("text", "abc");
    EXPECT_EQ(Preferences::GetString("ZAZ|int"), "i|AAAABA==");
    EXPECT_EQ(Preferences::GetString("ZAZ|bool"), "b|AQ==");
    EXPECT_EQ(Preferences::GetString("ZAZ|text"), "s|Y2Jh");

    TypedPrefs::SetInt("negative", -70000);
    TypedPrefs::SetString("empty", "");
    EXPECT_EQ(TypedPrefs::GetInt("negative"), -70000);
    EXPECT_TRUE(TypedPrefs::GetBool("bool"));
    EXPECT_EQ(TypedPrefs::GetString("text"), "abc");
    // A stored empty text is a value, so the default is not used.
    EXPECT_EQ(TypedPrefs::GetString("empty", "default"), "");
}

TEST_F(TypedPrefsTest, ABadValueLogsAndReadsAsTheDefault) {
    // With a passphrase set, the encrypted entries below fail because of their content and not for
    // want of a passphrase.
    TypedPrefs::passphrase = "open sesame";
    int errors = 0;
    for (const char* stored : {"", "i", "|", "x|AAAABA==", "s|AAAABA==", "i|AAAA",
                               "i|AAAAAAQ=", "i|AA!ABA==", "i|=", "i|====", "i:c|AAAABA==", "i:c|"}) {
        Preferences::SetString("ZAZ|key", stored);
        EXPECT_EQ(TypedPrefs::GetInt("key", 7), 7) << stored;
        // The log count runs on through the loop, so the n-th bad value must bring it to exactly
        // n: one message per read.
        EXPECT_EQ(Logged("Cannot read"), ++errors) << stored;
    }
}

TEST_F(TypedPrefsTest, ThePassphraseIsMadeUpOnceAndIsNeededBothWays) {
    TypedPrefs::SetInt("reward", 4, Secrecy::Encrypted);
    // Without a passphrase an encrypted write stores nothing, rather than falling back to readable
    // text.
    EXPECT_FALSE(Preferences::Has("ZAZ|reward"));

    NewObject().Add<TypedPrefsSetup>();
    TypedPrefs::SetInt("reward", 4, Secrecy::Encrypted);
    EXPECT_THAT(Preferences::GetString("ZAZ|reward"), testing::StartsWith("i:c|"));
    // A second setup must take up the existing passphrase, or the value written before it could
    // not be read.
    NewObject().Add<TypedPrefsSetup>();
    EXPECT_EQ(TypedPrefs::GetInt("reward"), 4);

    // Removing the file makes the next setup create a different passphrase, so the old value reads
    // as the default.
    std::filesystem::remove(Folders::Current().settings / "passphrase");
    NewObject().Add<TypedPrefsSetup>();
    EXPECT_EQ(TypedPrefs::GetInt("reward", -1), -1) << "each installation has its own";
}

} // namespace

} // namespace Halvesk
