#pragma once

#include "ui/first_start/FirstWindowController.h"

#include <string>
#include <vector>

namespace Halvesk {

class Data;
class Text;
struct ProjectSettingsCore;

/// What one version of the game changed.
struct PatchNote {
    /// Its place in the change log, counted from 1.
    int PatchNoteID = 0;
    std::string GameVersion;
    std::vector<std::string> PatchsNoteInfo;

    static PatchNote FromData(const Data& data);
};

/// Pages through the notes of the versions that the player has not seen. A new player is spared the old ones.
class ChangelogController : public FirstWindowController {
public:
    // Set by the scene.
    Ref<Text> patchNoteGameVersion;
    Ref<Text> patchNoteText;
    Ref<SceneObject> nextPageButton;
    const ProjectSettingsCore* projectSetting = nullptr;

    /// Reads the build's change log, oldest note first.
    void BuildPatchNotes();
    bool CheckIfWindowShouldBeQueued() override;

    /// Shows the next unread note, and stores it as read.
    void ReadPatchNote();
    void OnNext() { ReadPatchNote(); }
    /// Counts all notes as read.
    void OnClose();

private:
    void Enabled() override;

    int NoteCount() const { return static_cast<int>(patchNotes.size()); }

    std::vector<PatchNote> patchNotes;
};

/// Has the change log read while the menu loads, though its window is still closed.
class ChangelogInitilizer : public Component {
public:
    Ref<ChangelogController> changelogController;

private:
    void Awake() override { changelogController->BuildPatchNotes(); }
};

} // namespace Halvesk
