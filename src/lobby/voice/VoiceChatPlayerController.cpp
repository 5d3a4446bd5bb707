/*
 * Turns button presses or voice detection into one speaking flag and applies it to the recorder
 * and the audio source. With permanent voice chat Update copies what the recorder detects;
 * otherwise pressing and releasing a hand button sets the flag. SetIsSpeaking is the common way
 * in, also for a value that arrives through the stream. InitializeWithPlayer and
 * InitializeWithoutPlayer bracket the use by one player.
 */
#include "lobby/voice/VoiceChatPlayerController.h"

#include "foundation/game/GameInfoCore.h"
#include "foundation/settings/SettingsUtility.h"
#include "lobby/voice/VoiceChatIndicatorsController.h"
#include "platform/input/InputAction.h"
#include "platform/voice/VoiceRecorder.h"

namespace Halvesk {
namespace {

bool IsAlwaysSpeaking() {
    return SettingsUtility::IsVoiceChatEnabled() && SettingsUtility::IsPermaVoiceChatEnabled();
}

} // namespace

void VoiceChatPlayerController::InitializeWithPlayer() {
    SetEnabled(false);
    if (Network::IsOffline()) {
        return;
    }
    UpdateVoiceChatToSettingsChange();
    SettingsUtility::OnVoiceChatSettingsChanged.Add(this, &VoiceChatPlayerController::UpdateVoiceChatToSettingsChange);
    if (IsMine()) {
        recorder->usesVoiceDetection = true;
        voiceChatIndicatorsController->Object().SetActive(true);
    }
}

void VoiceChatPlayerController::InitializeWithoutPlayer() {
    SetEnabled(false);
    recorder->usesVoiceDetection = false;
    SetIsSpeaking(false);
    // Without this a later change of the settings could enable the component again while it has no
    // player.
    SettingsUtility::OnVoiceChatSettingsChanged.RemoveAll(this);
    voiceChatIndicatorsController->Object().SetActive(false);
}

void VoiceChatPlayerController::UpdateVoiceChatToSettingsChange() {
    const bool isVoiceOn = SettingsUtility::IsVoiceChatEnabled();
    if (IsMine()) {
        SetEnabled(isVoiceOn);
        SetIsSpeaking(IsAlwaysSpeaking());
        audioSource->mute = !isVoiceOn;
    }
    audioSource->mixerGroup = isVoiceOn ? micMixerGroup : muteMixerGroup;
}

void VoiceChatPlayerController::SetIsSpeaking(bool speaking) {
    audioSource->mute = !speaking;
    // Permanent voice chat keeps transmission enabled through silence: Update takes the flag from
    // IsCurrentlyTransmitting, and with transmission off nothing could raise it again.
    recorder->isTransmitEnabled = speaking || IsAlwaysSpeaking();
    // While the player is locally muted the flag still changes, but no event is sent, as the voice
    // stays inaudible either way. Unmuting then reports the current state.
    if (std::exchange(isSpeaking, speaking) != speaking && !isLocalyMuted) {
        OnIsSpeakingChange(this);
    }
}

void VoiceChatPlayerController::SetIsLocalyMuted(bool muted) {
    if (std::exchange(isLocalyMuted, muted) != muted) {
        audioSource->volume = muted ? 0 : 1;
        OnIsSpeakingChange(this);
    }
}

void VoiceChatPlayerController::Enabled() {
    recorder->SetRecording(true);
    for (const Ref<InputAction>& action : InteractionInputs()) {
        WhileEnabled(action->OnPressed, &VoiceChatPlayerController::EnabledVoiceChat);
        WhileEnabled(action->OnReleased, &VoiceChatPlayerController::DisableVoiceChat);
    }
}

void VoiceChatPlayerController::Update() {
    if (IsAlwaysSpeaking()) {
        SetIsSpeaking(recorder->IsCurrentlyTransmitting());
    }
}

void VoiceChatPlayerController::Disabled() {
    recorder->SetRecording(false);
}

const std::vector<Ref<InputAction>>& VoiceChatPlayerController::InteractionInputs() const {
    return GameInfoCore::VRPlatform() == VRSDK::OpenVR ? pushToTalkSteamVRHandButton : pushToTalkOculusVRHandButton;
}

void VoiceChatPlayerController::EnabledVoiceChat() {
    if (SettingsUtility::IsVoiceChatEnabled() && !SettingsUtility::IsPermaVoiceChatEnabled()) {
        SetIsSpeaking(true);
    }
}

void VoiceChatPlayerController::DisableVoiceChat() {
    // In permanent mode a release must not cut the voice, since Update decides there.
    if (!SettingsUtility::IsPermaVoiceChatEnabled()) {
        SetIsSpeaking(false);
    }
}

} // namespace Halvesk
