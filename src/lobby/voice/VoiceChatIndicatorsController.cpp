/*
 * Keeps the voice indicators in step with who is audible. Each speaking change is traced from the
 * voice to its owner and then goes to the local microphone or to a slot in the remote stack.
 * Enabled remote slots stay packed at the top: a new speaker takes the first free one, and a freed
 * one is filled from below. The voice setting only hides the canvas; the slots go on being updated
 * behind it.
 */
#include "lobby/voice/VoiceChatIndicatorsController.h"

#include "foundation/settings/SettingsUtility.h"
#include "lobby/voice/VoiceChatPlayerController.h"
#include "platform/system/Log.h"
#include "platform/widgets/Canvas.h"
#include "player/PlayerControllerCore.h"
#include "player/PlayersManager.h"
#include "player/model/PlayerColorSetter.h"
#include "player/model/PlayerColorSettings.h"
#include "ui/voice/VoiceChatLocalPlayerIndicator.h"
#include "ui/voice/VoiceChatRemotePlayerIndicator.h"

#include <algorithm>

namespace Halvesk {
namespace {

// Muting a speaker locally takes the name off the stack, and unmuting brings it back if the player
// is still speaking.
bool IsAudible(const VoiceChatPlayerController& voice) {
    return voice.IsSpeaking() && !voice.IsLocalyMuted();
}

Color SpeakerColor(const PlayerControllerCore& player) {
    const PlayerColorSettings* settings = player.PlayerColorSetter()->PlayerColorSettings();
    return settings ? settings->playerColor : Color();
}

} // namespace

void VoiceChatIndicatorsController::EnableVoiceChatRemotePlayerIndicator(const std::string& voiceChatOwnerName,
                                                                         int voiceChatOwnerActorNumber,
                                                                         const Color& voiceChatOwnerColor) {
    // A slot the speaker already holds is not looked for, so call this only when the voice has
    // turned audible, or the name would stand twice.
    const auto slot =
        std::ranges::find_if_not(voiceChatRemotePlayerIndicators, &VoiceChatRemotePlayerIndicator::IsEnabled);
    if (slot == voiceChatRemotePlayerIndicators.end()) {
        Log::Error("All voiceChatRemotePlayerIndicators are enabled. VoiceChatRemotePlayerIndicator is null");
        return;
    }
    (*slot)->Enable(voiceChatOwnerName, voiceChatOwnerActorNumber, voiceChatOwnerColor);
}

// An actor without a slot is ignored, so this may be called for somebody who was not speaking.
void VoiceChatIndicatorsController::DisableVoiceChatRemotePlayerIndicator(int ownerActorNumber) {
    if (const Ref<VoiceChatRemotePlayerIndicator> slot = GetVoiceChatRemotePlayerIndicator(ownerActorNumber)) {
        slot->Disable();
        MoveUpRemotePlayerIndicatorsUnder(slot);
    }
}

Ref<VoiceChatRemotePlayerIndicator>
VoiceChatIndicatorsController::GetVoiceChatRemotePlayerIndicator(int ownerActorNumber) const {
    for (const Ref<VoiceChatRemotePlayerIndicator>& slot : voiceChatRemotePlayerIndicators) {
        // The number counts only on an enabled slot, as a disabled one may still carry that of its
        // last owner.
        if (slot->IsEnabled() && slot->OwnerActorNumber == ownerActorNumber) {
            return slot;
        }
    }
    return nullptr;
}

void VoiceChatIndicatorsController::Awake() {
    // Applies the current setting, since the event reports only later changes.
    OnVoiceChatSettingsChange();
    SettingsUtility::OnVoiceChatSettingsChanged.Add(this, &VoiceChatIndicatorsController::OnVoiceChatSettingsChange);
    VoiceChatPlayerController::OnIsSpeakingChange.Add(this, &VoiceChatIndicatorsController::OnIsSpeakingChange);
    Network::OnPlayerLeftRoom.Add(
        this, [this](Ref<NetworkPlayer> leaver) { DisableVoiceChatRemotePlayerIndicator(leaver->ActorNumber()); });
}

void VoiceChatIndicatorsController::OnVoiceChatSettingsChange() {
    canvas->SetEnabled(SettingsUtility::IsVoiceChatEnabled());
}

void VoiceChatIndicatorsController::OnIsSpeakingChange(Ref<VoiceChatPlayerController> voiceChatController) {
    const int actorNumber = voiceChatController->View()->OwnerActorNumber();
    const Ref<PlayersManager> players = PlayersManager::Instance();
    const Ref<PlayerControllerCore> owner = players ? players->GetPlayerControllerByActorNumber(actorNumber) : nullptr;
    // Without a player object, or with a negative id, there is nobody to show, so a slot this
    // actor still holds is given up.
    if (!owner || owner->PlayerId() < 0) {
        DisableVoiceChatRemotePlayerIndicator(actorNumber);
    } else if (voiceChatController->IsMine()) {
        UpdateLocalPlayerVoiceChatIndicator(*voiceChatController, *owner);
    } else {
        UpdateRemotePlayerVoiceChatIndicator(*voiceChatController, *owner);
    }
}

void VoiceChatIndicatorsController::UpdateLocalPlayerVoiceChatIndicator(
    const VoiceChatPlayerController& voiceChatController, const PlayerControllerCore& voiceChatOwnerController) {
    if (!voiceChatLocalPlayerIndicator->IsColorSet()) {
        voiceChatLocalPlayerIndicator->SetColor(SpeakerColor(voiceChatOwnerController));
    }
    voiceChatLocalPlayerIndicator->UpdateToIsSpeaking(IsAudible(voiceChatController));
}

void VoiceChatIndicatorsController::UpdateRemotePlayerVoiceChatIndicator(
    const VoiceChatPlayerController& voiceChatController, const PlayerControllerCore& voiceChatOwnerController) {
    const Ref<NetworkPlayer> speaker = voiceChatController.Owner();
    if (IsAudible(voiceChatController)) {
        EnableVoiceChatRemotePlayerIndicator(speaker->Nickname(), speaker->ActorNumber(),
                                             SpeakerColor(voiceChatOwnerController));
    } else {
        DisableVoiceChatRemotePlayerIndicator(speaker->ActorNumber());
    }
}

void VoiceChatIndicatorsController::MoveUpRemotePlayerIndicatorsUnder(
    Ref<VoiceChatRemotePlayerIndicator> voiceChatRemotePlayerIndicator) {
    const auto end = voiceChatRemotePlayerIndicators.end();
    // Starts at the slot just freed. Each enabled one below is disabled and then enabled again in
    // the first free slot, which lies above it. With A, B, C and A gone, B takes the first slot
    // and C the second, so the order is kept and the third is free.
    for (auto slot = std::ranges::find(voiceChatRemotePlayerIndicators, voiceChatRemotePlayerIndicator); slot != end;
         ++slot) {
        if (VoiceChatRemotePlayerIndicator& below = **slot; below.IsEnabled()) {
            below.Disable();
            // The owner's values are read after Disable, which must therefore leave them in place.
            EnableVoiceChatRemotePlayerIndicator(below.OwnerName, below.OwnerActorNumber, below.OwnerColor);
        }
    }
}

} // namespace Halvesk
