#pragma once

#include "coop/attacks/IAttackTarget.h"
#include "platform/animation/NameHash.h"
#include "platform/network/NetworkedComponent.h"

#include <array>

namespace Halvesk {

class Animator;
class CarriageSoundController;
class HealthStateController;

/// What enemies strike when they attack the carriage: its health falls on the master, and every client hears the blow.
class CartAttackTargetController : public Component, public IAttackTarget {
public:
    Event<> OnGetHit;

    // Set by the template.
    Ref<NetworkView> targetView;
    Ref<HealthStateController> healthStateController;
    Ref<CarriageSoundController> carriageSoundController;

    int GetPhotonID() const override;
    void GetHit(const AttackInfo& attackInfo) override;
};

/// The carriage's shudder at a blow and its collapse. The collapse is streamed.
class CartAnimController : public NetworkedComponent {
public:
    static constexpr int getHit1 = HashOfName("getHit1");
    static constexpr int getHit2 = HashOfName("getHit2");
    static constexpr int GetDestroyed = HashOfName("GetDestroyed");

    // Set by the template.
    Ref<CartAttackTargetController> cartAttackTargetController;
    Ref<HealthStateController> healthStateController;
    Ref<Animator> animator;

    bool IsDestroyed() const { return isDestroyed; }
    void SetIsDestroyed(bool value);

    void PlayeGetHitAnim();
    void PlayDestroyCartAnimation(Ref<HealthStateController> health);

private:
    void Enabled() override;
    void Exchange(Stream& stream) override;

    std::array<int, 2> getHitAnims{getHit1, getHit2};
    bool isDestroyed = false;
};

} // namespace Halvesk
