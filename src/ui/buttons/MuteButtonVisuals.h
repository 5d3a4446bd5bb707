#pragma once

#include "platform/scene/Component.h"
#include "ui/buttons/IVrButtonVisuals.h"

namespace Halvesk {

class Image;
class VoiceChatMuteButtonController;

/// Highlights a scoreboard's mute button with the outline that fits the player's state.
class MuteButtonVisuals : public Component, public IVrButtonVisuals {
public:
    // Set by the template.
    Ref<VoiceChatMuteButtonController> voiceChatMuteButtonController;
    Ref<Image> muteOutlineImage;
    Ref<Image> unmuteOutlineImage;

    void ChangeVisualsOnButtonActivation() override;
    void ChangeVisualsOnButtonDeactivation() override;
};

} // namespace Halvesk
