/*
 * Creates the voice client once and keeps it across scene changes.
 */
#include "lobby/voice/VoiceChatInitializer.h"

#include "foundation/game/GameInfoCore.h"
#include "platform/scene/Scenes.h"
#include "platform/voice/VoiceClient.h"

namespace Halvesk {

void VoiceChatInitializer::Initialize() {
    // The flag is static, so another initializer, in a menu loaded later, finds it set and creates
    // no second client.
    if (!std::exchange(wasInitialized, true)) {
        SceneObject& client = voiceClientTemplate.Instantiate();
        client.Get<VoiceClient>()->autoConnectAndJoin = !GameInfoCore::IsVoiceChatDisabled;
        Scenes::MakePersistent(client);
    }
}

} // namespace Halvesk
