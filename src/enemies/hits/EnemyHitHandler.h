#pragma once

#include "archery/hits/EnemyGetHitController.h"
#include "archery/hits/EnemyGetKilledController.h"
#include "platform/network/Network.h"
#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

/// The base of the hit handlers. A hit takes effect at once on the hitter's client, which thus sees its kill without
/// delay, and again on the master, which alone changes health. Everybody else learns of it from the master's streams.
class EnemyHitHandler : public NetworkedComponent, public IEnemyGetHit {
public:
    // Set by the template.
    KillType killTypes{}; ///< The kinds of hit that this handler takes.
    Ref<HealthStateController> healthStateController;
    Ref<EnemyGetKilledController> enemyGetKilledController;

    bool IsHandling(const HitInfoAbstract& hitInfo) const override { return IsInsideMask(hitInfo.KillType, killTypes); }

protected:
    /// Runs a remote call's body here, then has the master run it, unless this is the master.
    template <auto Body, class... Args>
    void RunHereAndOnMaster(const Args&... args) {
        auto& self = static_cast<typename SignatureOf<Body>::Receiver&>(*this);
        (self.*Body)(LocalSender(), args...);
        if (!Network::IsMaster()) {
            Call<Body>(To::Master, args...);
        }
    }

    static bool IsValidDamage(float damage);
    static int HitterNumber(const HitInfoAbstract& hitInfo);
    /// Nobody can hit in another's name: that counts as a hit without a hitter.
    static Ref<NetworkPlayer> CheckedHitter(const Sender& sender, int hitterActorNumber);

    /// Lowers the health on the master, and says whether the blow is a deadly one.
    bool TakeDamage(float damage);
    /// Lowers the health on the master, and says whether the blow kills: there, when it leaves none; elsewhere, when
    /// it would.
    bool TakeDeadlyDamage(float damage);
    void Kill(KillType killType, Ref<NetworkPlayer> killer);

private:
    static Sender LocalSender();
};

/// The base of the kill handlers.
class EnemyKillHandler : public Component, public IEnemyGetKilled {
public:
    // Set by the template.
    KillType killTypes{}; ///< The kinds of kill that this handler takes.

    bool IsHandling(const KillInfo& killInfo) const override { return IsInsideMask(killInfo.KillType, killTypes); }
};

} // namespace Halvesk
