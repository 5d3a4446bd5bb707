// Any bytes are either refused with a reason, or give a table that survives being written and read again.

#include "progression/leaderboards/LocalLeaderboardData.h"

#include <cstdint>
#include <cstdlib>

using namespace Halvesk;

namespace {

void Check(std::string_view bytes) {
    std::string damage;
    const std::optional<LocalLeaderboardDataTable> table = LeaderboardFileFormat::Read(bytes, &damage);
    const bool isSound =
        table ? LeaderboardFileFormat::Read(LeaderboardFileFormat::Write(*table)) == table : !damage.empty();
    if (!isSound) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    Check(input);

    // Chance alone would rarely get past the class names, so the input also changes a good file: its first byte
    // says where, and the rest is written over the file from there.
    static const std::string good = LeaderboardFileFormat::Write(
        {.Rows = std::vector<LocalLeaderboardDataRow>{{"00000000-0000-0000-0000-000000000000", "Robin", 300},
                                                      {"5f0e3a2c-1b4d-4c8e-9a7f-3d2e1c0b9a88", "Will", 20}},
         .version = 3});
    if (size > 0) {
        std::string changed = good;
        const std::size_t at = data[0] * good.size() / 256;
        changed.replace(at, std::min(input.size() - 1, good.size() - at), input.substr(1));
        Check(changed);
    }
    return 0;
}
