// Any bytes are either refused with a reason, or give a record that survives being written and read again.

#include "progression/storage/SaveRecord.h"

#include <cstdint>
#include <cstdlib>

using namespace Halvesk;

namespace {

void Check(std::string_view bytes) {
    const SaveReadResult result = ReadSaveRecord(bytes);
    const bool isSound = result.record ? ReadSaveRecord(WriteSaveRecord(*result.record)).record == result.record
                                       : !result.failure.empty();
    if (!isSound) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    Check(input);

    // Chance alone would rarely get past the names, so the input also follows some part of a good file.
    static const std::string good = WriteSaveRecord({900, 120, "Bow_SteelDefender,"});
    if (size > 0) {
        Check(good.substr(0, data[0]).append(input.substr(1)));
    }
    return 0;
}
