#pragma once

#include "backends/opengl/GlObjects.h"
#include "platform/rendering/Mesh.h"

#include <unordered_map>

namespace Halvesk {

/// The graphics card's copies of meshes, sprites and glyphs. Each is made when it is first drawn.
class GpuAssets {
public:
    GpuAssets();

    /// Drops the copies of what no longer exists, and binds the glyphs drawn so far.
    void BeginFrame();
    void Bind(const SharedMesh& mesh);
    /// With `repeats` it tiles, as a material's texture does.
    void Bind(const Sprite& sprite, bool repeats);

private:
    struct GpuMesh {
        std::weak_ptr<const Mesh> source;
        GlVertexArray layout;
        GlBuffer vertices;
        GlBuffer indices;
    };

    struct GpuSprite {
        std::weak_ptr<const Texture> source;
        GlTexture texture;
    };

    std::unordered_map<const Mesh*, GpuMesh> meshes;
    std::unordered_map<const Texture*, GpuSprite> sprites;
    GlTexture glyphs;
    int glyphRevision = 0;
};

} // namespace Halvesk
