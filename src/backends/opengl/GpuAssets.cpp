#include "backends/opengl/GpuAssets.h"

#include "platform/widgets/GlyphAtlas.h"

namespace Halvesk {
namespace {

/// Gives clear pixels the picture's mean colour, so that filtering leaves no dark fringe around its shapes.
void ColorClearPixels(Bitmap& bitmap) {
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

} // namespace

GpuAssets::GpuAssets() {
    BindTexture(TextureUnit::Glyphs, glyphs);
    AllocateTexture(GL_R8, GL_RED, GlyphAtlas::Side, GlyphAtlas::Side, GL_LINEAR);
}

void GpuAssets::BeginFrame() {
    const auto isGone = [](const auto& entry) { return entry.second.source.expired(); };
    std::erase_if(meshes, isGone);
    std::erase_if(sprites, isGone);

    const GlyphAtlas& atlas = GlyphAtlas::Shared();
    BindTexture(TextureUnit::Glyphs, glyphs);
    if (std::exchange(glyphRevision, atlas.Revision()) != atlas.Revision()) {
        const auto rows = static_cast<GLsizei>(atlas.Rows().size() / GlyphAtlas::Side);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GlyphAtlas::Side, rows, GL_RED, GL_UNSIGNED_BYTE, atlas.Rows().data());
    }
}

void GpuAssets::Bind(const SharedMesh& mesh) {
    const auto [entry, isNew] = meshes.try_emplace(mesh.get());
    GpuMesh& copy = entry->second;
    glBindVertexArray(copy.layout);
    if (isNew) {
        copy.source = mesh;
        Upload(GL_ARRAY_BUFFER, copy.vertices, std::span(mesh->vertices), GL_STATIC_DRAW);
        Upload(GL_ELEMENT_ARRAY_BUFFER, copy.indices, std::span(mesh->indices), GL_STATIC_DRAW);
        DescribeVertices(sizeof(MeshVertex), {{3, GL_FLOAT, false, offsetof(MeshVertex, position)},
                                              {3, GL_FLOAT, false, offsetof(MeshVertex, normal)},
                                              {2, GL_FLOAT, false, offsetof(MeshVertex, uv)},
                                              {4, GL_UNSIGNED_BYTE, true, offsetof(MeshVertex, color)},
                                              {4, GL_UNSIGNED_BYTE, true, offsetof(MeshVertex, glow)},
                                              {1, GL_UNSIGNED_INT, false, offsetof(MeshVertex, bone)}});
    }
}

void GpuAssets::Bind(const Sprite& sprite, bool repeats) {
    const auto [entry, isNew] = sprites.try_emplace(sprite.get());
    BindTexture(TextureUnit::Picture, entry->second.texture);
    if (isNew) {
        entry->second.source = sprite;
        Bitmap bitmap = sprite->Paint();
        ColorClearPixels(bitmap);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.pixels.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    }
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

} // namespace Halvesk
