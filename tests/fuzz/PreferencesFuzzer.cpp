// Any bytes in the preference file leave a store that opens again as it was, from a file that is sound: what could
// be read stays, and the rest is kept aside once.

#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Log.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>

using namespace Halvesk;

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        // A folder in memory, where syncing a file costs nothing, if there is one.
        const std::filesystem::path memory = "/dev/shm";
        std::error_code error;
        const bool hasMemory = std::filesystem::is_directory(memory, error) && access(memory.c_str(), W_OK) == 0;
        std::string pattern = (hasMemory ? memory : std::filesystem::temp_directory_path()) / "quiverfall-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            std::abort();
        }
        std::atexit([] { std::filesystem::remove_all(Folder()); });
        return std::filesystem::path(pattern);
    }();
    return folder;
}

void Check(std::string_view bytes) {
    const std::filesystem::path file = Folder() / "preferences.txt";
    if (!Files::Replace(file, bytes)) {
        std::abort();
    }
    Preferences::Open(file);
    const Preferences::Table opened = Preferences::All();
    std::filesystem::remove(file.string() + ".damaged-1");

    Preferences::Open(file);
    if (Preferences::All() != opened || std::filesystem::exists(file.string() + ".damaged-1")) {
        std::abort();
    }
    Preferences::Close();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Log::Sink standardError = Log::SetSink([](LogLevel, std::string_view) {});
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    Check(input);

    // Chance alone would rarely write the heading, so the input also follows it.
    Check(std::string("quiverfall preferences 1\n").append(input));
    return 0;
}
