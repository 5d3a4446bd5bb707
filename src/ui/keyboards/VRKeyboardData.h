/*
 * Holds one table of labels per keyboard state, matched to the keys by index. The labels are also
 * the values that a click reports, so the named constants serve both as captions and as the
 * commands that the layouts compare against. Tables for the same set of keys must keep the same
 * length and the same places for their command keys.
 */
#pragma once

#include <array>
#include <string_view>

namespace Halvesk {

/// The labels of the keyboards' keys, in the order of their buttons.
namespace VRKeyboardData {

inline constexpr std::string_view ABC = "abc";
inline constexpr std::string_view SYM = "sym";
// Shown on the letter page of the extra keyboard, where a click on it opens the digits. No key
// that types may carry this exact text.
inline constexpr std::string_view NUM = "123";
inline constexpr std::string_view BACK = "BACK";
inline constexpr std::string_view ENTER = "ENTER";
inline constexpr std::string_view UP = "UP";
inline constexpr std::string_view LOW = "LOW";

// clang-format off
inline constexpr std::array<std::string_view, 44> allLettersLowercase{
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0",
    "q", "w", "e", "r", "t", "y", "u", "i", "o", "p",
    SYM, "a", "s", "d", "f", "g", "h", "j", "k", "l",
    UP, "z", "x", "c", "v", "b", "n", "m", BACK,
    ".com", "@", " ", ".", ENTER};

inline constexpr std::array<std::string_view, 44> allLettersUppercase{
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0",
    "Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P",
    SYM, "A", "S", "D", "F", "G", "H", "J", "K", "L",
    LOW, "Z", "X", "C", "V", "B", "N", "M", BACK,
    ".com", "@", " ", ".", ENTER};

// ABC stands at index 20, where the letter tables have SYM, so one button switches both ways.
// Index 30, the shift key's place among the letters, types a symbol here.
inline constexpr std::array<std::string_view, 44> allSpecials{
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0",
    "!", "~", "#", "$", "%", "^", "&", "*", "(", ")",
    ABC, "-", "_", "+", "=", "\\", ";", ":", "'", "\"",
    "№", "{", "}", "<", ">", ",", "/", "?", BACK,
    ".com", "@", " ", ".", ENTER};

inline constexpr std::array<std::string_view, 34> extraLettersLowercase{
    "q", "w", "e", "r", "t", "y", "u", "i", "o", "p",
    "a", "s", "d", "f", "g", "h", "j", "k", "l", "/",
    UP, "z", "x", "c", "v", "b", "n", "m", BACK,
    NUM, "-", " ", ".", ENTER};

inline constexpr std::array<std::string_view, 34> extraLettersUppercase{
    "Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P",
    "A", "S", "D", "F", "G", "H", "J", "K", "L", "/",
    LOW, "Z", "X", "C", "V", "B", "N", "M", BACK,
    NUM, "-", " ", ".", ENTER};

// ABC comes before the zero, at index 9, so the buttons below KeysSpecials must stand in that
// order too.
inline constexpr std::array<std::string_view, 12> extraSpecials{
    "1", "2", "3", "4", "5", "6", "7", "8", "9", ABC, "0", BACK};

inline constexpr std::array<std::string_view, 11> liteSpecials{
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", BACK};
// clang-format on

} // namespace VRKeyboardData

} // namespace Halvesk
