/*
 * Builds the settings window for the main menu or for a match, with two complete layouts, normal
 * and arcade, over the same board. Each SettingsLayout fills one of them: its rows call the same
 * window controller, while the toggles go to the pinner's set for that layout or to its separate
 * fields. A single SettingsMenu serves both layouts. The controller, the menu and the pinner must
 * be in place before the layouts are built, because the layouts write into all three.
 */
#include "content/windows/settings/SettingsWindow.h"

#include "content/windows/Icons.h"
#include "content/windows/WindowKit.h"
#include "content/windows/settings/LanguageRows.h"
#include "lobby/voice/SwapVoiceImages.h"
#include "ui/links/Addresses.h"
#include "ui/links/ExternalLinkController.h"
#include "ui/localization/FontChanger.h"
#include "ui/settings/SettingMenuArcadePinner.h"
#include "ui/settings/SettingsRows.h"
#include "ui/settings/SettingsWindowController.h"

namespace Halvesk {

namespace {

using SettingsWindow = SettingsWindowController;

/// Fills in one of the window's two layouts.
class SettingsLayout {
public:
    // Binds widgets to one of the pinner's two sets, so the rows common to both layouts need no
    // check of their own.
    SettingsLayout(SettingsWindow& window, SettingMenuArcadePinner& pinner, SettingsPlace place, bool isArcade)
        : window(window),
          pinner(pinner),
          widgets(isArcade ? pinner.arcade : pinner.nonArcade),
          place(place),
          isArcade(isArcade) {}

    SceneObject& AddTo(const Area& area) {
        const Area layout = area.Group(isArcade ? "Arcade layout" : "Normal layout");
        // The third column exists only in the main menu, so columns[2] may be used only under the
        // same condition.
        std::vector<Area> columns = layout.Columns(place == SettingsPlace::MainMenu ? 3 : 2, 44);
        AddGameplay(columns[0]);
        AddAudio(columns[1]);
        if (place != SettingsPlace::SingleplayerMatch) {
            // The voice group takes what AddAudio has left of its column, so it must come second.
            AddVoice(columns[1].Group("Voice"));
        }
        if (place == SettingsPlace::MainMenu) {
            AddPrivacy(columns[2]);
            AddLanguages(columns[2].Group("Language"));
        }
        return layout.Object();
    }

private:
    static void AddSection(Area& column, const Caption& caption) {
        AddHeading(column.CutTop(Kit::RowHeight, 10), caption);
    }

    // The column is taken by reference and shrinks by a row and a gap of 6 with each call, so the
    // order of calls is the order on screen.
    ToggleButton AddRow(Area& column, std::string name, const Caption& caption, void (SettingsWindow::*onPress)()) {
        return AddToggle(column.CutTop(Kit::RowHeight, 6), std::move(name), caption).OnPress(window, onPress);
    }

    void AddGameplay(Area& column) {
        AddSection(column, &CoreTexts::lbGameplay);
        // The arcade layout has neither of these rows, and its set of widgets gets no arrow offset
        // toggle here.
        if (!isArcade) {
            widgets.arrowHandOffsetToggle = AddRow(column, "ArrowHandOffset", &GameTexts::lbArrowHandOffset,
                                                   &SettingsWindow::OnArrowHandOffestToggle)
                                                .toggle;
            pinner.controllerVibrationsNonArcade = AddRow(column, "Vibrations", &CoreTexts::cbControllerVibrations,
                                                          &SettingsWindow::OnControllerVibrationsToggle)
                                                       .toggle;
        }
        widgets.snapTurnToggle =
            AddRow(column, "SnapTurn", &CoreTexts::cbSnapTurn, &SettingsWindow::OnAlwaysSnapTurn).toggle;

        // Cuts no height, only the default gap, to set the next section apart.
        column.CutTop(0);
        AddSection(column, &CoreTexts::lbDominantHand);
        // This window lets the hand be changed only in the main menu. Elsewhere a plain label
        // stands in for the button, and dominantHandText refers to whichever was built.
        if (place == SettingsPlace::MainMenu) {
            widgets.dominantHandText = AddButton(column.CutTop(76).Inset(6, 2), "DominantHand", {})
                                           .OnPress(window, &SettingsWindow::OnDominantHandChange)
                                           .label;
        } else {
            widgets.dominantHandText =
                AddLabel(column.CutTop(48, 0), {}, {.align = TextAlign::Left, .typeface = Typeface::Bold});
            AddLabel(column.CutTop(72), &CoreTexts::lbGoBackToMenuToChangeDominantHand,
                     {.size = Kit::SmallText, .align = TextAlign::Left, .color = Kit::FadedInk});
        }
    }

