/*
 * Copies meshes, sprites and glyphs to OpenGL the first time they are bound, and finds the copies
 * again by the source's address. BeginFrame comes first in a frame: it clears the counts, sets how
 * many bytes of large meshes may go, and drops copies whose source is gone. The mesh Bind then
 * makes buffers of full size and lets Send fill them over one or more frames, while the sprite
 * Bind sends its picture at once. Both add to the same upload counts, and all of it needs the
 * current context.
 */
#include "backends/opengl/GpuAssets.h"

#include "platform/widgets/GlyphAtlas.h"

#include <chrono>

namespace Halvesk {
namespace {

/// Gives clear pixels the picture's mean colour, so that filtering leaves no dark fringe around its shapes.
void ColorClearPixels(Bitmap& bitmap) {
    // Colours are weighted by alpha, so clear pixels add nothing. The fourth component sums 255
    // times alpha, which brings the mean into 0 to 1: a red of 200 at full alpha gives 200 / 255,
    // about 0.78. In a wholly clear picture the divisor is 1 and the mean is black.
    Vector4 sum{};
    for (const PackedColor& pixel : bitmap.pixels) {
        sum += Vector4{pixel.r, pixel.g, pixel.b, 255} * static_cast<float>(pixel.a);
    }
    const Vector4 mean = sum / std::max(sum.w, 1.0f);
    for (PackedColor& pixel : bitmap.pixels) {
        if (pixel.a == 0) {
            pixel = Packed({mean.x, mean.y, mean.z, 0});
        }
    }
}

/// Adds the time from its making to its end to a frame's uploads.
class UploadClock {
public:
    explicit UploadClock(GpuUploads& uploads) : uploads(uploads) {}
    UploadClock(const UploadClock&) = delete;
    UploadClock& operator=(const UploadClock&) = delete;
    ~UploadClock() { uploads.milliseconds += std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

private:
    using Clock = std::chrono::steady_clock;

    GpuUploads& uploads;
    Clock::time_point start = Clock::now();
};

} // namespace

GpuAssets::GpuAssets(bool isSpread) : isSpread(isSpread), largeBytesLeft(SIZE_MAX) {
    Scenes::OnSceneLoaded.Add(this, &GpuAssets::SceneLoaded);
    BindTexture(TextureUnit::Glyphs, glyphs);
    AllocateTexture(GL_R8, GL_RED, GlyphAtlas::Side, GlyphAtlas::Side, GL_LINEAR);
}

void GpuAssets::SceneLoaded(Scene& /*scene*/, LoadMode mode) {
    if (mode == LoadMode::Single) {
        sendsWhole = true;
        framesSinceLevel = 0;
    }
}

void GpuAssets::BeginFrame() {
    // Reads what the last frame did, so it must run before the flag is reset. The first frame
    // after a load skips this test, because the frame before it knew nothing of the new level; the
    // second ends the rush if the first sent no large mesh.
    if (sendsWhole && framesSinceLevel > 0 && !hasSentLarge) {
        sendsWhole = false;
    }
    hasSentLarge = false;
    ++framesSinceLevel;
    uploads = {};
    largeBytesLeft = isSpread && !sendsWhole ? LargeMeshBytesPerFrame : SIZE_MAX;
    // The maps' keys are bare addresses, which a new mesh or picture may be given once the old one
    // is gone, so dead entries leave before this frame binds anything. Erasing one also deletes
    // its OpenGL objects.
    const auto isGone = [](const auto& entry) { return entry.second.source.expired(); };
    std::erase_if(meshes, isGone);
    std::erase_if(sprites, isGone);

    const GlyphAtlas& atlas = GlyphAtlas::Shared();
    BindTexture(TextureUnit::Glyphs, glyphs);
    // The exchange stores the new revision and yields the old one, so the rows are sent again only
    // after the atlas has changed.
    if (std::exchange(glyphRevision, atlas.Revision()) != atlas.Revision()) {
        const auto rows = static_cast<GLsizei>(atlas.Rows().size() / GlyphAtlas::Side);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GlyphAtlas::Side, rows, GL_RED, GL_UNSIGNED_BYTE, atlas.Rows().data());
    }
}

bool GpuAssets::Bind(const SharedMesh& mesh) {
    const auto [entry, isNew] = meshes.try_emplace(mesh.get());
    GpuMesh& copy = entry->second;
    // The vertex array comes first, since it records the index buffer and the vertex layout that
    // are bound after it.
    glBindVertexArray(copy.layout);
    if (isNew) {
        // Ends with this block, before Send starts a clock of its own, so no time is counted
        // twice.
        const UploadClock clock(uploads);
        copy.source = mesh;
        // Room for the whole, which the frames fill.
        glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(mesh->vertices).size_bytes()), nullptr,
                     GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(mesh->indices).size_bytes()), nullptr,
                     GL_STATIC_DRAW);
        DescribeVertices(sizeof(MeshVertex), {{3, GL_FLOAT, false, offsetof(MeshVertex, position)},
                                              {3, GL_FLOAT, false, offsetof(MeshVertex, normal)},
                                              {2, GL_FLOAT, false, offsetof(MeshVertex, uv)},
                                              {4, GL_UNSIGNED_BYTE, true, offsetof(MeshVertex, color)},
                                              {4, GL_UNSIGNED_BYTE, true, offsetof(MeshVertex, glow)},
                                              {1, GL_UNSIGNED_INT, false, offsetof(MeshVertex, bone)}});
        // The second set of coordinates, where a still mesh reads its lightmap, follows the six fields above.
        if (!mesh->lightmapUvs.empty()) {
            constexpr GLuint LightmapUvLocation = 6;
            // The attribute takes its data from the buffer bound at the time of the call, so this
            // binding must follow the description of the main vertices.
            glBindBuffer(GL_ARRAY_BUFFER, copy.lightmapUvs);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(mesh->lightmapUvs).size_bytes()),
                         mesh->lightmapUvs.data(), GL_STATIC_DRAW);
            glEnableVertexAttribArray(LightmapUvLocation);
            glVertexAttribPointer(LightmapUvLocation, 2, GL_FLOAT, GL_FALSE, sizeof(Vector2), nullptr);
            uploads.bytes += std::span(mesh->lightmapUvs).size_bytes();
        }
    }
    if (!copy.isWhole) {
        Send(copy, *mesh);
    }
    return copy.isWhole;
}

