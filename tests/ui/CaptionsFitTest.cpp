/*
 * Walks through the menu and a match in three languages and gathers the texts that do not fit
 * their boxes. Each language is set before the active scene's texts are laid out afresh, inactive
 * ones included, so closed windows are measured too. A failure prints the path and wording of each
 * such text.
 */
#include "foundation/settings/SettingsUtility.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextLayout.h"
#include "support/GameTest.h"

namespace Halvesk {

namespace {

/// Every text of the level that has had to shrink so far that it is hard to read, or overflows all the same.
std::vector<std::string> CrampedTexts() {
    constexpr float LeastShare = 0.65f;
    std::vector<std::string> cramped;
    for (const Ref<Text>& text : Scenes::Active().FindAll<Text>(Inactive::Include)) {
        TextLayout layout;
        layout.Arrange(text->text, *text, text->size);
        if (layout.glyphs.empty()) {
            continue;
        }
        // One unit of slack is allowed on each axis. A text that may not shrink skips this test
        // but still meets the next one, where the first glyph stands for the whole text: with a
        // font size of 40, a glyph below 26 counts as cramped.
        const bool overflows = text->shrinksToFit && glm::any(glm::greaterThan(layout.extent, text->size + 1.0f));
        if (overflows || layout.glyphs.front().size < LeastShare * text->fontSize) {
            cramped.push_back(text->Object().Path() + ": " + text->text);
        }
    }
    return cramped;
}

class CaptionsFitTest : public GameTest {
protected:
    static void ExpectRoomInEveryLanguage() {
        for (const char* language : {"zh_cn", "kr", "en"}) {
            SettingsUtility::SetCurrentLanguage(language);
            EXPECT_THAT(CrampedTexts(), testing::IsEmpty()) << language;
        }
    }
};

TEST_F(CaptionsFitTest, InEveryWindowOfTheMenuAndOfAMatch) {
    GoToMainMenu();
    ExpectRoomInEveryLanguage();
    EnterMatch();
    ExpectRoomInEveryLanguage();
    EXPECT_EQ(Logged("No file of data/strings/extra"), 0);
}

TEST_F(CaptionsFitTest, InTheTournamentsBoardsAndWindows) {
    Launch({"--build", "tournament"});
    GoToMainMenu();
    ExpectRoomInEveryLanguage();
    EnterMatch();
    ExpectRoomInEveryLanguage();
}

} // namespace

} // namespace Halvesk