    void AddAudio(Area& column) {
        AddSection(column, &CoreTexts::lbAudio);
        widgets.musicToggle = AddRow(column, "Music", &CoreTexts::cbMusic, &SettingsWindow::OnMusicToggle).toggle;
        if (!isArcade) {
            pinner.soundsToggleNonArcade =
                AddRow(column, "Sounds", &CoreTexts::cbSounds, &SettingsWindow::OnSoundToggle).toggle;
        }
        column.CutTop(0);
    }

    void AddVoice(Area column) {
        // Runs once per layout that has voice, so the list ends with two groups, or none in a
        // single-player match.
        window.voiceSettings.emplace_back(column.Object());
        AddSection(column, &CoreTexts::btMultiplayer);
        ToggleButton voice = AddRow(column, "VoiceChat", &CoreTexts::cbVoiceChat, &SettingsWindow::OnVoiceChatToggle);
        auto& images = voice.object.Add<SwapVoiceImages>();
        images.imagesMic = {Icons::Microphone(), Icons::MicrophoneOff()};
        // The icon sits on the toggle's own face, at its right end.
        images.mic = AddIcon(voice.face.CutRight(Kit::RowHeight).Inset(7), Icons::Microphone());
        widgets.voiceChatToggle = voice.toggle;
        widgets.permaVoiceChatToggle =
            AddRow(column, "AlwaysSpeak", &CoreTexts::cbAlwaysSpeak, &SettingsWindow::OnAlwaysSpeakToggle).toggle;
    }

    void AddPrivacy(Area& column) {
        AddSection(column, &CoreTexts::lbPrivacy);
        widgets.limitUserTracking =
            AddRow(column, "LimitTracking", &CoreTexts::cbLimitUserTracking, &SettingsWindow::OnLimitUserTracking)
                .toggle;
        AddButton(column.CutTop(Kit::RowHeight, 22).Inset(6, -2), "PrivacyPage", &CoreTexts::btOpenPrivacy)
            .OnPress(window, &SettingsWindow::OnOpenDataPrivacyPage);
    }

    /// In an arcade the owner chooses the language, except on one platform.
    void AddLanguages(Area column) {
        const LanguageRows rows = AddLanguageRows(column);
        rows.english.OnPress(window, &SettingsWindow::OnEnglishToggle);
        rows.chinese.OnPress(window, &SettingsWindow::OnChineseToggle);
        rows.korean.OnPress(window, &SettingsWindow::OnKoreanToggle);
        SettingsMenu& menu = *window.settingsMenu;
        // The arcade layout keeps the group hidden and without Korean. The content switcher refers
        // to the Korean row, so it goes as well, and the search for it must include inactive
        // objects because the group has just been hidden.
        if (isArcade) {
            column.Object().SetActive(false);
            rows.korean.object.DestroyNow();
            column.Object().GetInChildren<LanguageToggleContentSwitcher>(Inactive::Include)->DestroyNow();
            // The controller sits on the parent because the group it is given is inactive.
            auto& platformRow = column.Object().Parent()->Add<PicoVRSettingsController>();
            platformRow.settingsMenu = menu;
            platformRow.languageSettings = column.Object();
            platformRow.englishLanguageToggle = rows.english.toggle;
            platformRow.chinesseLanguageToggle = rows.chinese.toggle;
        } else {
            // Only the normal layout registers its language toggles with the shared menu; the
            // arcade ones go to the platform controller instead, so neither layout overwrites the
            // other's.
            menu.EnglishLanguageToggle = rows.english.toggle;
            menu.ChineseLanguageToggle = rows.chinese.toggle;
            menu.KoreanLanguageToggle = rows.korean.toggle;
            menu.fontChanger = column.Object().GetInChildren<FontChanger>(Inactive::Include);
        }
    }

