/*
 * Builds a second panel beside the pause window and stores its widgets in the fields of a
 * PauseMultiplayer and a SettingsMenu. Title, buttons, switches and notices are cut off the board
 * in turn, and the scoreboard takes the rest. The buttons act on the pause window's own controller
 * and on the match, while the switches call the panel.
 */
#include "content/windows/match/PlainPausePanel.h"

#include "content/windows/Icons.h"
#include "content/windows/Scoreboards.h"
#include "content/windows/WindowKit.h"
#include "coop/match/WaveMatchController.h"
#include "coop/windows/MatchWindowControllers.h"
#include "coop/windows/PauseMultiplayer.h"
#include "foundation/match/MatchSceneController.h"
#include "lobby/voice/SwapVoiceImages.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "ui/scoreboards/WaveScoreboard.h"
#include "ui/settings/SettingsMenu.h"

namespace Halvesk {
namespace {

void AddPanelButtons(Area& board, PauseMultiplayer& panel, PauseWindowWMController& window,
                     MatchSceneController& match) {
    const std::vector<Area> places = CutButtonRow(board, 2);
    // Both settings buttons lie in the same place and call the same handler, so the master's
    // starts hidden and only one shows at first.
    const auto addSettings = [&](const char* name) -> SceneObject& {
        return AddButton(places[0], name, "Settings").OnPress(window, &PauseWindowWMController::OnSettings).object;
    };
    panel.settingsButtonClient = addSettings("PanelSettings");
    panel.settingsButtonMaster = addSettings("PanelMasterSettings");
    panel.settingsButtonMaster->SetActive(false);

    // The state is read at each press, not when the panel is built, so one button starts a match
    // that is still in the Menu state and otherwise continues it.
    const auto goOn = [&window] {
        if (WaveMatchController::Instance()->State() == GameStateWave::Menu) {
            window.OnStart();
        } else {
            window.OnContinue();
        }
    };
    panel.continueButton = AddButton(places[1], "PanelContinue", {}, ButtonLook::Primary).OnPress(window, goOn).object;
    panel.restartButton =
        AddButton(places[1], "PanelRestart", "Restart").OnPress(match, &MatchSceneController::ReloadScene).object;
}

// panel.settingsMenu must be set before this call, because it is dereferenced here and receives
// two of the four toggles.
void AddPanelSwitches(const Area& area, PauseMultiplayer& panel) {
    const std::vector<Area> columns = area.Columns(2);
    const std::vector<Area> left = columns[0].Rows(2);
    const std::vector<Area> right = columns[1].Rows(2);
    SettingsMenu& settings = *panel.settingsMenu;

    ToggleButton voice = AddToggle(left[0], "PanelVoice", "Voice chat").OnPress(panel, &PauseMultiplayer::ToggleVoice);
    auto& images = voice.object.Add<SwapVoiceImages>();
    images.imagesMic = {Icons::Microphone(), Icons::MicrophoneOff()};
    images.mic = AddIcon(voice.face.CutRight(Kit::RowHeight).Inset(7), Icons::Microphone());
    settings.voiceChatToggle = voice.toggle;
    panel.ToggleVoiceObj = voice.object;

    const auto addSwitch = [&](const Area& row, const char* name, const char* caption,
                               void (PauseMultiplayer::*flip)(bool)) -> Toggle& {
        // Each press passes true, whatever the toggle shows. The member pointer is captured by
        // value because flip is gone once addSwitch returns.
        return AddToggle(row, name, caption).OnPress(panel, [&panel, flip] { (panel.*flip)(true); }).toggle;
    };
    panel.IsLeftHandedToggle =
        addSwitch(left[1], "PanelLeftHanded", "Left-handed", &PauseMultiplayer::ToggleLeftHandedHands);
    settings.arrowHandOffsetToggle =
        addSwitch(right[0], "PanelHandOffset", "Arrow hand offset", &PauseMultiplayer::ToggleArrowHandOffset);
    panel.improvedBowAimingToggle =
        addSwitch(right[1], "PanelAiming", "Improved aiming", &PauseMultiplayer::ToggleImporvedBowAiming);
}

} // namespace

void AddPlainPausePanel(SceneObject& pauseWindow, MatchSceneController& match) {
    // Dividing both the offset and the scale by Kit::Scale cancels a parent that is scaled by that
    // factor, so 5.2 and -1.9 then hold in the space around the parent.
    SceneObject& wing = pauseWindow.AddChild("Wing", Vector3{5.2f, 0, -1.9f} / Kit::Scale, Euler(0, 52, 0));
    wing.SetLocalScale(1 / Kit::Scale);
    Area board = AddWindow(wing, "PlainPausePanel", {900, 820});
    board.Object().SetActive(true);

    auto& panel = board.Object().Add<PauseMultiplayer>();
    panel.settingsMenu = board.Object().Add<SettingsMenu>();
    panel.wavesText = AddTitle(board, {});
    // The pause window must already have its PauseWindowWMController, as the result of Get is
    // dereferenced at once.
    AddPanelButtons(board, panel, *pauseWindow.Get<PauseWindowWMController>(), match);
    AddPanelSwitches(board.CutBottom(2 * Kit::RowHeight + Area::Gap), panel);

    // The notices share this single row instead of taking one each, which leaves more height for
    // the scoreboard.
    const Area notice = board.CutTop(Kit::RowHeight);
    panel.WaitingForTheHostText = AddLabel(notice, "Waiting for the host").Object();
    panel.WaitingForTheHostText->SetActive(false);
    panel.YouAreKilledText = AddLabel(notice, "You were killed", {.color = Kit::RedInk}).Object();
    panel.NewGameWillStartIn = AddLabel(notice);
    panel.scoreboardEntries = AddScoreboard(board).scoreboardEntries;
}

} // namespace Halvesk
