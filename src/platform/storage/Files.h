#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Halvesk {

/// Where the game reads and writes.
struct Folders {
    std::filesystem::path assets;   ///< The game's own data/, read only.
    std::filesystem::path settings; ///< Preferences.
    std::filesystem::path saves;    ///< Progress, and the store's folders.
    std::filesystem::path logs;

    static const Folders& Current();
    /// Uses the XDG folders, or `dataDir` for all three if it is given, and creates them. Throws a FatalError that
    /// names a folder which cannot be written.
    static void Choose(const std::filesystem::path& dataDir);
};

namespace Files {

/// Nothing if the file is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);
/// Writes "<name>.tmp" beside it and renames that, so the old or the new contents are there at every moment. True
/// once both the contents and the new name are on the disk, so that even a power cut keeps one or the other.
[[nodiscard]] bool Replace(const std::filesystem::path& file, std::string_view contents);
/// Renames a damaged file to the first free "<name>.damaged-N", and logs it with what is wrong with it.
bool KeepAside(const std::filesystem::path& file, std::string_view damage = "cannot be read");

} // namespace Files
} // namespace Halvesk
