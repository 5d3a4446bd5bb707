#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class TeleportCollider;

/// Counts down in front of a player who stands on a platform of another stage.
class StageTeleporter : public Component {
public:
    static constexpr float distanceFromPlayer = 2;

    /// When the countdown has run out.
    static inline Event<> OnPlayerTeleported;

    void TeleportAfterDelay(float delay, std::vector<Ref<TeleportCollider>> teleports);
    bool IsPlayerOnWrongPlatform() const;

private:
    Routine CountDown(Ref<SceneObject> text, int seconds);
    Routine RaiseAfter(float delay);

    std::vector<Ref<TeleportCollider>> teleports;
};

} // namespace Halvesk
