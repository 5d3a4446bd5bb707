#pragma once

#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class CollisionEvents;
class PlayerController;

/// What a player's arrow does to another player: it kills, or merely sticks. It must come after the arrow's
/// ArrowFlyController, whose stop would undo either.
class ArrowPlayerHitController : public NetworkedComponent {
public:
    /// The victim and the shooter, on the victim's client only.
    static inline Event<Ref<PlayerController>, Ref<PlayerController>> OnArrowHitPlayer;

    // Set by the template.
    Ref<CollisionEvents> arrowCollisionEvents;
    bool shouldKillPlayer = false;

    void TryToKillPlayer(const Collision& collision);
    void TryToAttachArrowToPlayer(const Collision& collision);
    void HideArrow();

private:
    void Enabled() override;
};

} // namespace Halvesk
