#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/system/GameState.h"

namespace Halvesk {

/// Creates the voice client in the first main menu of the process.
class VoiceChatInitializer : public Component {
public:
    /// Set by the scene: an object with a VoiceClient.
    Template voiceClientTemplate;

    void Initialize();

private:
    static inline bool wasInitialized = false;
    static inline const auto kept = GameState::Initial(wasInitialized);
};

} // namespace Halvesk
