#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// Removes an effect once its particles and its sound are over.
class Particle_Controller : public Component {
public:
    /// "Background" or "Foreground" draws its object's particles behind or over other see-through things.
    std::string sortingLayerName;
    bool destoryAfterEndPlay = false;

    /// Whether a particle system on that object or below it is playing.
    static bool ParticlePlaying(const SceneObject& p_Transform);

private:
    void Start() override;
    void Update() override;
};

} // namespace Halvesk
