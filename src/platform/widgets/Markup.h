#pragma once

#include "platform/math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Halvesk {

/// Makes a text show exactly as it is, whatever tags it holds.
std::string EscapeMarkup(std::string_view text);
/// "#RRGGBBAA", for a `<color=...>` tag.
std::string ToMarkup(const Color& color);
/// The text as it is read: without its tags, and with escapes undone.
std::string WithoutMarkup(std::string_view text);

/// A character, and what the tags around it say.
struct MarkedCharacter {
    char32_t character = 0;
    std::optional<Color> color;
    std::optional<float> size;
    bool isBold = false;
};

/// Replaces the list's contents.
void ParseMarkup(std::string_view text, std::vector<MarkedCharacter>& characters);

} // namespace Halvesk
