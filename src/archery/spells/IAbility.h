#pragma once

#include "platform/scene/Ref.h"

namespace Halvesk {

class AbilityLevelController;
class ParticleSystem;
class SceneObject;
struct AbilityData;
struct Collision;

/// A spell: a networked object that rides on one arrow. All of these are called on every client.
class IAbility {
public:
    virtual ~IAbility() = default;

    virtual const Halvesk::AbilityData& AbilityData() const = 0;
    virtual Halvesk::AbilityLevelController& AbilityLevelController() const = 0;
    /// The spell now rides on this arrow, which has just been launched.
    virtual void Initialize(SceneObject& arrowObject) = 0;
    /// For each contact of the arrow, before the arrow's own hit.
    virtual void InvokeAbility(const Collision& collision) = 0;
    /// Hands over the particles of the current asset tier.
    virtual void SetQualityReference(Ref<ParticleSystem> particleSystem) = 0;
};

} // namespace Halvesk
