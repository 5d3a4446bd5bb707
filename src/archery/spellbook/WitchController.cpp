/*
 * Raises an animator flag for each spellbook event and lowers it again once a gesture is under
 * way, so that one event does not keep its gesture repeating. Start makes the subscriptions;
 * Update clears the flags and turns the witch.
 */
#include "archery/spellbook/WitchController.h"

#include "archery/spellbook/SpellsMenuController.h"
#include "platform/animation/Animator.h"

namespace Halvesk {

void WitchController::Start() {
    const auto pulse = [this](Event<>& event, NameHash flag) {
        event.Add(this, [this, flag] { witchAnimator->SetBool(flag, true); });
    };
    pulse(spellsMenuController->OnLearning, "isLearning");
    pulse(spellsMenuController->OnCannotLearn, "cannotLearn");
    pulse(spellsMenuController->OnUsing, "isUsing");
    pulse(spellsMenuController->OnCannotUse, "cannotUse");
}

void WitchController::Update() {
    const AnimatorStateInfo state = witchAnimator->CurrentState();
    // While she is still idle the flags stay up, or one could be cleared before the animator has
    // acted on it.
    if (!state.Is("Elven_Idle")) {
        if (!state.Is("CannotUse")) {
            witchAnimator->SetBool("isLearning", false);
        }
        for (const NameHash flag : {"cannotLearn", "isUsing", "cannotUse"}) {
            witchAnimator->SetBool(flag, false);
        }
    }
    const Vector3 playerVector = PlayerTransform->Position() - WitchTransform->Position();
    // Only the yaw is set: 0 with the player straight along Axis::Forward, 90 with the player at a
    // right angle to it.
    WitchTransform->SetEulerAngles({0, Angle(playerVector, Axis::Forward), 0});
}

} // namespace Halvesk
