/*
 * Checks the text helpers by direct calls on literals: pattern formatting, enum and integer
 * parsing, and UTF-8 handling by whole characters.
 */
#include "platform/system/Strings.h"

#include <gtest/gtest.h>

namespace Halvesk {
namespace {

enum class Fruit { Apple, Pear = 7, Melon = 1 << 30 };

TEST(Strings, PatternsSpellValuesTheGamesWay) {
    EXPECT_EQ(Format("{1} {0} {2} {3}", true, 50.0f, Fruit::Melon, "x"), "50 True Melon x");
    EXPECT_EQ(Format("{0:00}:{1:00} {2:0.0} {3:00}", 5, 123, 2.25f, -3), "05:123 2.3 -03");
    EXPECT_EQ(Format(" avg: {0:0.0} ms ({1:0.} fps)", 1000 / 89.6f, 89.6f), " avg: 11.2 ms (90 fps)");
    // 1234.5 is a tie and goes up to 1235, where rounding to even would give 1234; -0.4 becomes 0
    // without a minus.
    EXPECT_EQ(Format("{0:0.} {1:0.} {2:0.}", 7.4, 1234.5, -0.4), "7 1235 0");
    // Text that was put in is not scanned again, and a hole without an argument stays as it is.
    EXPECT_EQ(Format("{0} {1} {x} {", "{1}"), "{1} {1} {x} {");
    EXPECT_EQ(ToText(static_cast<Fruit>(3)), "3");
    EXPECT_EQ(ParseEnum<Fruit>("Pear"), Fruit::Pear);
    EXPECT_EQ(Enumerators<Fruit>().size(), 3u);
    EXPECT_FALSE(ParseInt("12x") || ParseInt("99999999999") || ParseInt(""));
}

TEST(Strings, LengthAndBackspaceCountCharacters) {
    std::string text = "a弓활";
    EXPECT_EQ(CharacterCount(text), 3);
    RemoveLastCharacter(text);
    EXPECT_EQ(text, "a弓");

    // Two of the three bytes of 弓, used up together as one character.
    std::string_view cutShort = "\xE5\xBC";
    EXPECT_EQ(TakeCharacter(cutShort), U'\uFFFD');
    EXPECT_TRUE(cutShort.empty());
}

} // namespace
} // namespace Halvesk