    SettingsWindow& window;
    SettingMenuArcadePinner& pinner;
    SettingMenuArcadePinner::Layout& widgets;
    SettingsPlace place;
    bool isArcade;
};

Area AddSettingsBoard(SceneObject& parent, SettingsPlace place) {
    const Caption title = &CoreTexts::lbSettings;
    switch (place) {
    case SettingsPlace::MainMenu:
        return AddWindow<MainMenuSettingsLocalizer>(parent, "Settings window", {1480, 800}, title);
    case SettingsPlace::MultiplayerMatch:
        return AddWindow<SettingsWindowMultiplayerLocalizer>(parent, "Settings window", {1120, 720}, title);
    // Leaves the switch for the return below, which also ends the function for every other value.
    case SettingsPlace::SingleplayerMatch: break;
    }
    return AddWindow<SettingsWindowSinglePlayerLocalizer>(parent, "Settings window", {1120, 720}, title);
}

/// The version, and the buttons that only some builds have.
void AddMainMenuExtras(Area strip, SettingsWindow& window) {
    AddLabel(strip.CutLeft(200), {}, {.size = 26, .align = TextAlign::Left, .color = Kit::FadedInk})
        .Object()
        .Add<DisplayGameVersionInSettings>();
    window.arcadeOwnerSettings = AddButton(strip.CutLeft(320), "ArcadeSettings", &CoreTexts::btArcadeSettings)
                                     .OnPress(window, &SettingsWindow::OnArcadeOwnerSettings)
                                     .object;

    const Button community = AddButton(strip.CutLeft(320), "Community", &ExtraText("btCommunity"));
    auto& link = community.object.Add<ExternalLinkController>();
    // Both addresses are set before the press handler is chosen, since an empty app address
    // selects the plain link.
    link.link = Addresses::Get().community;
    link.appLink = Addresses::Get().communityApp;
    community.OnPress(link,
                      link.appLink.empty() ? &ExternalLinkController::OpenLink : &ExternalLinkController::TryToOpenApp);
    // Without a web link the button is hidden, even if an app address exists.
    community.object.SetActive(!link.link.empty());
    window.socialLinkButton = community.object;
}

} // namespace

SettingsWindowController& AddSettingsWindow(SceneObject& parent, SettingsPlace place) {
    Area board = AddSettingsBoard(parent, place);
    auto& window = board.Object().Add<SettingsWindow>();
    window.isInMainMenu = place == SettingsPlace::MainMenu;
    window.settingsMenu = board.Object().Add<SettingsMenu>();
    auto& pinner = board.Object().Add<SettingMenuArcadePinner>();
    pinner.settingsMenu = window.settingsMenu;

    const std::vector<Area> buttons = CutButtonRow(board, 3);
    AddButton(buttons[0], "Back", &CoreTexts::btBack).OnPress(window, &SettingsWindow::OnBack);
    AddButton(buttons[1], "Controls", &CoreTexts::btControls).OnPress(window, &SettingsWindow::OnControls);
    AddButton(buttons[2], "PlayerName", &CoreTexts::btSetPlayerName).OnPress(window, &SettingsWindow::OnSetPlayerName);

    // Neither call shortens the board, so the two layouts overlap completely. AddLanguages follows
    // window.settingsMenu, which has been set above.
    window.nonArcadeLayout = SettingsLayout(window, pinner, place, false).AddTo(board);
    window.arcadeLayout = SettingsLayout(window, pinner, place, true).AddTo(board);
    if (window.isInMainMenu) {
        // Comes after the layouts, so the strip lies over the bottom 64 of the area they were
        // given and does not shorten their columns.
        AddMainMenuExtras(board.CutBottom(64), window);
    }
    return window;
}

} // namespace Halvesk
