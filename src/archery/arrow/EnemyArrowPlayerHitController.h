#pragma once

#include "archery/hits/KillInfo.h"
#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class CollisionEvents;

/// On an orc archer's arrow. It kills on the victim's own client; on the others it only sticks.
class EnemyArrowPlayerHitController : public NetworkedComponent, public IResetable {
public:
    // Set by the template.
    Ref<CollisionEvents> collisionEvents;
    Ref<SceneObject> arrow; ///< The visible part.

    /// Where it was shot from. The archer sets it on the master.
    Vector3 EnemyPosition{};

    void TryKillPlayer(Collider& other);
    void ResetElement() override { arrow->SetActive(true); }

private:
    void Enabled() override;
    void Exchange(Stream& stream) override { stream.Value(EnemyPosition); }

    PlayerKillInfo playerKillInfo{.KillType = KillType::Arrow, .KillMessage = "You were killed by Orc Archer"};
};

} // namespace Halvesk
