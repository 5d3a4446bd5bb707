/*
 * Keeps one of two hand sets active according to the handedness. The owner reads it from the
 * settings, at the first read or at initialization, and follows later changes; copies get it
 * through Exchange. Every change goes through SetHandsDominance, which stores the value and then
 * switches the sets.
 */
#include "player/hands/HandsDominanceSwitcher.h"

#include "foundation/settings/SettingsUtility.h"
#include "platform/scene/Scenes.h"
#include "platform/system/Log.h"

namespace Halvesk {

HandsDominanceSwitcher::HandsDominanceType HandsDominanceSwitcher::HandsDominance() {
    // The flag is set on the owner alone. On a copy the call does nothing, and the default or last
    // received value is returned.
    if (!isDominanceLoadedFromSettings) {
        OnHandDominanceSettingChange();
    }
    return handsDominance;
}

void HandsDominanceSwitcher::SetHandsDominance(HandsDominanceType dominance) {
    handsDominance = dominance;
    AdjustHandsToDominance();
}

Ref<HandsController> HandsDominanceSwitcher::HandsController() {
    return HandsDominance() == HandsDominanceType::Left ? leftHandedHandsController : rightHandedHandsController;
}

void HandsDominanceSwitcher::InitializeWithPlayer(bool isLocalPlayer) {
    SetEnabled(true);
    if (isLocalPlayer) {
        OnHandDominanceSettingChange();
        WhileEnabled(SettingsUtility::OnHandDominanceChange, &HandsDominanceSwitcher::OnHandDominanceSettingChange);
        LogSubscription("+=");
    }
    // Loading the setting switches the sets only on the owner, so this call covers the other
    // copies.
    AdjustHandsToDominance();
}

void HandsDominanceSwitcher::InitializeWithoutPlayer() {
    SetEnabled(false);
}

void HandsDominanceSwitcher::Destroyed() {
    LogSubscription("-=");
}

void HandsDominanceSwitcher::Exchange(Stream& stream) {
    // Reading through HandsDominance() makes the owner load its setting before the value is sent.
    stream.Value(HandsDominance(), [this](HandsDominanceType dominance) {
        // Activating a set lays it out anew, so an unchanged value must not reach
        // SetHandsDominance.
        if (dominance != handsDominance) {
            SetHandsDominance(dominance);
        }
    });
}

void HandsDominanceSwitcher::OnHandDominanceSettingChange() {
    if (IsMine()) {
        isDominanceLoadedFromSettings = true;
        SetHandsDominance(SettingsUtility::IsLeftHanded() ? HandsDominanceType::Left : HandsDominanceType::Right);
    }
}

void HandsDominanceSwitcher::AdjustHandsToDominance() {
    // The unused set is switched off before the chosen one is switched on.
    const bool isLeft = handsDominance == HandsDominanceType::Left;
    (isLeft ? rightHandedHandsController : leftHandedHandsController)->SetIsActive(false);
    (isLeft ? leftHandedHandsController : rightHandedHandsController)->SetIsActive(true);
}

void HandsDominanceSwitcher::LogSubscription(std::string_view change) const {
    Log::Info("SettingsUtility.OnHandDominanceChange {} OnHandDominanceSettingChange scene: {} player: {}", change,
              Object().OwningScene().Name(), Object().Root().name);
}

} // namespace Halvesk
