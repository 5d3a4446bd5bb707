#pragma once

#include <array>
#include <bit>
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

/// A power of two. Specialise it for an enumeration that counts further.
template <class Enum>
inline constexpr unsigned SmallValues = 128;
template <class Enum>
inline constexpr int Candidates = SmallValues<Enum> + std::countl_zero(SmallValues<Enum>);

/// The small values, then the single bits above them.
template <class Enum>
constexpr int Candidate(int index) {
    constexpr int small = SmallValues<Enum>;
    return index < small ? index : small << (index - small);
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
    const char* text = Spelling<static_cast<Enum>(Candidate<Enum>(Index))...>();
    while (*text++ != '=') {
    }
    text += 2;

    std::pair<std::array<Enumerator<Enum>, Candidates<Enum>>, std::size_t> found{};
    for (int index = 0; index < Candidates<Enum>; ++index) {
        const std::string_view name = TakeName(text);
        if (!name.empty() && static_cast<int>(static_cast<Enum>(Candidate<Enum>(index))) == Candidate<Enum>(index)) {
            found.first[found.second++] = {static_cast<Enum>(Candidate<Enum>(index)), name};
        }
    }
    return found;
}

} // namespace EnumScan

/// The enumerators of an `enum class`, ascending. It finds the values 0..127 and the single bits up to 2^30.
template <class Enum>
std::span<const Enumerator<Enum>> Enumerators() {
    static const auto found = EnumScan::Scan<Enum>(std::make_integer_sequence<int, EnumScan::Candidates<Enum>>());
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
