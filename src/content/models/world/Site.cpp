/*
 * Places builders and fixtures for a scenery. Deriving a site copies the handle and re-aims its
 * nine builders, while fixtures and tier meshes stay shared, so whatever is added through a copy
 * reaches the whole scenery.
 */
#include "content/models/world/Site.h"

namespace Halvesk {

// Both arrays follow the order of Builders(); a new builder needs the same place in all three.
struct Site::Tiers {
    std::array<MeshBuilder, 9> desktop;
    std::array<MeshBuilder, 9> standalone;
};

std::array<MeshBuilder*, 9> Site::Builders() {
    return {&stone, &wood, &bark, &straw, &trim, &backdrop, &cover, &bushes, &undergrowth};
}

Site::Site() : tiers(std::make_shared<Tiers>()) {}

Site Site::InTier(std::array<MeshBuilder, 9> Tiers::*tier) const {
    Site moved = *this;
    // The pointers lead into the object they were asked of, so they must come from the copy.
    const std::array<MeshBuilder*, 9> builders = moved.Builders();
    for (std::size_t at = 0; at < builders.size(); ++at) {
        *builders[at] = builders[at]->InMeshOf(((*tiers).*tier)[at]);
    }
    return moved;
}

Site Site::DesktopOnly() const {
    return InTier(&Tiers::desktop);
}

Site Site::StandaloneOnly() const {
    return InTier(&Tiers::standalone);
}

Site Site::At(const Vector3& position, float yaw, float scale) const {
    const Quaternion turn = Euler(0, yaw, 0);
    Site moved = *this;
    for (MeshBuilder* builder : moved.Builders()) {
        *builder = builder->At(position, turn, scale);
    }
    // Scales multiply: at size 2, a position of 3 lands 6 away.
    moved.pose = {WorldPoint(position), pose.rotation * turn};
    moved.size = size * scale;
    return moved;
}

void Site::AddParticles(const Vector3& position, const ParticleSettings& settings) const {
    fixtures->emitters.push_back({WorldPoint(position), settings});
}

void Site::AddWaterfall(const Vector3& foot, SharedMesh veil) const {
    fixtures->waterfalls.push_back({WorldPoint(foot), std::move(veil)});
}

void Site::AddLamp(const Vector3& position, const Color& color, float range) const {
    fixtures->lamps.push_back({WorldPoint(position), color, range});
}

void Site::AddWheel(const Vector3& hub, SharedMesh mesh, float degreesPerSecond) const {
    // The site's size is not passed on, so the mesh must already have it.
    fixtures->wheels.push_back({{WorldPoint(hub), pose.rotation}, std::move(mesh), degreesPerSecond});
}

} // namespace Halvesk
