#include "content/models/world/Site.h"

namespace Halvesk {

Site Site::At(const Vector3& position, float yaw, float scale) const {
    const Quaternion turn = Euler(0, yaw, 0);
    Site moved = *this;
    for (MeshBuilder* builder : {&moved.stone, &moved.wood, &moved.bark, &moved.straw, &moved.trim, &moved.backdrop,
                                 &moved.cover, &moved.bushes, &moved.undergrowth}) {
        *builder = builder->At(position, turn, scale);
    }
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
    fixtures->wheels.push_back({{WorldPoint(hub), pose.rotation}, std::move(mesh), degreesPerSecond});
}

} // namespace Halvesk
