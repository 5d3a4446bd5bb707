#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Halvesk {

/// The lasting progress of a player, as the save file holds it.
struct OculusCloudStorage2SaveData {
    int Experience = 0;
    int Gold = 0;
    /// The names of the bought items, each followed by a comma.
    std::optional<std::string> Equipment;

    bool operator==(const OculusCloudStorage2SaveData&) const = default;
};

/// No save file comes near this size, so a larger one is refused.
constexpr std::size_t maxSaveFileSize = 1 << 20;

/// The bytes of a save file: the record in the MS-NRBF object format.
std::string WriteSaveRecord(const OculusCloudStorage2SaveData& record);

/// What reading a save file gave: the record, or why there is none.
struct SaveReadResult {
    std::optional<OculusCloudStorage2SaveData> record;
    std::string failure;
    /// What follows the record's end mark, which no writer puts there.
    std::size_t bytesPastTheEnd = 0;
};

/// Understands the one known record and nothing else of the format, so any bytes are safe to pass.
SaveReadResult ReadSaveRecord(std::string_view bytes);

} // namespace Halvesk
