#pragma once

#include "backends/opengl/GlObjects.h"
#include "backends/opengl/GpuUploads.h"
#include "platform/rendering/Mesh.h"
#include "platform/scene/Scenes.h"

#include <unordered_map>

namespace Halvesk {

/// The graphics card's copies of meshes, sprites and glyphs. Each is made when it is first drawn.
class GpuAssets : public Referable {
public:
    /// What a frame sends of large meshes, so that a stage's scenery, which comes into view all at once, takes a few
    /// frames to arrive rather than one frame far over a headset's budget. A mesh is drawn once it has arrived whole.
    /// After a level's load, which its fade hides, everything goes at once until a frame has nothing new to send.
    static constexpr std::size_t LargeMeshBytesPerFrame = 1 << 20;
    /// A smaller mesh goes in the frame that first draws it, whatever the frame has sent already.
    static constexpr std::size_t SmallMeshBytes = 64 << 10;

    /// Without `isSpread`, every mesh goes whole in the frame that first draws it, as a single picture needs.
    explicit GpuAssets(bool isSpread = true);

    /// Of the last frame whose drawing has begun.
    const GpuUploads& FrameUploads() const { return uploads; }

    /// Drops the copies of what no longer exists, and binds the glyphs drawn so far.
    void BeginFrame();
    /// False while the mesh is still on its way: then it is not to be drawn.
    [[nodiscard]] bool Bind(const SharedMesh& mesh);
    /// With `repeats` it tiles, as a material's texture does.
    void Bind(const Sprite& sprite, bool repeats, TextureUnit unit = TextureUnit::Picture);

private:
    struct GpuMesh {
        std::weak_ptr<const Mesh> source;
        GlVertexArray layout;
        GlBuffer vertices;
        GlBuffer indices;
        /// Only for a mesh that has them; sent whole with its first frame.
        GlBuffer lightmapUvs;
        std::size_t sentVertexBytes = 0;
        std::size_t sentIndexBytes = 0;
        bool isWhole = false;
    };

    /// As much of the rest as the frame may send.
    void Send(GpuMesh& copy, const Mesh& mesh);
    void SceneLoaded(Scene& scene, LoadMode mode);

    struct GpuSprite {
        std::weak_ptr<const Texture> source;
        GlTexture texture;
    };

    std::unordered_map<const Mesh*, GpuMesh> meshes;
    std::unordered_map<const Texture*, GpuSprite> sprites;
    GlTexture glyphs;
    int glyphRevision = 0;
    GpuUploads uploads;
    bool isSpread;
    std::size_t largeBytesLeft = 0;
    bool sendsWhole = true;
    bool hasSentLarge = false;
    int framesSinceLevel = 0;
};

} // namespace Halvesk
