#pragma once

#include "platform/scene/Event.h"
#include "platform/system/GameState.h"
#include "progression/equipment/EquipmentItemKey.h"
#include "progression/storage/SaveRecord.h"

#include <functional>
#include <string>
#include <vector>

namespace Halvesk {

/// The player's progress in the save file of the store's cloud folder. Every setter rewrites the file; if that
/// fails, the old file stays and the next write stores the values.
class OculusCloudStorage2Controller {
public:
    /// Called once, after the next write that succeeds.
    static inline std::function<void()> OnProgressSaved;

    /// Whether progress is read from the file and written to it: the player permits it, and it has been loaded.
    static bool IsInUse();

    static int Experience() { return save.Experience; }
    static void SetExperience(int experience);
    static int Gold() { return save.Gold; }
    static void SetGold(int gold);
    static void AddEquipmentItem(EquipmentItemKey itemKey);

    /// Fills the caches once the folder is known. A missing or unreadable file is made anew from the preferences.
    static void Load();
    /// Rebuilds the record from the caches.
    static void SaveNewPlayerProgressToFile();
    static std::string SaveFilePath() { return saveFileDirectoryPath + "/save.dat"; }

private:
    static void LoadSaveFileDirectoryPath(void (*callback)());
    static void LoadFromKnownDirectory();
    static void RestoreFromLocalStorage();
    static void CreateNewSaveFile();
    static void LoadSaveFromFile();
    static void LoadEquipment();
    static void SavePlayerProgressToFile();

    /// Empty until the store has answered.
    static inline std::string saveFileDirectoryPath;
    static inline std::vector<void (*)()> OnSaveFileDirectoryPathSuccessfullyLoaded;
    static inline OculusCloudStorage2SaveData save;
    static inline bool isLoaded = false;
    /// The last write failed.
    static inline bool isFileBehind = false;
    static inline const auto kept = GameState::Initial(saveFileDirectoryPath, OnSaveFileDirectoryPathSuccessfullyLoaded,
                                                       save, isLoaded, isFileBehind);
};

} // namespace Halvesk
