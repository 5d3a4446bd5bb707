#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class Collider;
class EnemyInfo;
class NetworkPlayer;

/// Notices, on the master, the kills of enemies that had come too close.
class CloseCallDetectionController : public Component {
public:
    /// With the killer's actor number.
    static inline Event<int> CloseCallEvent;

    /// Its bounds are the zone.
    Ref<Collider> closeCallTrigger;

private:
    void Enabled() override;
    void CheckKill(Ref<NetworkPlayer> killer, Ref<EnemyInfo> enemy);
};

} // namespace Halvesk
