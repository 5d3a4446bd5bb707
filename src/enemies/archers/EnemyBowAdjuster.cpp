/*
 * Turns the hand in LateUpdate, after the animator has posed it, and restores the rotation saved
 * in Awake once the flag drops; Exchange and ResetElement go through the same setter.
 */
#include "enemies/archers/EnemyBowAdjuster.h"

namespace Halvesk {

void EnemyBowAdjuster::SetIsAdjustingBow(bool value) {
    // Only a change from true to false restores the hand.
    if (isAdjustingBow && !value) {
        handWithArrowReference->SetLocalRotation(initialHandWithArrowRotation);
    }
    isAdjustingBow = value;
}

void EnemyBowAdjuster::Awake() {
    initialHandWithArrowRotation = handWithArrowReference->LocalRotation();
}

void EnemyBowAdjuster::LateUpdate() {
    if (isAdjustingBow) {
        SceneObject& hand = *handWithArrowReference;
        hand.SetRotation(FromToRotation(Axis::Right, Object().Position() - hand.Position()));
    }
}

void EnemyBowAdjuster::Exchange(Stream& stream) {
    stream.Value(isAdjustingBow, this, &EnemyBowAdjuster::SetIsAdjustingBow);
}

} // namespace Halvesk
