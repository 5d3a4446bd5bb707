/*
 * Holds one record in memory and writes it out whole on every change. Work that needs the cloud
 * folder passes through LoadSaveFileDirectoryPath, which runs it at once if the folder is known
 * and otherwise queues it until the store answers. Loading then migrates the preferences, creates
 * a file, rewrites one that is behind or reads the existing one. Except after a migration, the
 * caches are filled from the record at the end.
 */
#include "progression/storage/OculusCloudStorage2Controller.h"

#include "platform/storage/Files.h"
#include "platform/store/Store.h"
#include "platform/system/Log.h"
#include "progression/equipment/PlayerEquipment.h"
#include "progression/experience/PlayerExperience.h"
#include "progression/storage/LocalStorageController.h"
#include "progression/storage/StoredProgress.h"

#include <utility>

namespace Halvesk {
namespace {

void LogSaveStep(std::string_view step) {
    Log::Info("***** {} *****", step);
}

SaveReadResult ReadSaveFile(const std::filesystem::path& file) {
    std::error_code failure;
    // The size is checked before any byte is read, so an oversized file is not loaded into memory.
    // If the size cannot be found, file_size returns the largest value of its type, so that
    // failure enters this branch too and supplies its own message.
    if (std::filesystem::file_size(file, failure) > maxSaveFileSize) {
        return {.failure = failure ? failure.message() : "the file is too large"};
    }
    const std::optional<std::string> bytes = Files::Read(file);
    return bytes ? ReadSaveRecord(*bytes) : SaveReadResult{.failure = "the file cannot be read"};
}

} // namespace

bool OculusCloudStorage2Controller::IsInUse() {
    return isLoaded && Store::Current().HasStoragePermission();
}

void OculusCloudStorage2Controller::SetExperience(int experience) {
    save.Experience = experience;
    SavePlayerProgressToFile();
}

void OculusCloudStorage2Controller::SetGold(int gold) {
    save.Gold = gold;
    SavePlayerProgressToFile();
}

void OculusCloudStorage2Controller::AddEquipmentItem(EquipmentItemKey itemKey) {
    save.Equipment = save.Equipment.value_or("") + EquipmentTextOf(itemKey);
    SavePlayerProgressToFile();
}

void OculusCloudStorage2Controller::Load() {
    LoadSaveFileDirectoryPath(LoadFromKnownDirectory);
}

void OculusCloudStorage2Controller::SaveNewPlayerProgressToFile() {
    std::string equipment;
    // Only bought items are listed; one whose flag is false is left out like one that is unknown.
    for (const auto& [key, isBought] : PlayerEquipment::BoughtItems) {
        equipment += isBought ? EquipmentTextOf(key) : "";
    }
    save = {PlayerExperience::cachedExperience, PlayerEquipment::CachedPlayerGold(), equipment};
    LoadSaveFileDirectoryPath(SavePlayerProgressToFile);
}

void OculusCloudStorage2Controller::LoadSaveFileDirectoryPath(void (*callback)()) {
    Store::Current().EnsureInitialized();
    if (!saveFileDirectoryPath.empty()) {
        callback();
        return;
    }
    // The callback is queued before the request, so that even an immediate answer finds it. If the
    // request fails it stays queued, and a later successful request runs it.
    OnSaveFileDirectoryPathSuccessfullyLoaded.push_back(callback);
    Store::Current().GetCloudFolder([](const StoreAnswer<std::string>& folder) {
        if (folder.IsError()) {
            Log::Error("Could not get Cloud Storage 2 user directory path, because: {}", folder.error);
            return;
        }
        saveFileDirectoryPath = folder.value;
        // The folder is set first because the callbacks build the file's path from it. The
        // exchange empties the queue before the loop, so a callback may queue more without
        // disturbing the iteration, and a second answer runs nothing twice.
        for (const auto pending : std::exchange(OnSaveFileDirectoryPathSuccessfullyLoaded, {})) {
            pending();
        }
    });
}

void OculusCloudStorage2Controller::LoadFromKnownDirectory() {
    isLoaded = true;
    std::error_code failure;
    const bool isMissing = !std::filesystem::exists(SaveFilePath(), failure);
    if (isMissing && LocalStorageController::HasSomethingSaved()) {
        LogSaveStep("Migrating save from local storage to cloud");
        RestoreFromLocalStorage();
        // Nothing more is needed here: the restore has filled the caches from the preferences and
        // built the record from them.
        return;
    }
    // A new file does not end the method. If its write succeeded it is read back below; if it
    // failed, isFileBehind is set and the write is tried once more.
    if (isMissing) {
        LogSaveStep("Initializing save file");
        CreateNewSaveFile();
    }
    if (isFileBehind) {
        // Reading it would bring back older progress.
        SavePlayerProgressToFile();
    } else {
        LogSaveStep("Loading save file");
        LoadSaveFromFile();
    }

    LoadEquipment();
    PlayerEquipment::SetCachedPlayerGold(save.Gold);
    PlayerExperience::cachedExperience = save.Experience;
}

void OculusCloudStorage2Controller::RestoreFromLocalStorage() {
    // The order matters, because the new record is built from the caches that this call fills.
    LocalStorageController::Load();
    SaveNewPlayerProgressToFile();
}

void OculusCloudStorage2Controller::CreateNewSaveFile() {
    // The equipment is an empty text here, not an absent one, and the file tells the two apart.
    save = {.Equipment = ""};
    SavePlayerProgressToFile();
}

void OculusCloudStorage2Controller::LoadSaveFromFile() {
    const SaveReadResult result = ReadSaveFile(SaveFilePath());
    if (result.record) {
        save = *result.record;
        save.Experience = SoundAmount(save.Experience, "save.dat", "Experience");
        save.Gold = SoundAmount(save.Gold, "save.dat", "Gold");
        if (result.bytesPastTheEnd > 0) {
            Log::Warning("save.dat: the {} bytes after the record are left out", result.bytesPastTheEnd);
        }
        return;
    }
    Log::Error("Could not load save, beacuse {}. Recovering save from local storage", result.failure);
    // The unreadable file must be moved away before the restore, which writes a new one to the
    // same path.
    Files::KeepAside(SaveFilePath());
    RestoreFromLocalStorage();
}

void OculusCloudStorage2Controller::LoadEquipment() {
    PlayerEquipment::InitEquipmentWithDefaults();
    for (const EquipmentItemKey key : ReadEquipmentText(save.Equipment.value_or(""), "save.dat")) {
        PlayerEquipment::SetIsItemBoughtCached(key, true);
    }
}

void OculusCloudStorage2Controller::SavePlayerProgressToFile() {
    if (saveFileDirectoryPath.empty()) {
        Log::Error("Could not save the progress: the cloud folder is not known yet");
        return;
    }
    // The result decides what the next load does: after a failed write the record in memory is
    // newer than the file, so it is written again instead of being replaced by the file.
    isFileBehind = !Files::Replace(SaveFilePath(), WriteSaveRecord(save));
    if (isFileBehind) {
        Log::Error("Could not save the progress to {}", SaveFilePath());
    } else if (const std::function<void()> listener = std::exchange(OnProgressSaved, {})) {
        // The exchange has already emptied OnProgressSaved, so the listener runs once and may set
        // a successor from within. A failed write leaves it waiting.
        listener();
    }
}

} // namespace Halvesk
