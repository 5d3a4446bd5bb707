/*
 * Checks how experience, gold and bought items are kept in two places, the preferences and a save
 * file in the store's cloud folder, and which of them counts when they differ. A test prepares one
 * or both, calls Load to run the progression loader, and compares the cached values, the file and
 * the log. The caches and the preferences are static and live on between loads within a test, so
 * several tests reset them by hand. Failures are made by settings of the local store or by moving
 * the folder out of the way.
 */
#include "backends/local_store/LocalStore.h"
#include "foundation/game/GameInfoCore.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "progression/equipment/PlayerEquipment.h"
#include "progression/experience/PlayerExperience.h"
#include "progression/storage/OculusCloudStorage2Controller.h"
#include "progression/storage/PlayerProgressionLoader.h"
#include "support/SceneTest.h"

namespace Halvesk {
namespace {

using SaveData = OculusCloudStorage2SaveData;

class ProgressStorageTest : public SceneTest {
protected:
    // The members below are already initialised when this body runs, so saveFile can be used. The
    // folder is made first, as the tests also put files there themselves.
    ProgressStorageTest() {
        GameInfoCore::SetVRPlatform(VRSDK::Oculus);
        std::filesystem::create_directories(saveFile.parent_path());
        UseStore({});
    }

    // Installing a store replaces the one before. The folder is set here, so that any settings
    // lead to the same saveFile.
    void UseStore(LocalStore::Settings settings) {
        settings.folder = dataFolder.Path();
        Store::Install(std::make_unique<LocalStore>(std::move(settings)));
    }

    static void FillPreferences() {
        Preferences::SetInt("PlayerExperienceKey", 900);
        Preferences::SetInt("PlayerGoldKey", 120);
        // The list is untidy on purpose: a set named twice, an unknown item and an empty name.
        // What should remain is in ofPreferences, the two known items once each.
        Preferences::SetString("PlayerItemsKey", "Set_HolySet,Spoon,,Bow_SteelDefender,Set_HolySet,");
    }

    // Each call adds a new loader, which acts as another start of the game without clearing the
    // static caches. The two frames give it time to finish.
    static void Load() {
        NewObject().Add<PlayerProgressionLoader>().Initialize();
        StepFrames(2);
    }

    // A missing file is read as empty text, which holds no record, so the result is empty instead
    // of a failure.
    std::optional<SaveData> Saved() const { return ReadSaveRecord(Files::Read(saveFile).value_or("")).record; }

