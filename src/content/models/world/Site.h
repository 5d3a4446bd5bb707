#pragma once

#include "content/models/MeshBuilder.h"
#include "platform/rendering/ParticleSystem.h"

namespace Halvesk {

/// A place in a scenery under construction, with a builder for each thing that scenery is made of. The origin is on
/// the ground, and a building's front faces +Z. Like a MeshBuilder, it is a cheap handle.
class Site {
public:
    struct Emitter {
        Vector3 position;
        ParticleSettings settings;
    };

    struct Lamplight {
        Vector3 position;
        Color color;
        float range;
    };

    struct Wheel {
        Pose hub;
        SharedMesh mesh;
        float degreesPerSecond;
    };

    struct Waterfall {
        Vector3 foot;
        /// The foam runs down it.
        SharedMesh veil;
    };

    /// What moves, shines or sounds, in world space.
    struct Fixtures {
        std::vector<Emitter> emitters;
        std::vector<Lamplight> lamps;
        std::vector<Wheel> wheels;
        std::vector<Waterfall> waterfalls;
    };

    // Arrows stick in these, each with its own sound.
    MeshBuilder stone;
    MeshBuilder wood;
    MeshBuilder bark;
    MeshBuilder straw;
    /// Arrows pass through it: leaves, cloth, railings.
    MeshBuilder trim;
    /// Too far away or too flat to need a shadow.
    MeshBuilder backdrop;
    /// Small things that a slow machine can do without.
    MeshBuilder cover;
    // Foliage: bushes, grass and flowers, shown apart from the rest so that the late waves can do without it.
    /// Bushes, which cast shadows. Arrows pass through them.
    MeshBuilder bushes;
    /// Grass, flowers, ferns and reeds, which a slow machine can do without too.
    MeshBuilder undergrowth;

    Site();

    Site At(const Vector3& position, float yaw = 0, float scale = 1) const;
    /// The same place, for the full form of a thing that the standalone headsets draw plainer: only the desktop draws
    /// what is built here, and what can be hit of the thing is this form, on every tier.
    Site DesktopOnly() const;
    /// The same place, for the plainer form that the standalone headsets draw in place of the desktop's full one.
    /// Nothing built here can be hit.
    Site StandaloneOnly() const;
    Vector3 WorldPoint(const Vector3& local) const { return pose.TransformPoint(local * size); }

    void AddParticles(const Vector3& position, const ParticleSettings& settings) const;
    /// The veil is in world space.
    void AddWaterfall(const Vector3& foot, SharedMesh veil) const;
    void AddLamp(const Vector3& position, const Color& color, float range) const;
    /// A mesh that turns about the site's Z.
    void AddWheel(const Vector3& hub, SharedMesh mesh, float degreesPerSecond) const;
    const Fixtures& AllFixtures() const { return *fixtures; }

private:
    /// The builders of what only the desktop draws, and of what only the standalone headsets draw, at the origin.
    struct Tiers;

    std::array<MeshBuilder*, 9> Builders();
    Site InTier(std::array<MeshBuilder, 9> Tiers::*tier) const;

    Pose pose;
    float size = 1;
    std::shared_ptr<Fixtures> fixtures = std::make_shared<Fixtures>();
    /// A site and all that are made from it share these.
    std::shared_ptr<Tiers> tiers;
};

} // namespace Halvesk
