/*
 * Runs the opening of the present and the gestures of the menu hands near it. PickupGift raises
 * OnGiftPicked, on which PresentGiftEnabler stores the opening, and then reads the stored flag to
 * decide about the gold. The sound, the effects and the hiding of the present happen whether or
 * not it pays.
 */
#include "progression/gifts/PresentGiftController.h"

#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/Drawable.h"
#include "platform/system/Log.h"
#include "player/hands/MenuHand.h"
#include "progression/gifts/GoldGiftController.h"
#include "progression/gifts/PresentGiftEnabler.h"

#include <algorithm>

namespace Halvesk {

void PresentGiftController::PickupGift() {
    if (isOpened) {
        return;
    }
    // Set before anything else, so a repeated call ends at the check above. It stays set even when
    // the storing fails.
    isOpened = true;
    if (explosionSound) {
        explosionSound->Play();
    }
    // The opening is stored before the gold is paid: a present whose opening could not be stored is offered again at
    // the next visit, and must not have paid already.
    OnGiftPicked();
    // The event hands back no result, so the flag is read again. This needs a listener that has
    // stored it by now; without one the present pays nothing.
    if (!PresentGiftEnabler::RewardWasTakenZAZ()) {
        Log::Error("The present's opening was not stored, so it pays nothing");
    } else if (goldGiftController) {
        goldGiftController->AddGold();
        goldGiftController->ShowAmountOfGold();
    }
    for (const Ref<SceneObject>& effect : particleSystemsEnabledOnOpening) {
        if (effect) {
            effect->SetActive(true);
        }
    }
    for (const Ref<SceneObject>& effect : particleSystemsDisabledOnOpening) {
        if (effect) {
            effect->SetActive(false);
        }
    }
    // Just the drawables are switched off. The object itself stays active here.
    for (const Ref<Drawable>& renderer : presentRenderers) {
        if (renderer) {
            renderer->SetEnabled(false);
        }
    }
}

void PresentGiftController::TriggerStayed(Collider& other) {
    const Ref<MenuHand> hand = other.Object().GetInParents<MenuHand>();
    // This runs again while a hand stays inside, so the search keeps the hand from being listed
    // twice and its gesture from being set anew.
    if (hand && std::ranges::find(menuHandsHolding, hand) == menuHandsHolding.end()) {
        menuHandsHolding.push_back(hand);
        hand->ShowOpenHand();
    }
}

void PresentGiftController::TriggerExited(Collider& other) {
    const Ref<MenuHand> hand = other.Object().GetInParents<MenuHand>();
    if (const auto found = std::ranges::find(menuHandsHolding, hand); hand && found != menuHandsHolding.end()) {
        menuHandsHolding.erase(found);
        hand->HideGestures();
    }
}

void PresentGiftController::Disabled() {
    // A present that is disabled with hands inside releases them here, so that they do not keep
    // the open gesture.
    for (const Ref<MenuHand>& hand : menuHandsHolding) {
        if (hand) {
            hand->HideGestures();
        }
    }
    menuHandsHolding.clear();
}

} // namespace Halvesk
