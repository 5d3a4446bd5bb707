#pragma once

#include "platform/scene/Component.h"
#include "platform/system/GameState.h"

namespace Halvesk {

/// The player's ears. Of several, the one enabled last hears; with none, only sounds that have no place are heard.
class AudioListener final : public Component {
public:
    /// A factor on every source that does not ignore it. It belongs to the process and outlasts scenes.
    static inline float volume = 1;
    static inline const auto kept = GameState::Initial(volume);

    static Ref<AudioListener> Current();

private:
    void Enabled() override;
    void Disabled() override;
};

} // namespace Halvesk
