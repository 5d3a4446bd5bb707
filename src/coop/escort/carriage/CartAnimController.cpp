/*
 * Handles blows to the carriage and its collapse. GetHit lowers the health on the master, then
 * plays the sound and raises OnGetHit on whichever client it runs; CartAnimController answers with
 * a random shudder. Death sets a flag that is streamed, so the collapse also reaches clients
 * through Exchange.
 */
#include "coop/escort/carriage/CartAnimController.h"

#include "archery/hits/HealthStateController.h"
#include "coop/escort/carriage/CarriageSoundController.h"
#include "platform/animation/Animator.h"
#include "platform/math/Random.h"
#include "platform/network/Network.h"

namespace Halvesk {
namespace {

RandomSource shudders(0x63617274);

} // namespace

int CartAttackTargetController::GetPhotonID() const {
    return targetView->Id();
}

void CartAttackTargetController::GetHit(const AttackInfo& attackInfo) {
    if (Network::IsMaster()) {
        healthStateController->SetCurrentHealthPoints(healthStateController->CurrentHealthPoints() - attackInfo.Damage);
    }
    carriageSoundController->PlayHitSound();
    // Raised after the health has changed, so listeners on the master already see the reduced
    // value.
    OnGetHit();
}

void CartAnimController::Enabled() {
    WhileEnabled(cartAttackTargetController->OnGetHit, &CartAnimController::PlayeGetHitAnim);
    WhileEnabled(healthStateController->OnDied, &CartAnimController::PlayDestroyCartAnimation);
}

void CartAnimController::PlayeGetHitAnim() {
    animator->SetTrigger(shudders.Pick(getHitAnims));
}

void CartAnimController::PlayDestroyCartAnimation(Ref<HealthStateController> /*health*/) {
    SetIsDestroyed(true);
}

void CartAnimController::SetIsDestroyed(bool value) {
    // Death and the stream both end up here; the animator is touched only when the value really
    // changes.
    if (value == isDestroyed) {
        return;
    }
    isDestroyed = value;
    animator->SetBool(GetDestroyed, value);
}

void CartAnimController::Exchange(Stream& stream) {
    stream.Value(isDestroyed, this, &CartAnimController::SetIsDestroyed);
}

} // namespace Halvesk
