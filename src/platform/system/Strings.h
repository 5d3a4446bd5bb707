#pragma once

#include "platform/system/EnumNames.h"

#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

namespace Halvesk {

/// The shortest text that reads back as the same number ("50", "0.1"), whatever the locale.
std::string FloatToText(float value);

/// A value as the game spells it: "True" and "False", enumerations by name, floats in their shortest form.
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_enum_v<T>) {
        const std::string_view name = EnumName(value);
        return name.empty() ? std::to_string(static_cast<long long>(value)) : std::string(name);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return FloatToText(static_cast<float>(value));
    } else {
        return std::string(value);
    }
}

/// One value of a pattern.
struct PatternArgument {
    template <class T>
    PatternArgument(const T& value) : text(ToText(value)) {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            number = static_cast<double>(value);
        }
    }

    std::string text;
    std::optional<double> number;
};

std::string FillPattern(std::string_view pattern, std::initializer_list<PatternArgument> arguments);

/// Fills a pattern that is only known at run time, such as a translation: "{0}", "{0:00}" (at least two digits) and
/// "{0:0.0}" (one decimal) and "{0:0.}" (no decimals). Anything else, and a number without an argument, stays as it is.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FillPattern(pattern, {PatternArgument(args)...});
}

/// The whole text must be the number; spaces around it are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// "True" or "False", in any case.
std::optional<bool> ParseBool(std::string_view text);

/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trimmed(std::string_view text);
/// These change ASCII letters only.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

// Text is UTF-8, and a character is a code point.
int CharacterCount(std::string_view text);
std::string_view FirstCharacters(std::string_view text, int count);
void RemoveLastCharacter(std::string& text);
/// Takes the first character off a text that is not empty. A malformed one reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);
/// For a message about something read from outside: control bytes and bytes that are no UTF-8 become "\xNN".
std::string Printable(std::string_view text);

} // namespace Halvesk
