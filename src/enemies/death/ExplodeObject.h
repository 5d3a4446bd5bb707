#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class MeshRenderer;
class ParticleSystem;

/// Bursts something into fragments that fly apart, or into mere particles where a weak headset must spare itself.
class ExplodeObject : public Component {
public:
    static constexpr int Q1ParticlesAmount = 10;
    static constexpr int Q1AdditionalParticlesAmount = 5;

    // Set by the template.
    Ref<SceneObject> gameObjectToDestroy;              ///< The whole thing, whose mesh is hidden.
    Ref<SceneObject> objectToActivate;                 ///< The inactive parent of the fragments.
    std::vector<Ref<MeshRenderer>> listOfAllRenderers; ///< The fragments, each beside a rigid body.
    Ref<ParticleSystem> quest1Particles;               ///< Optional.
    std::vector<Ref<ParticleSystem>> additionalParticles;
    float force = 3;
    float angularVelocityCoeff = 4;
    float secondsToDestroyYourselfAfterExplosion = 15;

    void Explode(const Vector3& additionalForceVector);

private:
    void Awake() override;
    void Enabled() override;
    void Disabled() override { objectToActivate->SetActive(false); }

    void MeasureFragments();
    void RestorePosition();
    bool IsLightweight() const;
    void LaunchFragments(const Vector3& additionalForceVector);
    Routine HideFragmentsLater();

    std::vector<Vector3> listOfFragmentForces; ///< In this object's space, so that they turn with it.
    bool hasSetInitialPosition = false;
    Vector3 initialPosition{};
};

} // namespace Halvesk
