#pragma once

#include "platform/rendering/Material.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class HealthStateController;
class ParticleSystem;

/// Plays an enemy's death particles on every client.
class DeathFXController : public Component {
public:
    // Set by the template.
    Ref<HealthStateController> healthStateController;
    Ref<ParticleSystem> deathParticle;

private:
    void Enabled() override;
    void PlayDeathParticle();
};

/// Gives blood its colour. A particle system is its own material.
class BloodColorSetter : public Component {
public:
    // Set by the template.
    std::vector<Ref<ParticleSystem>> bloodMaterials;
    Color red = Color::Hex(0x8E1616);

    void SetBloodColor(const Color& colorToSet);

private:
    void Awake() override { SetBloodColor(red); }
};

} // namespace Halvesk
