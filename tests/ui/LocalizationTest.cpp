/*
 * Switches the language through LanguageChanger and checks the texts that follow from it: the
 * global text variables, the labels of windows, and the reasons for a disconnection. The last test
 * feeds small faulty tables to TextTable and expects a FatalError that names the fault.
 */
#include "content/windows/WindowKit.h"
#include "platform/storage/Data.h"
#include "platform/system/FatalError.h"
#include "support/SceneTest.h"
#include "ui/localization/ItemsDescriptionLocalizer.h"
#include "ui/localization/LanguageChanger.h"
#include "ui/localization/SpellsDescriptionLocalizer.h"
#include "ui/localization/Translation.h"
#include "ui/menu/DisconnectionWindowController.h"

#include <set>

namespace Halvesk {

namespace {

using LocalizationTest = SceneTest;

TEST_F(LocalizationTest, EveryLanguageFillsEveryText) {
    auto& changer = NewObject().Add<LanguageChanger>();
    // An unknown code such as elvish ends with the English texts.
    for (const auto& [language, yes] : {std::pair{"zh_cn", "是"}, {"kr", "예"}, {"en", "Yes"}, {"elvish", "Yes"}}) {
        SCOPED_TRACE(language);
        changer.ChangeLanguage(language);
        EXPECT_EQ(CoreTexts::lbYes, yes);
// The text lists are macros that apply their argument to each name, so a text added to a list is
// checked here without a change to the test.
#define EXPECT_CORE_TEXT(name) EXPECT_NE(CoreTexts::name, "");
#define EXPECT_GAME_TEXT(name) EXPECT_NE(GameTexts::name, "");
        HALVESK_CORE_TEXTS(EXPECT_CORE_TEXT)
        HALVESK_GAME_TEXTS(EXPECT_GAME_TEXT)
    }
    EXPECT_EQ(SpellsDescriptionLocalizer::GetSpellName(AbilityType::IceBlizzard), "Ice Blizzard");
    EXPECT_EQ(SpellsDescriptionLocalizer::GetSpellName(AbilityType::None), "Error");
    EXPECT_EQ(ItemsDescriptionLocalizer::GetItemName(static_cast<EquipmentItemKey>(13)), "Breath of the Shadow");
    EXPECT_EQ(ItemsDescriptionLocalizer::GetItemName(static_cast<EquipmentItemKey>(15)), "Error");
}

TEST_F(LocalizationTest, AClosedWindowFollowsTheLanguage) {
    auto& changer = NewObject().Add<LanguageChanger>();
    const Area window = AddWindow(NewObject(), "Window", {600, 400});
    // The label is given the address of the text, not its value, so it can be composed again when
    // the language changes. The window is never activated here.
    const Text& wave = AddLabel(window, {&CoreTexts::lbWave, ":"});
    const Text& extra = AddLabel(window, &ExtraText("lbGrab"));

    changer.ChangeLanguage("kr");
    EXPECT_EQ(wave.text, "웨이브:");
    EXPECT_EQ(extra.text, "잡기");
}

TEST_F(LocalizationTest, TheServersReasonsForADisconnectionAreInEveryLanguage) {
    auto& changer = NewObject().Add<LanguageChanger>();
    // One set serves all three languages, so the 21 reasons must differ between causes and between
    // languages; insert reports false for a repeated one.
    std::set<std::string> reasons;
    for (const char* language : {"en", "zh_cn", "kr"}) {
        changer.ChangeLanguage(language);
        for (const DisconnectCause cause :
             {DisconnectCause::ServerUnreachable, DisconnectCause::ServerFull, DisconnectCause::ServerStopped,
              DisconnectCause::WrongProtocolVersion, DisconnectCause::Kicked, DisconnectCause::Misbehaved,
              DisconnectCause::TooLarge}) {
            EXPECT_TRUE(reasons.insert(DisconnectionWindowController::ReasonFor(cause)).second)
                << language << " " << Describe(cause);
        }
    }
    changer.ChangeLanguage("kr");
    EXPECT_EQ(DisconnectionWindowController::ReasonFor(DisconnectCause::ConnectionLost), "");
}

TEST_F(LocalizationTest, AFaultyTableIsRefusedByName) {
    // In order: a missing language, an empty text, a placeholder lost in one language, a
    // placeholder with another number, and a table without the text that is asked for.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"lbA": {"en": "A", "zh_cn": "甲"}})", "lbA"},
        {R"({"lbA": {"en": "A", "zh_cn": "", "kr": "가"}})", "not empty"},
        {R"({"lbA": {"en": "{0} s", "zh_cn": "{0} 秒", "kr": "초"}})", "placeholders"},
        {R"({"lbA": {"en": "{0} s", "zh_cn": "{1} 秒", "kr": "{0}초"}})", "placeholders"},
        {R"({"lbB": {"en": "B", "zh_cn": "乙", "kr": "나"}})", "lbA"},
    };
    for (const auto& [json, complaint] : cases) {
        // ThrowsMessage calls this itself, so the reading and the look-up both belong inside it: a
        // complaint from either one counts.
        const auto readText = [json = json] {
            TextTable table;
            table.Read(Data::Parse(json, "texts.json"), Language::en);
            return table["lbA"];
        };
        EXPECT_THAT(readText, testing::ThrowsMessage<FatalError>(testing::HasSubstr(complaint))) << json;
    }
}

} // namespace

} // namespace Halvesk
