/*
 * Drives the changelog window from a small file of notes written for each test, and checks which
 * notes it shows and how many it then records as read. The stored settings are the shared state: a
 * test sets them, asks the window whether it should be queued, and reads them back after paging or
 * closing. One test leaves the fixture's file aside and checks the shipped notes for missing
 * languages.
 */
#include "content/windows/menu/FirstStartWindows.h"
#include "foundation/game/ProjectSettings.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/storage/Data.h"
#include "platform/widgets/Text.h"
#include "support/SceneTest.h"
#include "ui/first_start/ChangelogController.h"
#include "ui/localization/LanguageChanger.h"

#include <fstream>

namespace Halvesk {

namespace {

class ChangelogTest : public SceneTest {
protected:
    ChangelogTest() {
        build.Changelog = dataFolder.Path() / "changelog.json";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the window is spawned. Two notes share the ID 7 on purpose: progress is counted by place
        // in the list, not by ID.
        std::ofstream(build.Changelog) << R"({"Items": [
            {"PatchNoteID": 7, "GameVersion": "1.0", "PatchsNoteInfo": ["Bows"]},
            {"PatchNoteID": 7, "GameVersion": "1.1", "PatchsNoteInfo": ["Orcs", "Axes"]},
            {"PatchNoteID": 2, "GameVersion": "1.2", "PatchsNoteInfo": ["Spells"]}]})";
        SceneObject& menu = Spawn([this](SceneObject& root) { AddFirstStartWindows(root.AddChild("Windows"), build); });
        changelog = menu.GetInChildren<ChangelogController>(Inactive::Include);
    }

    // Both settings must be written before the check, which decides by them. The window is
    // activated only if the check asks for it, and the result tells the test which way it went.
    bool OpenAfterReading(int readNotes, bool isFirstRun) {
        SettingsUtility::SetLastReadPatchNotes(readNotes);
        SettingsUtility::SetIsPlayingForTheFirstTime(isFirstRun);
        const bool isQueued = changelog->CheckIfWindowShouldBeQueued();
        changelog->Object().SetActive(isQueued);
        return isQueued;
    }

    ProjectSettingsCore build;
    Ref<ChangelogController> changelog;
};

TEST_F(ChangelogTest, ANewPlayerIsSparedTheOldNotes) {
    EXPECT_FALSE(OpenAfterReading(0, true));
    // All three notes are marked as read although none was shown, so the next ordinary start stays
    // quiet as well.
    EXPECT_EQ(SettingsUtility::LastReadPatchNotes(), 3);
    EXPECT_FALSE(OpenAfterReading(3, false));
}

TEST_F(ChangelogTest, AnUpdateShowsJustTheNewNotes) {
    ASSERT_TRUE(OpenAfterReading(1, false));
    // With one note read, the window opens at the second of three. Showing it raises the count
    // from 1 to 2, and one more page remains.
    EXPECT_EQ(changelog->patchNoteText->text, "• Orcs\n• Axes\n");
    EXPECT_EQ(SettingsUtility::LastReadPatchNotes(), 2);
    EXPECT_TRUE(changelog->nextPageButton->IsActive());

    changelog->OnNext();
    EXPECT_EQ(changelog->patchNoteGameVersion->text, "1.2");
    EXPECT_FALSE(changelog->nextPageButton->IsActive());
}

TEST_F(ChangelogTest, ANoteIsReadInThePlayersLanguageOrElseInEnglish) {
    // This replaces the fixture's file after the window was spawned, so the notes have to be read
    // when the window is checked, not when it is built. A line may be an object with one text per
    // language or a plain string, which is shown as it stands.
    std::ofstream(build.Changelog) << R"({"Items": [{"PatchNoteID": 1, "GameVersion": "2.0", "PatchsNoteInfo": [
        {"en": "Boats", "kr": "배"}, {"en": "Rafts"}, "Oars"]}]})";
    NewObject().Add<LanguageChanger>();
    SettingsUtility::SetCurrentLanguage("kr");
    ASSERT_TRUE(OpenAfterReading(0, false));
    EXPECT_EQ(changelog->patchNoteText->text, "• 배\n• Rafts\n• Oars\n");
}

TEST_F(ChangelogTest, EveryShippedLineIsWrittenInEveryLanguage) {
    for (const Data& note : Data::Load("changelog.json")["Items"].Items()) {
        for (const Data& line : note["PatchsNoteInfo"].Items()) {
            for (const char* language : {"en", "zh_cn", "kr"}) {
                EXPECT_TRUE(line.Has(language)) << note["GameVersion"].String() << " lacks " << language;
            }
        }
    }
}

TEST_F(ChangelogTest, ClosingEarlyCountsEveryNoteAsRead) {
    ASSERT_TRUE(OpenAfterReading(0, false));
    changelog->OnClose();
    EXPECT_EQ(SettingsUtility::LastReadPatchNotes(), 3);
}

} // namespace

} // namespace Halvesk
