/*
 * Converts colours to and from hexadecimal digits, two for each of red, green and blue; alpha is
 * not written.
 */
#include "foundation/text/ColorConverter.h"

#include "platform/rendering/Texture.h"

#include <charconv>
#include <fmt/core.h>

namespace Halvesk {

std::string ColorConverter::ColorToHex(const Color& color) {
    const PackedColor bytes = Packed(color);
    return fmt::format("#{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

Color ColorConverter::HexToColor(std::string_view hex) {
    constexpr std::size_t digitCount = 6;
    // Longer text is cut, so "FF8000CC" reads as FF8000.
    hex = hex.substr(0, digitCount);
    std::uint32_t rgb = 0;
    const char* end = std::from_chars(hex.data(), hex.data() + hex.size(), rgb, 16).ptr;
    // Parsing stops at the first character that is no hexadecimal digit: "12G456" ends after two,
    // which gives black.
    return end - hex.data() == digitCount ? Color::Hex(rgb) : Colors::Black;
}

} // namespace Halvesk
