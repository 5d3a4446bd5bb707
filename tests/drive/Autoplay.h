#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Ref.h"

namespace Halvesk {

class EnemyInfo;
class PlayerControllerCore;
class Puppet;
class TeleportCollider;

/// Keeps shooting at the enemy nearest the gate, or on an escort the cart, that the player can see, or in a deathmatch
/// at the nearest rival; with no rival in sight for a while, it shoots at a platform from which one can be seen, and
/// on an escort, with no enemy in sight, at the platform nearest the cart.
class Autoplay {
public:
    /// Call it before each frame.
    void Steer(Puppet& puppet);

private:
    static Ref<EnemyInfo> ChooseVictim(const Vector3& eye);
    static Ref<PlayerControllerCore> ChooseRival(const Vector3& eye);
    /// A free platform in reach, from which a rival can be seen, as near to one as there is.
    static Ref<TeleportCollider> ChoosePlatform(const Vector3& eye);
    /// On an escort, the free platform in sight that is nearest the cart, if it is well nearer than the archer.
    static Ref<TeleportCollider> ChooseLookout(const Vector3& eye, const Vector3& cart);
    void SteerAtRivals(Puppet& puppet);
    /// Follows the mark's speed from frame to frame, so that the shot leads it.
    void Track(const Vector3& position);

    Ref<EnemyInfo> victim;
    Ref<PlayerControllerCore> rival;
    /// Where it goes when it has seen no rival, or on an escort no enemy, for a while.
    Ref<TeleportCollider> platform;
    int framesWithoutRival = 0;
    Vector3 lastPosition{};
    Vector3 velocity{};
    int framesTracked = 0;
    bool hasShotAtVictim = false;
};

} // namespace Halvesk
