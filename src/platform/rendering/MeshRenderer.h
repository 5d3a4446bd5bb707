#pragma once

#include "platform/rendering/Drawable.h"
#include "platform/rendering/Material.h"
#include "platform/rendering/Mesh.h"

namespace Halvesk {

/// Shows a mesh at its object. It has one material slot for each section of the mesh, which is nearly always one.
class MeshRenderer : public Drawable {
public:
    SharedMesh mesh;
    /// For a jointed figure in one mesh (see MeshBuilder::OnBone): the objects that carry its parts. A whole crowd
    /// of one mesh is then one draw call. The parts on an inactive bone are hidden.
    std::vector<Ref<SceneObject>> bones;
    /// How far a jointed figure reaches from its first bone, at scale 1. Beyond that it may vanish at the view's edge.
    float reach = 6;
    bool castsShadows = true;
    /// If set, it casts the shadow in the mesh's place: a plainer one, with the same bones and slots.
    SharedMesh shadowMesh;
    /// Whether the shadow mesh is also shown in the mesh's place where the tier draws figures plainer. A shadow mesh
    /// that holds only a part of the mesh is not.
    bool isPlainerAfar = true;
    /// Of a still mesh with `lightmapUvs`: the lightmap of LightmapSettings that holds its light, or -1 for none.
    int lightmapIndex = -1;

    MeshRenderer() = default;
    /// Without a material the mesh is lit, opaque and in its own colours.
    explicit MeshRenderer(SharedMesh mesh, SharedMaterial material = {});

    int SlotCount() const;
    /// Never empty. Writing to it changes every renderer that shares it.
    const SharedMaterial& GetMaterial(int slot = 0) const;
    void SetMaterial(SharedMaterial material, int slot = 0);
    std::vector<SharedMaterial> Materials() const;
    void SetMaterials(std::span<const SharedMaterial> materials);
    /// The slot's material, first replaced by a copy unless it is already this renderer's own.
    Material& OwnMaterial(int slot = 0);

    /// `renderer->Properties().iceAmount = 0.5f`. The block outlasts a change of material; assign `{}` to clear it.
    PropertyBlock& Properties(int slot = 0);

    Bounds WorldBounds() const;

    void Draw(DrawList& list) const override;
    /// Draws the whole mesh in another, opaque material, moved by an offset in world space.
    void DrawAs(DrawList& list, const Material& material, const Vector3& offset) const;

private:
    struct Slot {
        SharedMaterial material;
        PropertyBlock properties;
        bool isOwn = false;
    };

    Slot& SlotAt(int slot) const;
    void PrefetchBones() const;
    std::uint32_t AddPoses(DrawList& list, const Vector3& offset) const;

    // Slots and their materials are made when they are first asked for.
    mutable Slot firstSlot;
    mutable std::vector<Slot> furtherSlots;
};

} // namespace Halvesk
