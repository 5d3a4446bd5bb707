#pragma once

#include "enemies/hits/FreezableHitHandler.h"

namespace Halvesk {

/// A rock kills an orc, whatever its health.
class OrcCatapultRockHitController : public FreezableHitHandler {
public:
    void GetHit(const HitInfoAbstract& hitInfo) override;

    static void DeclareCalls(RemoteCalls<OrcCatapultRockHitController>& calls);

private:
    void RPCGetHitCatapult(Sender sender, int hitterActorNumber);
};

/// A rock does its damage to an enemy that may survive it.
class SimpleCatapultRockHitController : public FreezableHitHandler {
public:
    void GetHit(const HitInfoAbstract& hitInfo) override;

    static void DeclareCalls(RemoteCalls<SimpleCatapultRockHitController>& calls);

private:
    void RPCGetHitCatapult(Sender sender, float damage, int hitterActorNumber);
};

} // namespace Halvesk
