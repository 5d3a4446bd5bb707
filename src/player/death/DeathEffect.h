#pragma once

#include "platform/rendering/Material.h"
#include "platform/rendering/Mesh.h"
#include "platform/scene/Component.h"

namespace Halvesk {

/// Veils the whole view while its object, which sits in front of the eyes, is active.
class DeathEffect : public Component {
public:
    /// Set by the scene: the sheet that covers the view, and how it is drawn.
    SharedMesh veil;
    Material deathEffectShader;

private:
    void Awake() override;
};

} // namespace Halvesk
