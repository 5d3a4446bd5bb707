#pragma once

#include "enemies/hits/FreezableHitHandler.h"

namespace Halvesk {

class GroundEnemyAnimatorController;
class OrcSoundController;

/// An arrow wounds or kills. Give it only kinds of hit that come as an ArrowHitInfo.
class OrcArrowHitController : public FreezableHitHandler {
public:
    // Set by the template.
    Ref<GroundEnemyAnimatorController> orcAnimatorController;
    Ref<OrcSoundController> orcSoundController;

    void GetHit(const HitInfoAbstract& hitInfo) override;

    static void DeclareCalls(RemoteCalls<OrcArrowHitController>& calls);

private:
    void RPCGetHitArrow(Sender sender, float damage, Ref<NetworkPlayer> hitter, Vector3 hitDirection);
};

/// Spells and blasts wound like an arrow that comes from nowhere.
class OrcSimpleHitController : public EnemyHitHandler {
public:
    // Set by the template.
    Ref<OrcArrowHitController> orcArrowHitController;

    void GetHit(const HitInfoAbstract& hitInfo) override;
};

} // namespace Halvesk
