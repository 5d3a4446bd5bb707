/*
 * Makes and checks identifiers as text: New spells out 16 random bytes with the version and
 * variant bits set, and IsStandard compares a text with the layout of Zero.
 */
#include "platform/system/Guid.h"

#include "platform/system/Crypto.h"

namespace Halvesk::Guid {

std::string New() {
    std::string bytes = Crypto::RandomBytes(16);
    bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40); // version 4: random
    bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80); // the standard variant
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        // A char may be signed, and a negative one would give a negative index.
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text += Digits[byte >> 4];
        text += Digits[byte & 0x0f];
    }
    return text;
}

bool IsStandard(std::string_view text) {
    if (text.size() != Zero.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool isDigit = (text[i] >= '0' && text[i] <= '9') || (text[i] >= 'a' && text[i] <= 'f');
        // Where Zero has a hyphen the text must too; elsewhere it needs a lower-case digit.
        if (Zero[i] == '-' ? text[i] != '-' : !isDigit) {
            return false;
        }
    }
    return true;
}

} // namespace Halvesk::Guid
