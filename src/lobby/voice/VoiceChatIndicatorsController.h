#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class Canvas;
class PlayerControllerCore;
class VoiceChatLocalPlayerIndicator;
class VoiceChatPlayerController;
class VoiceChatRemotePlayerIndicator;

/// Shows, in the local player's view, who can be heard: a microphone for oneself and a stack of names for the others.
class VoiceChatIndicatorsController : public Component {
public:
    // Set by the template.
    Ref<VoiceChatLocalPlayerIndicator> voiceChatLocalPlayerIndicator;
    /// From the top.
    std::vector<Ref<VoiceChatRemotePlayerIndicator>> voiceChatRemotePlayerIndicators;
    Ref<Canvas> canvas;

    /// Takes the first free slot.
    void EnableVoiceChatRemotePlayerIndicator(const std::string& voiceChatOwnerName, int voiceChatOwnerActorNumber,
                                              const Color& voiceChatOwnerColor);
    /// The speakers below move up.
    void DisableVoiceChatRemotePlayerIndicator(int ownerActorNumber);
    Ref<VoiceChatRemotePlayerIndicator> GetVoiceChatRemotePlayerIndicator(int ownerActorNumber) const;

private:
    void Awake() override;

    void OnVoiceChatSettingsChange();
    void OnIsSpeakingChange(Ref<VoiceChatPlayerController> voiceChatController);
    void UpdateLocalPlayerVoiceChatIndicator(const VoiceChatPlayerController& voiceChatController,
                                             const PlayerControllerCore& voiceChatOwnerController);
    void UpdateRemotePlayerVoiceChatIndicator(const VoiceChatPlayerController& voiceChatController,
                                              const PlayerControllerCore& voiceChatOwnerController);
    void MoveUpRemotePlayerIndicatorsUnder(Ref<VoiceChatRemotePlayerIndicator> voiceChatRemotePlayerIndicator);
};

} // namespace Halvesk
