/*
 * Locates the game's folders, and reads, replaces and sets aside whole files. One shared Folders
 * object starts with just the assets path, so Choose must run before the settings, saves and logs
 * paths hold anything. A file operation that fails reports it through an empty optional or false,
 * whereas a folder that cannot be written throws a FatalError.
 */
#include "platform/storage/Files.h"

#include "platform/system/FatalError.h"
#include "platform/system/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace Halvesk {
namespace {

namespace fs = std::filesystem;

using OpenFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

/// Built or installed, the data lies in share/ beside the programs' bin/.
Folders& CurrentFolders() {
    // A program at /opt/game/bin/play gives /opt/game/share/quiverfall. Links are resolved first,
    // so starting the program through a symbolic link elsewhere still finds the data.
    static Folders folders{.assets = fs::canonical("/proc/self/exe").parent_path().parent_path() / "share/quiverfall"};
    return folders;
}

// A variable that is set but empty counts as unset. Without HOME as well, the path starts at the
// working directory.
fs::path XdgFolder(const char* variable, const char* belowHome) {
    const char* chosen = std::getenv(variable);
    const char* home = std::getenv("HOME");
    return (chosen && *chosen ? fs::path(chosen) : fs::path(home ? home : ".") / belowHome) / "quiverfall";
}

fs::path WritableFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // Making files in a folder takes both write and search permission. An existing folder passes
    // create_directories without an error, so it is tested here.
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0) {
        error.assign(errno, std::generic_category());
    }
    if (error) {
        throw FatalError(fmt::format("cannot write to the data folder {}: {}", folder.string(), error.message()));
    }
    // Absolute, so that a later change of the working directory does not redirect it.
    return fs::absolute(folder);
}

bool SyncFolderOf(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    // A file system that cannot sync a folder says so with EINVAL, and keeps its names by other means.
    const bool isSynced = fsync(descriptor) == 0 || errno == EINVAL;
    close(descriptor);
    return isSynced;
}

} // namespace

const Folders& Folders::Current() {
    return CurrentFolders();
}

void Folders::Choose(const fs::path& dataDir) {
    const auto choose = [&](const char* variable, const char* belowHome) {
        return WritableFolder(dataDir.empty() ? XdgFolder(variable, belowHome) : dataDir);
    };
    CurrentFolders().settings = choose("XDG_CONFIG_HOME", ".config");
    CurrentFolders().saves = choose("XDG_DATA_HOME", ".local/share");
    CurrentFolders().logs = choose("XDG_STATE_HOME", ".local/state");
}

std::optional<std::string> Files::Read(const fs::path& file) {
    const OpenFile stream(std::fopen(file.c_str(), "rbe"), std::fclose);
    if (!stream) {
        return std::nullopt;
    }
    std::string contents;
    std::array<char, 16384> block;
    while (const std::size_t size = std::fread(block.data(), 1, block.size(), stream.get())) {
        contents.append(block.data(), size);
    }
    // A read error ends the loop just as the end of the file does, so a partial text has to be
    // told apart here. An empty file gives an empty text, not nothing.
    return std::ferror(stream.get()) ? std::nullopt : std::optional(std::move(contents));
}

bool Files::Replace(const fs::path& file, std::string_view contents) {
    // One name for each file, so that what a killed write leaves behind is taken up by the next one.
    const fs::path temporary = file.string() + ".tmp";
    const OpenFile stream(std::fopen(temporary.c_str(), "wbe"), std::fclose);
    if (!stream) {
        return false;
    }
    // fwrite gives 0 for an empty text, which would otherwise look like a failure.
    const bool isWritten = contents.empty() || std::fwrite(contents.data(), contents.size(), 1, stream.get()) == 1;
    // The order matters: fflush hands the C buffer to the system, fsync puts it on the disk, and
    // only then may the rename replace the old file. An earlier rename could leave the name on
    // incomplete contents after a power cut.
    if (!isWritten || std::fflush(stream.get()) != 0 || fsync(fileno(stream.get())) != 0 ||
        std::rename(temporary.c_str(), file.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    // The new name is on the disk only once the folder that holds it is.
    return SyncFolderOf(file);
}

bool Files::KeepAside(const fs::path& file, std::string_view damage) {
    std::error_code error;
    fs::path aside;
    // The empty path forces a first pass. If damaged-1 is taken, the second pass settles on
    // damaged-2, so earlier copies are kept.
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    fs::rename(file, aside, error);
    if (error) {
        Log::Error("{} cannot be read or moved: {}", file.string(), error.message());
    } else {
        Log::Warning("{} {}; it is kept as {}", file.string(), damage, aside.filename().string());
    }
    return !error;
}

} // namespace Halvesk
