#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/audio/AudioSource.h"
#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class InputAction;
class VoiceChatIndicatorsController;
class VoiceRecorder;

/// Decides when a player's voice is heard. The owner speaks whenever voice is detected or while a button is held, and
/// streams that. On the other clients three gates stand in a row: that flag (the source's mute), the listener's own
/// mute of this player (its volume), and the voice setting (its mixer group).
class VoiceChatPlayerController : public NetworkedComponent, public IResetable {
public:
    static inline Event<Ref<VoiceChatPlayerController>> OnIsSpeakingChange;

    // Set by the template.
    std::vector<Ref<InputAction>> pushToTalkSteamVRHandButton;
    std::vector<Ref<InputAction>> pushToTalkOculusVRHandButton;
    Ref<VoiceRecorder> recorder;
    Ref<AudioSource> audioSource;
    Ref<VoiceChatIndicatorsController> voiceChatIndicatorsController;
    MixerGroupRef muteMixerGroup;
    MixerGroupRef micMixerGroup;

    void InitializeWithPlayer();
    void InitializeWithoutPlayer();
    void ResetElement() override { SetIsLocalyMuted(false); }
    void UpdateVoiceChatToSettingsChange();

    bool IsSpeaking() const { return isSpeaking; }
    void SetIsSpeaking(bool speaking);
    bool IsLocalyMuted() const { return isLocalyMuted; }
    void SetIsLocalyMuted(bool muted);
    Ref<AudioSource> AudioSourceController() const { return audioSource; }

private:
    // It is enabled only on the owner's client, online, while the voice setting is on.
    void Enabled() override;
    void Update() override;
    void Disabled() override;
    void Exchange(Stream& stream) override {
        stream.Value(isSpeaking, this, &VoiceChatPlayerController::SetIsSpeaking);
    }

    const std::vector<Ref<InputAction>>& InteractionInputs() const;
    void EnabledVoiceChat();
    void DisableVoiceChat();

    bool isSpeaking = false;
    bool isLocalyMuted = false;
};

} // namespace Halvesk
