#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class SpecialSoundEffects;

/// A volume at the gate. On the master it reports what each enemy that enters it costs.
class GateTrigger : public Component {
public:
    Event<int> OnGateDamaged;

private:
    void TriggerEntered(Collider& other) override;
};

/// A volume on the way into the town. An enemy that passes it sets off a scream on every client.
class BreakingInIndicationTrigger : public Component {
public:
    Ref<SpecialSoundEffects> SpecialSoundsEffects;

private:
    void TriggerEntered(Collider& other) override;
};

} // namespace Halvesk
