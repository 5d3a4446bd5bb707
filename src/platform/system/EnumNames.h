#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace Halvesk {

template <class Enum>
struct Enumerator {
    Enum value{};
    std::string_view name;
};

/// Reads enumerators' names from the compiler, so that no list of them is written a second time.
namespace EnumScan {

inline constexpr int SmallValues = 128;
inline constexpr int Candidates = SmallValues + 24;

/// 0..127, then the single bits from 128 up.
constexpr int Candidate(int index) {
    return index < SmallValues ? index : SmallValues << (index - SmallValues);
}

template <auto... Values>
constexpr const char* Spelling() {
    return __PRETTY_FUNCTION__;
}

/// Takes the next value off a list such as "Hand::Left, (Hand)2>]"; empty for a value without a name.
constexpr std::string_view TakeName(const char*& text) {
    const char* name = text;
    for (; *text != ',' && *text != '>' && *text != '}'; ++text) {
        if (*text == ':' || *text == ')' || *text == ' ') {
            name = text + 1;
        }
    }
    const std::string_view word(name, text++ - name);
    return word[0] >= '0' && word[0] <= '9' ? std::string_view() : word;
}

template <class Enum, int... Index>
constexpr auto Scan(std::integer_sequence<int, Index...>) {
    const char* text = Spelling<static_cast<Enum>(Candidate(Index))...>();
    while (*text++ != '=') {
    }
    text += 2;

    std::pair<std::array<Enumerator<Enum>, Candidates>, std::size_t> found{};
    for (int index = 0; index < Candidates; ++index) {
        const std::string_view name = TakeName(text);
        if (!name.empty() && static_cast<int>(static_cast<Enum>(Candidate(index))) == Candidate(index)) {
            found.first[found.second++] = {static_cast<Enum>(Candidate(index)), name};
        }
    }
    return found;
}

} // namespace EnumScan

/// The enumerators of an `enum class`, ascending. It finds the values 0..127 and the single bits up to 2^30.
template <class Enum>
std::span<const Enumerator<Enum>> Enumerators() {
    static const auto found = EnumScan::Scan<Enum>(std::make_integer_sequence<int, EnumScan::Candidates>());
    return {found.first.data(), found.second};
}

/// Empty for a value that has no name.
template <class Enum>
std::string_view EnumName(Enum value) {
    for (const Enumerator<Enum>& enumerator : Enumerators<Enum>()) {
        if (enumerator.value == value) {
            return enumerator.name;
        }
    }
    return {};
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (const Enumerator<Enum>& enumerator : Enumerators<Enum>()) {
        if (enumerator.name == name) {
            return enumerator.value;
        }
    }
    return std::nullopt;
}

} // namespace Halvesk
