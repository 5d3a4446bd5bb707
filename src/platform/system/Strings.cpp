/*
 * Converts between text and values, fills patterns, and walks UTF-8 by code point. Reading numbers
 * rests on ParseWhole and filling patterns on FillField, which reports a field it cannot fill so
 * that FillPattern leaves it as it stands. The character functions build on TakeCharacter, which
 * shortens the view it is given by at least one byte, so loops over it end.
 */
#include "platform/system/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace Halvesk {
namespace {

bool ContinuesCharacter(char byte) {
    return (byte & 0xC0) == 0x80;
}

// Parsing must stop exactly at the end: " 12 " gives 12, while "12px", an empty text and a number
// out of range give nothing.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    text = Trimmed(text);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// `shape` is zeros with at most one point among them; a point with no zeros after it leaves no decimals.
std::string ShapeNumber(double number, std::string_view shape) {
    const std::size_t point = shape.find('.');
    const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(shape.size() - point - 1);
    // The width includes the point: "0.0" gives 3 and one decimal, "00" gives 2 and none. For "0."
    // the point is left out, as none will be printed.
    const std::size_t width = decimals == 0 ? std::min(point, shape.size()) : shape.size();
    const double unit = std::pow(10.0, decimals);
    // Rounded here because formatting alone would turn the tie 2.25 into "2.2"; this way "0.0"
    // gives "2.3".
    const double rounded = std::round(number * unit) / unit;
    // The sign stands outside the width, so -7 in "00" becomes "-07". Testing the rounded value
    // keeps -0.04 in "0.0" from becoming "-0.0".
    return fmt::format("{}{:0{}.{}f}", rounded < 0 ? "-" : "", std::abs(rounded), width, decimals);
}

std::optional<std::string> FillField(std::string_view field, std::initializer_list<PatternArgument> arguments) {
    const std::size_t colon = field.find(':');
    const std::optional<int> index = ParseInt(field.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(arguments)) {
        return std::nullopt;
    }
    const PatternArgument& argument = arguments.begin()[*index];
    // Text and booleans carry no number, so a shape after the colon is ignored for them.
    const bool isShaped = colon != std::string_view::npos && argument.number;
    return isShaped ? ShapeNumber(*argument.number, field.substr(colon + 1)) : argument.text;
}

// Bytes of multibyte characters lie outside both ranges, so UTF-8 passes through unharmed.
std::string WithLettersShifted(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    for (char& letter : shifted) {
        if (letter >= fromA && letter < fromA + 26) {
            letter = static_cast<char>(letter - fromA + toA);
        }
    }
    return shifted;
}

} // namespace

std::string FloatToText(float value) {
    return fmt::format("{}", value);
}

// A brace that starts no valid field is copied alone and the scan goes on right after it, so
// "{{0}" with 5 gives "{5". Inserted text is not scanned again.
std::string FillPattern(std::string_view pattern, std::initializer_list<PatternArgument> arguments) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t close = pattern[i] == '{' ? pattern.find('}', i) : std::string_view::npos;
        const auto filled =
            close == std::string_view::npos ? std::nullopt : FillField(pattern.substr(i + 1, close - i - 1), arguments);
        if (filled) {
            text += *filled;
            i = close;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseWhole<float>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trimmed(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

// Gives one piece more than there are separators: "a," gives "a" and "", and an empty text one
// empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char byte : text) {
        if (byte == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += byte;
        }
    }
    return pieces;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view spaces = " \t\r\n";
    // In a blank text nothing is found; the minimum then removes all of it, and below npos + 1
    // wraps to 0. The result points into the caller's text.
    text.remove_prefix(std::min(text.find_first_not_of(spaces), text.size()));
    return text.substr(0, text.find_last_not_of(spaces) + 1);
}

std::string ToUpper(std::string_view text) {
    return WithLettersShifted(text, 'a', 'A');
}

std::string ToLower(std::string_view text) {
    return WithLettersShifted(text, 'A', 'a');
}

int CharacterCount(std::string_view text) {
    return static_cast<int>(std::ssize(text) - std::ranges::count_if(text, ContinuesCharacter));
}

std::string_view FirstCharacters(std::string_view text, int count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) {
        TakeCharacter(rest);
    }
    return text.substr(0, text.size() - rest.size());
}

// For an empty text the count is -1, which takes no characters and leaves it empty.
void RemoveLastCharacter(std::string& text) {
    text.resize(FirstCharacters(text, CharacterCount(text) - 1).size());
}

char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t malformed = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading ones give the length: none for ASCII, 2 to 4 for a longer character. A single
    // one marks a continuation byte, which cannot begin a character.
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return malformed;
    }
    // Keeps the lead byte's payload, then adds six bits a byte: E2 82 AC gives 2, 0x82 and 0x20AC,
    // the euro sign.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text, as it may begin the next character.
        if (text.empty() || !ContinuesCharacter(text.front())) {
            return malformed;
        }
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

std::string Printable(std::string_view text) {
    std::string printable;
    while (!text.empty()) {
        std::string_view rest = text;
        const char32_t character = TakeCharacter(rest);
        const std::string_view taken = text.substr(0, text.size() - rest.size());
        // A U+FFFD properly written in the text is no error, so its bytes tell it from a malformed
        // character.
        const bool isWhole = character != 0xFFFD || taken == "\xEF\xBF\xBD";
        if (isWhole && character >= 0x20 && character != 0x7F && (character < 0x80 || taken.size() > 1)) {
            printable += taken;
            text = rest;
        } else {
            // Only one byte is escaped before trying again, so E2 82 followed by "A" gives
            // "\xE2\x82A".
            printable += fmt::format("\\x{:02X}", static_cast<unsigned char>(text.front()));
            text.remove_prefix(1);
        }
    }
    return printable;
}

} // namespace Halvesk
