/*
 * Carries an orc from freezing through bursting to removal. Freeze winds its movement down, coats
 * it in ice and starts a countdown. Either a blow or the end of that countdown leads to Break,
 * which hides the body, sets off the ice pieces and particles, and starts the wait for removal.
 * The flag isLocallyExploded lets only the first of these through, and ResetElement clears it
 * together with both waits.
 */
#include "enemies/freezing/OrcFreezeController.h"

#include "archery/hits/HealthStateController.h"
#include "enemies/axes/EnemyThrowingController.h"
#include "enemies/death/ExplodeObject.h"
#include "enemies/freezing/IceExplosionParticlesController.h"
#include "enemies/freezing/IceMaterialAnimator.h"
#include "enemies/freezing/SlowingController.h"
#include "enemies/ground/GroundEnemyAnimatorController.h"
#include "enemies/ground/OrcSoundController.h"
#include "enemies/lifecycle/EnemyEnableController.h"
#include "platform/network/Network.h"
#include "platform/rendering/MeshRenderer.h"

#include <utility>

namespace Halvesk {

void OrcFreezeController::SetReferences(std::vector<Ref<MeshRenderer>> body, Ref<ExplodeObject> ice,
                                        SharedMaterial frozenLook, SharedMaterial defaultLook, SharedMaterial axeLook,
                                        std::vector<Ref<SceneObject>> hiddenAtBurst) {
    renderers = std::move(body);
    iceToBeBroken = ice;
    iceMaterial = std::move(frozenLook);
    defaultMaterial = std::move(defaultLook);
    iceAxeMaterial = std::move(axeLook);
    objectsToDisable = std::move(hiddenAtBurst);
}

void OrcFreezeController::CollectRenderers() {
    renderers = Object().GetAllInChildren<MeshRenderer>();
}

void OrcFreezeController::Freeze() {
    // The order matters: enabling the slowing controller makes it take the current animator speed
    // as its starting point, so the slowing has to be applied before that.
    slowingController->SetIsSlowed(true);
    slowingController->SetEnabled(true);

    std::vector<IceMaterialAnimator::Coat> coats;
    for (const Ref<MeshRenderer>& renderer : renderers) {
        coats.push_back({renderer, iceMaterial});
    }
    // The renderer is tested first, because only axemen have the throwing controller asked at the
    // end. An axe that has already left the hand gets no coat.
    if (axeRenderer && iceAxeMaterial && !throwingAxeController->HasThrown()) {
        coats.push_back({axeRenderer, iceAxeMaterial});
    }
    iceMaterialAnimator->AnimateIce(std::move(coats));

    orcSoundController->PlayOrcFreezeSound();
    orcAnimatorController->StopAllRoutines();
    StartRoutine(BreakLater());
}

void OrcFreezeController::Break(const Vector3& breakHitDirection) {
    // A blow does not cancel the countdown begun in Freeze, so Break can be called again later.
    // That second call ends here, without another explosion or another removal.
    if (std::exchange(isLocallyExploded, true)) {
        return;
    }
    healthStateController->SetCurrentHealthPoints(0);
    ShowBody(false);
    orcSoundController->PlayOrcFrozenDeathSound();
    iceToBeBroken->Explode(breakHitDirection);
    StartRoutine(RemoveLater());
    iceExplosionParticlesController->AdjustFogParticles(breakHitDirection);
    iceExplosionParticlesController->AdjustFragmentParticles(breakHitDirection);
}

// Makes the orc ready for another life, whether or not it had burst.
void OrcFreezeController::ResetElement() {
    ShowBody(true);
    isLocallyExploded = false;
    // A countdown left running would burst the orc in its next life, and a pending removal would
    // destroy it.
    StopAllRoutines();
    slowingController->SetEnabled(false);
    for (const Ref<MeshRenderer>& renderer : renderers) {
        renderer->SetMaterial(defaultMaterial);
    }
    if (axeRenderer && iceAxeMaterial) {
        axeRenderer->SetMaterial(iceAxeMaterial);
    }
}

Routine OrcFreezeController::BreakLater() {
    co_await Seconds(enemyEnableController->EffectDelay());
    // No blow was struck, so the direction is zero. The call goes straight to this object's own
    // Break, not through the network controller.
    Break({});
}

Routine OrcFreezeController::RemoveLater() {
    co_await Seconds(timeToFree);
    // The object is shared over the network, so one client alone, the master, destroys it.
    if (Network::IsMaster()) {
        Network::Destroy(Object());
    }
}

// The listed objects are switched off whole, but of the body only the renderers, so its objects
// stay active.
void OrcFreezeController::ShowBody(bool isShown) {
    for (const Ref<SceneObject>& object : objectsToDisable) {
        object->SetActive(isShown);
    }
    for (const Ref<MeshRenderer>& renderer : renderers) {
        renderer->SetEnabled(isShown);
    }
}

} // namespace Halvesk
