/*
 * Spells a text's SHA-256 digest as pairs of hexadecimal digits.
 */
#include "foundation/text/StringHasher.h"

#include "platform/system/Crypto.h"

#include <fmt/core.h>

namespace Halvesk {

std::string StringHasher::GetStringSha256Hash(std::string_view text) {
    std::string digits;
    if (!text.empty()) {
        for (const char byte : Crypto::Sha256(text)) {
            // Without the cast, a signed char holding 0xAB would print as "-55".
            digits += fmt::format("{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return digits;
}

} // namespace Halvesk
