/*
 * Holds the number of enemies the gate may still let through and turns each change into text,
 * slider, sound and events. Damage from the triggers and the value exchanged over the network
 * share one setter, so both have the same effects.
 */
#include "coop/gate/GateController.h"

#include "coop/gate/GateTriggers.h"
#include "environment/effects/IGateExplosionController.h"
#include "platform/audio/AudioSource.h"
#include "platform/system/Log.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "ui/health/SliderColorTransition.h"

namespace Halvesk {

void GateController::SetEnemiesThatCanEnter(int allowance) {
    // Compared before the field is overwritten. Only a drop counts as a blow; an equal or higher
    // value is silent.
    const bool isBlow = std::max(allowance, 0) < enemiesThatCanEnter;
    enemiesThatCanEnter = std::max(allowance, 0);
    // Widened to 64 bits so that the product cannot overflow. The division rounds down: 13 of 20
    // gives 65, but 1 of 300 gives 0 while one enemy may still pass.
    const std::int64_t percentage = std::int64_t{enemiesThatCanEnter} * 100 / maxEnemiesThatCanEnter;
    onEnemiesEnter(static_cast<float>(percentage));

    healthText->text = fmt::format("{}%", percentage);
    healthSlider->SetValue(static_cast<float>(enemiesThatCanEnter) / static_cast<float>(maxEnemiesThatCanEnter));
    healthSlider->Get<SliderColorTransition>()->ChangeColor();
    if (isBlow) {
        if (blowSound) {
            blowSound->Play();
        }
        OnGateBlow();
    }

    // The flag lets destruction through once, however often 0 is set again.
    if (enemiesThatCanEnter == 0 && !std::exchange(gateAlreadyDestroyed, true) && OnGateDestruction.HasHandlers()) {
        OnGateDestruction();
        gateExplosionController->DestroyCity();
    }
}

void GateController::Awake() {
    if (!TryClaimInstance()) {
        Log::Error("More than one GateController in {} scene. Destroying additional one.", Scenes::Active().Name());
        Object().Destroy();
        return;
    }
    for (const Ref<GateTrigger>& trigger : gateTriggers) {
        trigger->OnGateDamaged.Add(this, &GateController::DamageGate);
    }
}

void GateController::Exchange(Stream& stream) {
    stream.Value(enemiesThatCanEnter, this, &GateController::SetEnemiesThatCanEnter);
}

} // namespace Halvesk
