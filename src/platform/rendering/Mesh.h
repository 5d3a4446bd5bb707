#pragma once

#include "platform/math/Bounds.h"
#include "platform/rendering/Texture.h"

#include <memory>
#include <vector>

namespace Halvesk {

struct MeshVertex {
    Vector3 position{};
    Vector3 normal{};
    Vector2 uv{};
    PackedColor color;
    // The finish, each in 0..255: see Paint.
    std::uint8_t glow = 0;
    std::uint8_t shine = 0;
    std::uint8_t sway = 0;
    std::uint8_t tint = 255;
    /// The place in MeshRenderer's bones of the object that carries this vertex.
    std::uint32_t bone = 0;
};

/// Coloured triangles whose corners run clockwise seen from the front. Make one with MeshBuilder.
struct Mesh {
    /// The run of indices that one material slot draws.
    struct Section {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Section> sections;
    Bounds bounds;
    std::uint32_t boneCount = 1;
    /// A second set of texture coordinates, one for each vertex, where a still mesh finds its baked light in a
    /// lightmap (LightmapSettings). Most meshes have none.
    std::vector<Vector2> lightmapUvs;
};

/// A mesh never changes once it is built. Build it once and share it: all renderers of one mesh are drawn together.
using SharedMesh = std::shared_ptr<const Mesh>;

} // namespace Halvesk
