#pragma once

#include "platform/rendering/MeshRenderer.h"

namespace Halvesk {

/// Scrolls the texture of the renderer on its object.
class TextureAnim : public Component {
public:
    /// Texture widths a second.
    Vector2 scrollSpeed{};

private:
    void Start() override { rend = Get<MeshRenderer>(); }
    void Update() override { rend->OwnMaterial().textureOffset = Time::Now() * scrollSpeed; }

    Ref<MeshRenderer> rend;
};

} // namespace Halvesk
