/*
 * Runs a multiplayer pause panel whose whole state is rebuilt by Refresh: on start, on each
 * enabling and whenever the pause window is initialized. Refresh sets the captions, silences the
 * player's own recorder and then brings buttons, scoreboard and settings up to date. Update keeps
 * the wave, the surplus scoreboard slots and the restart caption current in between. With gameOver
 * set, Refresh also starts a countdown that clears the flag when it ends.
 */
#include "coop/windows/PauseMultiplayer.h"

#include "coop/match/WaveMatchController.h"
#include "coop/windows/PauseMenuWave.h"
#include "foundation/settings/SettingsUtility.h"
#include "lobby/voice/SwapVoiceImages.h"
#include "platform/network/Network.h"
#include "platform/system/Strings.h"
#include "platform/voice/VoiceRecorder.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "player/PlayersManager.h"
#include "ui/match/WavesUI.h"
#include "ui/scoreboards/Scoreboard.h"
#include "ui/settings/SettingsMenu.h"

namespace Halvesk {

void PauseMultiplayer::ToggleVoice() {
    // A button press has no on or off to pass, so true is given to make the flip go ahead.
    FlipSetting(true, SettingsUtility::IsVoiceChatEnabled, SettingsUtility::SetIsVoiceChatEnabled);
    StopTransmitting();
    // Read after the flip, so the image matches the new setting.
    ToggleVoiceObj->Get<SwapVoiceImages>()->SwapImages(SettingsUtility::IsVoiceChatEnabled());
}

void PauseMultiplayer::ToggleLeftHandedHands(bool isOn) {
    FlipSetting(isOn, SettingsUtility::IsLeftHanded, SettingsUtility::SetIsLeftHanded);
}

void PauseMultiplayer::ToggleArrowHandOffset(bool isOn) {
    FlipSetting(isOn, SettingsUtility::IsArrowHandOffseted, SettingsUtility::SetIsArrowHandOffseted);
}

void PauseMultiplayer::ToggleImporvedBowAiming(bool isOn) {
    FlipSetting(isOn, SettingsUtility::IsImprovedBowAiming, SettingsUtility::SetIsImprovedBowAiming);
}

void PauseMultiplayer::Start() {
    NewGameWillStartIn->Object().SetActive(false);
    Refresh();
}

void PauseMultiplayer::Enabled() {
    // The master role may move while the panel is open.
    WhileEnabled(PauseMenuWave::OnPauseWindowInitialized, &PauseMultiplayer::Refresh);
    Refresh();
}

void PauseMultiplayer::Refresh() {
    const bool isWaiting = !WaveMatchController::Instance()->HasBegun();
    WaitingForTheHostText->SetActive(isWaiting && !Network::IsMaster());
    if (gameOver) {
        // The exchange returns the old value, so repeated refreshes start one countdown. Two at
        // once would take two seconds off timeToRestart for every second that passes.
        if (!std::exchange(RestartCoroutineStarted, true)) {
            StartRoutine(CountDownToRestart());
        }
        WaitingForTheHostText->SetActive(true);
    }
    YouAreKilledText->SetActive(false);
    StopTransmitting();
    if (rec) {
        rec->usesVoiceDetection = false;
    }
    ShowButtons();
    ShowScoreboardEntries();
    ShowSettings();
}

void PauseMultiplayer::Update() {
    wavesText->text = Format("Current wave: {0}", WavesUI::Instance()->WaveNumber());
    // With two players and four entries, slots 2 and 3 are hidden. With as many players as entries
    // or more, the loop does nothing.
    for (std::size_t slot = Network::Players().size(); slot < scoreboardEntries.size(); ++slot) {
        scoreboardEntries[slot]->Object().SetActive(false);
    }
    if (gameOver) {
        WaitingForTheHostText->SetActive(false);
        NewGameWillStartIn->Object().SetActive(true);
        // From 15 down to 2 the seconds are shown; at 1 and 0 the text says that the game is
        // restarting.
        NewGameWillStartIn->text =
            timeToRestart > 1 ? Format("The new game will start in {0} s.", timeToRestart) : "Restarting game...";
    }
}

void PauseMultiplayer::ShowButtons() {
    const GameStateWave state = WaveMatchController::Instance()->State();
    const bool canStart = Network::IsMaster() && state == GameStateWave::Menu;
    restartButton->SetActive(false);
    // One button serves as both start and continue. In the Menu state the master sees it as
    // "Start" and the others don't see it. While playing it reads "Continue", but a master with
    // gameOver set doesn't get it.
    continueButton->SetActive(canStart || (state == GameStateWave::Playing && !(gameOver && Network::IsMaster())));
    for (const Ref<Text>& caption : continueButton->GetAllInChildren<Text>()) {
        caption->text = canStart ? "Start" : "Continue";
    }
    const bool hasMasterSettings = Network::IsMaster() && state == GameStateWave::Over;
    settingsButtonMaster->SetActive(hasMasterSettings);
    // The two settings buttons exclude each other: the master's shows once the match is over, the
    // client's at any other time.
    settingsButtonClient->SetActive(!hasMasterSettings);
}

void PauseMultiplayer::ShowSettings() {
    settingsMenu->UpdateVisuals();
    IsLeftHandedToggle->SetIsOn(SettingsUtility::IsLeftHanded());
    improvedBowAimingToggle->SetIsOn(SettingsUtility::IsImprovedBowAiming());
}

void PauseMultiplayer::ShowScoreboardEntries() {
    const std::size_t inRoom = Network::Players().size();
    const std::size_t registered = PlayersManager::Instance()->players.size();
    for (std::size_t slot = 0; slot < scoreboardEntries.size(); ++slot) {
        // A slot whose player is in the room but not yet registered is left as it was. With three
        // in the room, two registered and four entries, slots 0 and 1 go on, 2 is untouched and 3
        // goes off.
        if (slot < registered || slot >= inRoom) {
            scoreboardEntries[slot]->Object().SetActive(slot < inRoom);
        }
    }
}

void PauseMultiplayer::StopTransmitting() {
    // The player's own recorder is looked up once and kept. If none is found, the next call
    // searches again.
    if (!rec) {
        for (const Ref<VoiceRecorder>& recorder : Scenes::FindAll<VoiceRecorder>()) {
            if (!rec && recorder->Object().GetInParents<NetworkView>()->IsMine()) {
                rec = recorder;
            }
        }
    }
    if (rec) {
        rec->isTransmitEnabled = false;
    }
}

void PauseMultiplayer::FlipSetting(bool isAsked, bool (*isOn)(), void (*set)(bool)) {
    // The argument only says whether to act; the new value is the opposite of the stored one. The
    // toggles are then set from the settings, so they show what was stored.
    if (isAsked) {
        set(!isOn());
        ShowSettings();
    }
}

Routine PauseMultiplayer::CountDownToRestart() {
    for (; timeToRestart > 0; --timeToRestart) {
        co_await Seconds(1);
    }
    // Clearing the flag stops Update from writing the restart caption.
    gameOver = false;
    Network::RemoveBufferedCalls(Network::LocalPlayer());
    if (Network::IsMaster()) {
        StopAllRoutines();
    }
}

} // namespace Halvesk