void GpuAssets::Send(GpuMesh& copy, const Mesh& mesh) {
    const std::span<const std::byte> vertices = std::as_bytes(std::span(mesh.vertices));
    const std::span<const std::byte> indices = std::as_bytes(std::span(mesh.indices));
    const bool isSmall = vertices.size() + indices.size() <= SmallMeshBytes;
    // With the frame's share spent, a large mesh waits for a later frame and keeps its progress.
    if (!isSmall && largeBytesLeft == 0) {
        return;
    }
    const UploadClock clock(uploads);
    const auto send = [&](GLenum target, GLuint buffer, std::span<const std::byte> whole, std::size_t& sent) {
        // With a share of 1 MiB, a mesh of 1.5 MiB of vertices and 0.25 MiB of indices sends 1 MiB
        // first, then 0.5 and 0.25 in the next frame, and is whole.
        const std::size_t piece = isSmall ? whole.size() - sent : std::min(whole.size() - sent, largeBytesLeft);
        if (piece == 0) {
            return;
        }
        glBindBuffer(target, buffer);
        glBufferSubData(target, static_cast<GLintptr>(sent), static_cast<GLsizeiptr>(piece), whole.data() + sent);
        sent += piece;
        uploads.bytes += piece;
        hasSentLarge |= !isSmall;
        // Small meshes use up the share too, but may exceed it; the minimum keeps the unsigned
        // count from wrapping below zero.
        largeBytesLeft -= std::min(piece, largeBytesLeft);
    };
    send(GL_ARRAY_BUFFER, copy.vertices, vertices, copy.sentVertexBytes);
    send(GL_ELEMENT_ARRAY_BUFFER, copy.indices, indices, copy.sentIndexBytes);
    copy.isWhole = copy.sentVertexBytes == vertices.size() && copy.sentIndexBytes == indices.size();
    uploads.meshes += copy.isWhole;
}

void GpuAssets::Bind(const Sprite& sprite, bool repeats, TextureUnit unit) {
    const auto [entry, isNew] = sprites.try_emplace(sprite.get());
    BindTexture(unit, entry->second.texture);
    if (isNew) {
        const UploadClock clock(uploads);
        ++uploads.sprites;
        entry->second.source = sprite;
        Bitmap bitmap = sprite->Paint();
        ColorClearPixels(bitmap);
        uploads.bytes += bitmap.pixels.size() * sizeof(PackedColor);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.pixels.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    }
    // Set at each bind, not just the first, because one sprite may be tiled in one draw and
    // clamped in the next.
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

} // namespace Halvesk
