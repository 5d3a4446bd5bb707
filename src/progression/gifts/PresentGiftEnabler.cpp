/*
 * Decides at the start of the menu whether the present is shown, sets its gold, and records its
 * opening. It listens to PresentGiftController's static event, and that controller reads the
 * stored flag back before it pays.
 */
#include "progression/gifts/PresentGiftEnabler.h"

#include "platform/system/Log.h"
#include "progression/gifts/GoldGiftController.h"
#include "progression/gifts/PlayerWealthCalculator.h"
#include "progression/gifts/PresentGiftController.h"
#include "progression/storage/TypedPrefs.h"

namespace Halvesk {
namespace {

constexpr std::string_view PresentRewardTakenKey = "PresentRewardTaken";

} // namespace

bool PresentGiftEnabler::RewardWasTakenZAZ() {
    return TypedPrefs::GetBool(PresentRewardTakenKey, false);
}

bool PresentGiftEnabler::SetRewardWasTakenZAZ(bool taken) {
    return TypedPrefs::SetBool(PresentRewardTakenKey, taken, TypedPrefs::Secrecy::Encrypted);
}

void PresentGiftEnabler::Start() {
    PresentGiftController::OnGiftPicked.Add(this, &PresentGiftEnabler::SetGiftTaken);
    const bool isOffered = !PlayerIsEligible();
    // The name PlayerIsEligible reads the other way round: true means no offer, hence the negation
    // above. The gold is set before the object is activated.
    if (isOffered) {
        SetPresentGold();
    }
    if (presentObject) {
        presentObject->SetActive(isOffered);
    }
}

void PresentGiftEnabler::Destroyed() {
    // The event is static and outlives this component, so the handler must be removed with it.
    PresentGiftController::OnGiftPicked.Remove(this, &PresentGiftEnabler::SetGiftTaken);
}

bool PresentGiftEnabler::PlayerIsEligible() const {
    // Dates are compared without the time, so the last day counts in full.
    return RewardWasTakenZAZ() || DateTime::Now().Date() > lastPresentDay.Date();
}

void PresentGiftEnabler::SetPresentGold() {
    const float wealth = playerWealthCalculator ? playerWealthCalculator->GetPlayerWealth() : 0;
    // With the default values a wealth of 1000 gives 100 + 50 = 150. The cast drops fractions, and
    // without a calculator the constant alone remains.
    const int amount = presentGoldConstantValue + static_cast<int>(wealth * wealthPresentCoefficient);
    if (const Ref<GoldGiftController> gift = presentObject ? presentObject->Get<GoldGiftController>() : nullptr) {
        gift->goldAmount = amount;
    }
    Log::Info("Present gold value: {}", amount);
}

void PresentGiftEnabler::SetGiftTaken() {
    SetRewardWasTakenZAZ(true);
}

void PresentGiftEnabler::ResetPresent() {
    Log::Info("Present Reseted");
    // Clears just the stored flag. The object is shown or hidden again when Start next runs.
    SetRewardWasTakenZAZ(false);
}

} // namespace Halvesk
