#pragma once

#include "platform/rendering/ParticleSystem.h"

namespace Halvesk {

/// Settings to start from. `scale` is about the width of the effect, in world units.
namespace Particles {

// These loop.
ParticleSettings Fire(float scale = 1);
ParticleSettings Smoke(float scale = 1);
/// Glints that drift about: magic, frost, fireflies.
ParticleSettings Motes(const Color& color, float scale = 1);
/// A steady glow that stays on its object.
ParticleSettings Halo(const Color& color, float scale = 1);

// These burst once each time they are played or enabled.
ParticleSettings Sparks(const Color& color, float scale = 1);
ParticleSettings Puff(const Color& color, float scale = 1);
/// Splinters, chips or drops that are thrown up and fall.
ParticleSettings Debris(const Color& color, float scale = 1);
ParticleSettings Fireball(float scale = 1);
/// A level ring that widens.
ParticleSettings Shockwave(const Color& color, float scale = 1);

} // namespace Particles

/// A new child that carries a particle system. Tune it through the result: `AddParticles(...).rate = 40`.
ParticleSystem& AddParticles(SceneObject& parent, std::string name, const ParticleSettings& settings,
                             const Vector3& position = {});

} // namespace Halvesk
