/*
 * Blends the model's local position between its default place and a random sideways offset, over
 * about a second. The event carries the state being left, so leaving Running blends towards the
 * default and leaving Defensive blends towards the offset.
 */
#include "coop/escort/dwarfs/DwarfOffsetSetter.h"

#include "coop/escort/dwarfs/DwarfsFormationController.h"
#include "platform/math/Random.h"

namespace Halvesk {
namespace {

RandomSource drift(0x64726966);

} // namespace

void DwarfOffsetSetter::SetNewOffset() {
    offset = {drift.Range(offsetMin, offsetMax), 0, 0};
}

void DwarfOffsetSetter::Enabled() {
    WhileEnabled(dwarfsFormationController->OnFormationStateChange, &DwarfOffsetSetter::ResetTimer);
    timer = 0;
    lastState = DwarfFormationState::Defensive;
    reachedPosition = false;
}

void DwarfOffsetSetter::ResetTimer(DwarfFormationState state) {
    // Leaving DuringTransition is ignored, so a blend begun at the start of a transition is not
    // restarted at its end.
    if (state != DwarfFormationState::Running && state != DwarfFormationState::Defensive) {
        return;
    }
    timer = 0;
    lastState = state;
    reachedPosition = false;
}

void DwarfOffsetSetter::Update() {
    if (timer <= 1) {
        const float share = Clamp01(timer);
        if (lastState == DwarfFormationState::Running) {
            offsetTransform->SetLocalPosition(Lerp(offset, defaultPosition, share));
        } else if (lastState == DwarfFormationState::Defensive) {
            offsetTransform->SetLocalPosition(Lerp(defaultPosition, offset, share));
        }
        timer += Time::Delta();
    }
    if (timer > 1 && !reachedPosition) {
        reachedPosition = true;
        SetNewOffset();
    }
}

} // namespace Halvesk
