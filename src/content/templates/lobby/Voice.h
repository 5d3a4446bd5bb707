#pragma once

#include "platform/scene/Template.h"

namespace Halvesk {

class VoiceChatPlayerController;
struct PlayerAnchors;

/// The player's voice: its recorder, its source at the mouth, and the display of who is speaking.
VoiceChatPlayerController& AddVoice(const PlayerAnchors& player);
Template VoiceClientTemplate();

} // namespace Halvesk
