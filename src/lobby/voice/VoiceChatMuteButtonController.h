#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class PlayerControllerCore;

/// The button on a scoreboard row that mutes that player's voice for the local user only.
class VoiceChatMuteButtonController : public Component {
public:
    // Set by the template.
    /// Shown while the player is muted, and while not.
    Ref<SceneObject> mute;
    Ref<SceneObject> unMute;
    /// The whole button.
    Ref<SceneObject> icon;

    Ref<Halvesk::PlayerControllerCore> PlayerControllerCore() const { return playerControllerCore; }
    void SetPlayerControllerCore(Ref<Halvesk::PlayerControllerCore> player);
    void UpdateMuteIcon();
    void ChangeIcon(bool isLocalyMuted);
    /// What a press does.
    void ChangePlayerVoiceActive();

private:
    Ref<Halvesk::PlayerControllerCore> playerControllerCore;
};

} // namespace Halvesk