    const SaveData ofPreferences{900, 120, "Bow_SteelDefender,Set_HolySet,"};
    const std::filesystem::path saveFile = dataFolder.Path() / "cloud" / "save.dat";
};

TEST_F(ProgressStorageTest, AFirstStartMakesTheFileAndEveryWriteGoesToBothStores) {
    Load();
    EXPECT_EQ(Logged("***** Initializing save file *****"), 1);
    EXPECT_EQ(Saved(), (SaveData{0, 0, ""}));

    PlayerEquipment::SetGold(35);
    PlayerEquipment::SetIsItemBought(EquipmentItemKey::Bow_NaturesCall, true);
    // The gold written by the first call must still be there after the second, so each write
    // carries the whole record.
    EXPECT_EQ(Saved(), (SaveData{0, 35, "Bow_NaturesCall,"}));
    EXPECT_EQ(Preferences::GetInt("PlayerGoldKey"), 35);
    EXPECT_EQ(Preferences::GetString("PlayerItemsKey"), "Bow_NaturesCall,");
}

TEST_F(ProgressStorageTest, ThePreferencesMigrateOnceAndThenTheFileCounts) {
    FillPreferences();
    Load();
    EXPECT_EQ(Saved(), ofPreferences);
    EXPECT_EQ(Logged("Migrating save"), 1);
    EXPECT_EQ(Logged("Loading save file"), 0);

    // File and preferences now disagree, 5 gold against 120, which tells which of them the second
    // load believes.
    ASSERT_TRUE(Files::Replace(saveFile, WriteSaveRecord({1000, 5, "Set_OrcHunter,"})));
    Load();
    EXPECT_EQ(PlayerExperience::Level(), 6);
    EXPECT_EQ(PlayerEquipment::CachedPlayerGold(), 5);
    EXPECT_TRUE(PlayerEquipment::GetIsItemBought("Set_OrcHunter"));
}

TEST_F(ProgressStorageTest, AnUnreadableFileIsKeptAsideAndMadeAnewFromThePreferences) {
    const std::string good = WriteSaveRecord({5000, 7, "Set_OrcHunter,"});
    // The new name is as long as the old one, so the record keeps its size and just the name is
    // wrong.
    std::string renamed = good;
    renamed.replace(renamed.find("Gold"), 4, "Mana");
    const std::string unreadable[] = {
        "abc", "", good.substr(0, good.size() / 2), renamed, std::string(good.size(), '\xFF'),
    };
    for (const std::string& damage : unreadable) {
        FillPreferences();
        // With the last round's copy gone, this round's damaged file gets the number 1 again.
        std::filesystem::remove(saveFile.string() + ".damaged-1");
        // The log is not emptied between rounds, so one more entry than before is expected.
        const int failures = Logged("Could not load save, beacuse");
        ASSERT_TRUE(Files::Replace(saveFile, damage));
        Load();
        EXPECT_EQ(Logged("Could not load save, beacuse"), failures + 1) << damage.size();
        EXPECT_EQ(Saved(), ofPreferences) << damage.size();
        EXPECT_EQ(PlayerEquipment::CachedPlayerGold(), 120) << damage.size();
        EXPECT_EQ(Files::Read(saveFile.string() + ".damaged-1"), damage) << damage.size();
    }
}

TEST_F(ProgressStorageTest, UntilTheFolderIsKnownThePreferencesCountAndNoFileIsOpened) {
    // The store now fails the call for the cloud folder, which leaves the loader with the
    // preferences.
    UseStore({.failingCalls = {"cloud"}});
    FillPreferences();
    Load();
    EXPECT_EQ(Logged("Could not get Cloud Storage 2 user directory path"), 1);
    EXPECT_EQ(PlayerEquipment::Gold(), 120);

    PlayerEquipment::SetCachedPlayerGold(PlayerEquipment::CachedPlayerGold() + 10);
    PlayerEquipment::SaveGold();
    EXPECT_EQ(Preferences::GetInt("PlayerGoldKey"), 130);
    // A direct write to the file has nowhere to go and is merely logged. The 1 must not come back
    // later: the file made below holds the 130 from the preferences.
    OculusCloudStorage2Controller::SetGold(1);
    EXPECT_EQ(Logged("the cloud folder is not known yet"), 1);

    // The folder is known now but holds no file yet, so loading makes one from the preferences.
    UseStore({});
    Load();
    EXPECT_EQ(Saved().value().Gold, 130);
}

TEST_F(ProgressStorageTest, AFileIsReplacedWholeAndTheWriteAfterAFailedOneCatchesUp) {
    Load();
    const std::filesystem::path oldName = dataFolder.Path() / "old";
    // The link is a second name for the same file. Writing into the file would change what both
    // names read; putting a new file in its place leaves the old bytes under this one.
    std::filesystem::create_hard_link(saveFile, oldName);
    PlayerEquipment::SetGold(10);
    EXPECT_EQ(Files::Read(oldName), WriteSaveRecord({0, 0, ""})) << "the old file must never be written into";

    std::filesystem::remove_all(saveFile.parent_path());
    // A plain file where the folder should be makes the next write fail.
    ASSERT_TRUE(Files::Replace(saveFile.parent_path(), "in the folder's way"));
    PlayerEquipment::SetGold(20);
    EXPECT_EQ(Logged("Could not save the progress"), 1);

    std::filesystem::remove(saveFile.parent_path());
    std::filesystem::create_directory(saveFile.parent_path());
    // Setting the experience writes the gold too, so the 20 that could not be saved reaches the
    // file now.
    OculusCloudStorage2Controller::SetExperience(3);
    EXPECT_EQ(Saved(), (SaveData{3, 20, ""}));
}

TEST_F(ProgressStorageTest, AReloadAfterAFailedWriteDoesNotBringBackTheOlderFile) {
    Load();
    const std::filesystem::path unmounted = dataFolder.Path() / "unmounted";
    // Here the old file survives the failed write, with 0 gold in it, and is back in place before
    // the next load. Believing it would lose the 20.
    std::filesystem::rename(saveFile.parent_path(), unmounted);
    PlayerEquipment::SetGold(20);
    ASSERT_EQ(Logged("Could not save the progress"), 1);
    std::filesystem::rename(unmounted, saveFile.parent_path());

    Load();
    EXPECT_EQ(PlayerEquipment::CachedPlayerGold(), 20);
    EXPECT_EQ(Saved(), (SaveData{0, 20, ""}));
}

TEST_F(ProgressStorageTest, UnsoundProgressInEitherStoreIsLoggedAndTheNearestSoundValueCounts) {
    // The largest int lies above the greatest amount that counts, 1'000'000'000.
    constexpr int most = std::numeric_limits<int>::max();
    struct Damage {
        SaveData stored;
        std::string afterTheRecord; ///< In the file only.
        // What must count after loading, whichever store held the damage.
        SaveData counted;
        const char* complaint; ///< After the store's name, with the value's name in it as "{}".
    };
    // Negative amounts count as 0 and too large ones as 1'000'000'000, while the sound values
    // beside them stay. An unknown item is dropped without its neighbour: "Bow_Spoon,Set_HolySet,"
    // leaves "Set_HolySet,".
    const Damage cases[] = {
        {{-50, 10, ""}, "", {0, 10, ""}, "{}Experience{} -50 cannot be right, so it counts as 0"},
        {{900, -1, ""}, "", {900, 0, ""}, "{}Gold{} -1 cannot be right, so it counts as 0"},
        {{most, 5, ""}, "", {1'000'000'000, 5, ""}, "{}Experience{} 2147483647 cannot be right"},
        {{900, most, ""}, "", {900, 1'000'000'000, ""}, "{}Gold{} 2147483647 cannot be right"},
        {{900, 5, "Bow_Spoon,Set_HolySet,"}, "", {900, 5, "Set_HolySet,"}, "the bought items name \"Bow_Spoon\""},
        {{900, 5, "\x01\xFF,"}, "", {900, 5, ""}, "the bought items name \"\\x01\\xFF\", which is no item"},
        {{900, 5, ""}, "rubbish", {900, 5, ""}, "the 7 bytes after the record are left out"},
    };
    for (const bool isFile : {true, false}) {
        // Without the storage permission the preferences have to count, so the same damage is
        // tried in them.
        UseStore({.hasStoragePermission = isFile});
        for (const Damage& damage : cases) {
            // Bytes after the record can exist in a file but not in the separate keys of the
            // preferences.
            if (!isFile && !damage.afterTheRecord.empty()) {
                continue;
            }
            // The two braces become "Player" and "Key" around the value's name for the preferences
            // and nothing for the file: "the preferences: PlayerGoldKey -1" against "save.dat:
            // Gold -1". Complaints without braces ignore both arguments.
            const std::string complaint =
                fmt::format(fmt::runtime(std::string(isFile ? "save.dat: " : "the preferences: ") + damage.complaint),
                            isFile ? "" : "Player", isFile ? "" : "Key");
            const int complaints = Logged(complaint);
            // Both stores are emptied, so that the values of the last case cannot stand in for the
            // damaged ones.
            for (const char* key : {"PlayerExperienceKey", "PlayerGoldKey", "PlayerItemsKey"}) {
                Preferences::Delete(key);
            }
            std::filesystem::remove(saveFile);
            if (isFile) {
                ASSERT_TRUE(Files::Replace(saveFile, WriteSaveRecord(damage.stored) + damage.afterTheRecord));
            } else {
                Preferences::SetInt("PlayerExperienceKey", damage.stored.Experience);
                Preferences::SetInt("PlayerGoldKey", damage.stored.Gold);
                Preferences::SetString("PlayerItemsKey", *damage.stored.Equipment);
            }
            // The bought items are static, and a Set_HolySet from an earlier case would still
            // count as bought.
            PlayerEquipment::BoughtItems.clear();
            Load();
            EXPECT_EQ(Logged(complaint), complaints + 1) << complaint;
            EXPECT_EQ(PlayerExperience::cachedExperience, damage.counted.Experience) << complaint;
            EXPECT_EQ(PlayerEquipment::CachedPlayerGold(), damage.counted.Gold) << complaint;
            EXPECT_EQ(PlayerEquipment::Gold(), damage.counted.Gold) << complaint;
            // The expected items are either nothing or Set_HolySet, so text that is not empty
            // means that the set is owned.
            EXPECT_EQ(PlayerEquipment::GetIsItemBought("Set_HolySet"), damage.counted.Equipment != "") << complaint;
            // The preferences are corrected too: a stored -1 must read 0 afterwards, and the
            // largest int 1'000'000'000.
            if (!isFile) {
                EXPECT_EQ(Preferences::GetInt("PlayerGoldKey"), damage.counted.Gold) << "stored as it counts";
                EXPECT_EQ(Preferences::GetInt("PlayerExperienceKey"), damage.counted.Experience);
            }
        }
    }
    // The damaged item name has to appear in the log in its escaped form, as the complaint above
    // spells it.
    EXPECT_EQ(Logged("\x01"), 0) << "a log line holds no raw bytes of the store";
}

} // namespace

} // namespace Halvesk
