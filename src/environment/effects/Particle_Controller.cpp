/*
 * Sets the draw order of an effect's particles and destroys the effect's object when nothing on it
 * is left to see or hear. Each frame it looks for playing particles down the whole tree below the
 * object.
 */
#include "environment/effects/Particle_Controller.h"

#include "platform/audio/AudioSource.h"
#include "platform/rendering/ParticleSystem.h"

namespace Halvesk {
namespace {

int DrawOrderOfLayer(std::string_view name) {
    if (name == "Background") {
        return -1;
    }
    // An empty or unknown name counts as the middle layer.
    return name == "Foreground" ? 1 : 0;
}

} // namespace

bool Particle_Controller::ParticlePlaying(const SceneObject& p_Transform) {
    const Ref<ParticleSystem> particles = p_Transform.Get<ParticleSystem>();
    return (particles && particles->IsPlaying()) ||
           std::ranges::any_of(p_Transform.Children(),
                               [](const SceneObject* child) { return ParticlePlaying(*child); });
}

void Particle_Controller::Start() {
    const Ref<ParticleSystem> particles = Get<ParticleSystem>();
    if (particles && !sortingLayerName.empty()) {
        particles->drawOrder = DrawOrderOfLayer(sortingLayerName);
    }
}

void Particle_Controller::Update() {
    if (!destoryAfterEndPlay) {
        return;
    }
    const Ref<AudioSource> sound = Get<AudioSource>();
    // A missing sound or particle system counts as finished, so an object with neither goes at its
    // first update.
    if (!(sound && sound->IsPlaying()) && !ParticlePlaying(Object())) {
        Object().Destroy();
    }
}

} // namespace Halvesk
