#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace Halvesk {

/// On a body of water with a trigger volume: an arrow that enters it splashes where its flight crosses the surface.
class ArrowWaterSplashController : public Component {
public:
    /// How far behind the arrow the ray that looks for the surface starts, and how far it reaches, in metres.
    static constexpr float RayStartBehind = 10;
    static constexpr float RayLength = 100;

    // Set by the scene.
    /// The surface, which nothing but this ray meets.
    Ref<Collider> waterCollider;
    /// From the local pool.
    Template splashPrefab;

    void TriggerEntered(Collider& other) override;
};

} // namespace Halvesk
