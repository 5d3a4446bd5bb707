#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace Halvesk {

class CollisionEvents;

/// Rings a bell when its clapper strikes, on the client whose arrow set it swinging.
class BellRinger : public Component {
public:
    /// An object with an audio source, of which each ring gets a copy.
    Template bellSound;
    float soundObjectTime = 10;
    Ref<CollisionEvents> bellCollisionEvents;
    Ref<Collider> colliderThatMakesRing;
    float minDelayBetweenBlSoundPlay = 0.5f;

    void SetWasMyArrowOnLastCollision(const Collision& collision);

private:
    void Awake() override;
    void CollisionEntered(const Collision& collision) override;

    float timeLastSoundPlayed = 0;
    bool wasLastArrowMine = false;
};

} // namespace Halvesk
