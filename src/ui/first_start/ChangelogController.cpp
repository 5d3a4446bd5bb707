/*
 * Turns the build's change log into numbered notes and pages through them by one stored number,
 * the count of notes read. That count is also the index of the next unread note, so the log must
 * stay in order, with new notes at its end. Queueing, paging and closing all read or move it
 * through SettingsUtility.
 */
#include "ui/first_start/ChangelogController.h"

#include "foundation/game/ProjectSettings.h"
#include "foundation/settings/SettingsUtility.h"
#include "foundation/text/JsonHelper.h"
#include "platform/storage/Data.h"
#include "platform/system/EnumNames.h"
#include "platform/widgets/Text.h"
#include "ui/localization/Language.h"

namespace Halvesk {

PatchNote PatchNote::FromData(const Data& data) {
    // A line is one text for every language, or an object of texts by language, with English for those it lacks.
    const std::string language = SettingsUtility::CurrentLanguage();
    PatchNote note;
    note.GameVersion = data["GameVersion"].String();
    for (const Data& line : data["PatchsNoteInfo"].Items()) {
        // An English text is what marks a line as an object of texts; without one the line is read
        // as a plain string.
        if (line.Has(EnumName(Language::en))) {
            note.PatchsNoteInfo.push_back(
                line[line.Has(language) ? std::string_view(language) : EnumName(Language::en)].String());
        } else {
            note.PatchsNoteInfo.push_back(line.String());
        }
    }
    return note;
}

void ChangelogController::BuildPatchNotes() {
    patchNotes = JsonHelper::FromJson<PatchNote>(Data::Load(projectSetting->Changelog));
    for (int place = 0; place < NoteCount(); ++place) {
        // The number equals the count of notes read once this one has been shown, which is why
        // ReadPatchNote can store it directly.
        patchNotes[place].PatchNoteID = place + 1;
    }
}

bool ChangelogController::CheckIfWindowShouldBeQueued() {
    BuildPatchNotes();
    if (SettingsUtility::IsPlayingForTheFirstTime()) {
        // With the full count stored, the comparison below is false and the window stays out of a
        // new player's queue.
        SettingsUtility::SetLastReadPatchNotes(NoteCount());
    }
    return SettingsUtility::LastReadPatchNotes() < NoteCount();
}

void ChangelogController::Enabled() {
    FirstWindowController::Enabled();
    BuildPatchNotes(); // In the language of now.
    ReadPatchNote();
}

void ChangelogController::ReadPatchNote() {
    const int readCount = std::max(SettingsUtility::LastReadPatchNotes(), 0);
    if (readCount < NoteCount()) {
        const PatchNote& note = patchNotes[readCount];
        patchNoteGameVersion->text = note.GameVersion;
        patchNoteText->text.clear();
        for (const std::string& line : note.PatchsNoteInfo) {
            patchNoteText->text += "• " + line + "\n";
        }
        SettingsUtility::SetLastReadPatchNotes(note.PatchNoteID);
    }
    // Uses the count from before this note was stored. With 5 notes and 3 read, index 3 is shown
    // and 4 < 5 keeps the button; the next press shows index 4 and hides it.
    nextPageButton->SetActive(readCount + 1 < NoteCount());
}

void ChangelogController::OnClose() {
    SettingsUtility::SetLastReadPatchNotes(NoteCount());
    OnContinue();
}

} // namespace Halvesk
