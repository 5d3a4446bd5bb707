/*
 * Draws a mesh slot by slot. Draw tests a ball around the mesh against the view and the shadows,
 * appends one pose per bone to the list, then makes a call for each slot whose instance carries
 * the index of the first pose. DrawingOf merges a slot's material and property block for both Draw
 * and DrawAs. Slots come from SlotAt, which makes them on demand even in const methods, so reading
 * a material can change the mutable slots.
 */
#include "platform/rendering/MeshRenderer.h"

#include "platform/rendering/DrawList.h"
#include "platform/rendering/Lightmaps.h"

namespace Halvesk {
namespace {

struct BoundingBall {
    Vector3 center;
    float radius;
};

// Absolute values keep the radius positive for a mirrored object: a scale of (-2, 1, 1) gives 2.
float LargestScale(const SceneObject& object) {
    const Vector3 scale = glm::abs(object.Scale());
    return std::max({scale.x, scale.y, scale.z});
}

/// The object that the renderer's first vertices follow.
const SceneObject& Carrier(const MeshRenderer& renderer) {
    return !renderer.bones.empty() && renderer.bones.front() ? *renderer.bones.front() : renderer.Object();
}

// With bones, the mesh's own bounds say nothing about where the parts now are, so the ball lies
// around the first bone with `reach` as its radius. Without bones the mesh must be set.
BoundingBall BallAround(const MeshRenderer& renderer) {
    const SceneObject& carrier = Carrier(renderer);
    if (!renderer.bones.empty()) {
        return {carrier.Position(), renderer.reach * LargestScale(carrier)};
    }
    const Bounds& bounds = renderer.mesh->bounds;
    // Half the diagonal reaches every corner: bounds of 2 by 2 by 1 have a diagonal of 3, so a
    // radius of 1.5, or 3 at scale 2.
    return {carrier.TransformPoint(bounds.Center()), Length(bounds.Size()) / 2 * LargestScale(carrier)};
}

PoseRows RowsOf(const SceneObject& object, const Vector3& offset) {
    PoseRows rows = object.WorldRows();
    // The fourth number of each row is the translation along that world axis, so the offset is
    // neither turned nor scaled by the object.
    for (int i = 0; i < 3; ++i) {
        rows[i].w += offset[i];
    }
    return rows;
}

struct SlotDrawing {
    DrawCall call;
    MeshInstance instance;
};

SlotDrawing DrawingOf(const MeshRenderer& renderer, int slot, const Material& material, const PropertyBlock& block,
                      std::uint32_t firstPose) {
    // The block's values replace the material's, but opacity multiplies the alpha of whichever
    // colour was chosen: 0.5 at opacity 0.5 gives 0.25.
    Color color = block.color.value_or(material.color);
    color.a *= block.opacity.value_or(material.opacity);
    Blending blending = block.blending.value_or(material.blending);
    // A fade at full alpha joins the solids unless it is drawn on top. Alpha is then set to 1, so
    // an opaque material ignores its colour's alpha.
    if (blending == Blending::Opaque || (blending == Blending::Fade && color.a >= 1 && !material.isOnTop)) {
        blending = Blending::Opaque;
        color.a = 1;
    }
    // One or three negative axes turn the triangles inside out, while two cancel: (-1, -1, 1) is
    // not mirrored. The first bone's scale decides for the whole mesh.
    const Vector3 scale = Carrier(renderer).Scale();
    return {{.mesh = &renderer.mesh,
             .sprite = material.texture ? &material.texture : nullptr,
             .slot = static_cast<std::uint8_t>(slot),
             .shading = material.shading,
             .blending = blending,
             .faces = material.faces,
             .isMirrored = scale.x * scale.y * scale.z < 0,
             .isOnTop = material.isOnTop},
            {color, static_cast<float>(firstPose), block.iceAmount.value_or(material.iceAmount), material.glow,
             material.rim, Vector4{material.textureOffset, 0, 0}}};
}

/// The backs of a swollen copy, in one dark colour, peep out round the shape. Near the eye a shape stands out well
/// enough by itself, and the copy would only cost triangles.
void DrawOutlineHull(DrawList& list, const MeshRenderer& renderer, const SlotDrawing& drawing, float strength,
                     const BoundingBall& ball) {
    constexpr float NearestOutline = 4;
    // Of the distance from the eye: about two pixels of a desktop window.
    constexpr float Width = 0.0038f;
    constexpr Color Ink = Color::Hex(0x1A1310);
    // Compares squares to spare a root: nearer than 4 units means a squared distance below 16.
    if (SquaredLength(list.Viewpoint().position - ball.center) < NearestOutline * NearestOutline) {
        return;
    }
    DrawCall hull = drawing.call;
    hull.mesh = renderer.shadowMesh ? &renderer.shadowMesh : &renderer.mesh;
    hull.sprite = nullptr;
    hull.shading = Shading::Silhouette;
    hull.faces = Faces::Back;
    MeshInstance instance = drawing.instance;
    instance.color = Ink;
    instance.glow = instance.rim = 0;
    // The third number, which DrawingOf leaves at zero, carries the swelling: an outline of 2
    // gives 0.0076 of the distance.
    instance.textureOffset = {0, 0, Width * strength, 0};
    list.AddSolid(hull, instance);
}

// A fading shape loses its shadow at once when its alpha falls to 0.5, as shadows here are either
// cast or not.
bool IsSolidEnoughForShadow(const SlotDrawing& drawing) {
    const Blending blending = drawing.call.blending;
    return drawing.call.shading == Shading::Lit &&
           (blending == Blending::Opaque || (blending == Blending::Fade && drawing.instance.color.a > 0.5f));
}

} // namespace

MeshRenderer::MeshRenderer(SharedMesh mesh, SharedMaterial material)
    : mesh(std::move(mesh)), firstSlot{std::move(material)} {}

// Without a mesh there is still one slot, so a material can be set and read before the mesh
// arrives.
int MeshRenderer::SlotCount() const {
    return mesh ? static_cast<int>(mesh->sections.size()) : 1;
}

const SharedMaterial& MeshRenderer::GetMaterial(int slot) const {
    SharedMaterial& material = SlotAt(slot).material;
    if (!material) {
        material = MakeMaterial();
    }
    return material;
}

// The new material may be shared with other renderers, so the slot no longer counts as own and the
// next OwnMaterial copies it.
void MeshRenderer::SetMaterial(SharedMaterial material, int slot) {
    SlotAt(slot).material = std::move(material);
    SlotAt(slot).isOwn = false;
}

std::vector<SharedMaterial> MeshRenderer::Materials() const {
    std::vector<SharedMaterial> materials;
    for (int slot = 0; slot < SlotCount(); ++slot) {
        materials.push_back(GetMaterial(slot));
    }
    return materials;
}

void MeshRenderer::SetMaterials(std::span<const SharedMaterial> materials) {
    for (std::size_t slot = 0; slot < materials.size(); ++slot) {
        SetMaterial(materials[slot], static_cast<int>(slot));
    }
}

Material& MeshRenderer::OwnMaterial(int slot) {
    if (!SlotAt(slot).isOwn) {
        // SetMaterial clears `isOwn`, so the flag must be set after it; otherwise each call would
        // make another copy.
        SetMaterial(MakeMaterial(*GetMaterial(slot)), slot);
        SlotAt(slot).isOwn = true;
    }
    return *SlotAt(slot).material;
}

PropertyBlock& MeshRenderer::Properties(int slot) {
    return SlotAt(slot).properties;
}

Bounds MeshRenderer::WorldBounds() const {
    // Without a shape the bounds shrink to the object's position.
    if (!mesh || mesh->bounds.IsEmpty()) {
        return {Object().Position(), Object().Position()};
    }
    if (!bones.empty()) {
        const BoundingBall ball = BallAround(*this);
        return {ball.center - ball.radius, ball.center + ball.radius};
    }
    // A turned box needs all eight corners. The bits of `corner` pick low or high for each axis: 5
    // is binary 101, so x and z are high and y is low.
    Bounds world;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::bvec3 isHigh{corner & 1, corner & 2, corner & 4};
        world.Include(Object().TransformPoint(glm::mix(mesh->bounds.min, mesh->bounds.max, isHigh)));
    }
    return world;
}

void MeshRenderer::Draw(DrawList& list) const {
    if (!mesh || mesh->indices.empty()) {
        return;
    }
    PrefetchBones();
    const BoundingBall ball = BallAround(*this);
    const bool isSeen = list.Sees(ball.center, ball.radius);
    // Tested apart from the view, since a mesh out of sight can still throw its shadow into it.
    const bool hasShadow = castsShadows && list.Shadows(ball.center, ball.radius);
    if (!isSeen && !hasShadow) {
        return;
    }

    // Stands in for an empty slot, so that drawing makes no materials, as GetMaterial would.
    static const Material plain;
    // Added once and shared by the slots' solid, blended, shadow and outline calls.
    const std::uint32_t firstPose = AddPoses(list, {});
    const std::vector<LightmapData>& lightmaps = LightmapSettings::lightmaps;
    // Used only if the index is in range, that lightmap has a colour picture and the mesh has one
    // lightmap uv for each vertex; otherwise the call carries none.
    const Sprite* lightmap = lightmapIndex >= 0 && lightmapIndex < std::ssize(lightmaps) &&
                                     lightmaps[lightmapIndex].lightmapColor &&
                                     mesh->lightmapUvs.size() == mesh->vertices.size()
                                 ? &lightmaps[lightmapIndex].lightmapColor
                                 : nullptr;
    // The plainer mesh has the same bones and slots.
    const SharedMesh* seen = shadowMesh && isPlainerAfar && list.WantsPlainerAt(ball.center) ? &shadowMesh : &mesh;
    for (int index = 0; index < SlotCount(); ++index) {
        const Slot& slot = SlotAt(index);
        const Material& material = slot.material ? *slot.material : plain;
        SlotDrawing drawing = DrawingOf(*this, index, material, slot.properties, firstPose);
        drawing.call.mesh = seen;
        drawing.call.lightmap = lightmap;
        if (hasShadow && IsSolidEnoughForShadow(drawing)) {
            list.AddShadow({.mesh = shadowMesh ? &shadowMesh : &mesh, .slot = drawing.call.slot}, drawing.instance);
        }
        if (isSeen && drawing.call.blending == Blending::Opaque) {
            list.AddSolid(drawing.call, drawing.instance);
            if (material.outline > 0) {
                DrawOutlineHull(list, *this, drawing, material.outline, ball);
            }
        } else if (isSeen && drawing.instance.color.a > 0) {
            list.AddBlended(drawing.call, drawing.instance, ball.center, material.drawOrder);
        }
    }
}

// Tests no view and ignores the slots' property blocks. The offset is part of the poses, so each
// call adds its own set: six calls for a mesh of 20 bones add 120 poses.
void MeshRenderer::DrawAs(DrawList& list, const Material& material, const Vector3& offset) const {
    if (!mesh || mesh->indices.empty()) {
        return;
    }
    PrefetchBones();
    const std::uint32_t firstPose = AddPoses(list, offset);
    for (int slot = 0; slot < SlotCount(); ++slot) {
        const SlotDrawing drawing = DrawingOf(*this, slot, material, {}, firstPose);
        list.AddSolid(drawing.call, drawing.instance);
    }
}

// Slot 3 grows `furtherSlots` to three entries and returns the last. Growing may move the entries,
// so a reference to a further slot, such as one from Properties, holds only until a higher slot is
// first asked for.
MeshRenderer::Slot& MeshRenderer::SlotAt(int slot) const {
    if (slot <= 0) {
        return firstSlot;
    }
    furtherSlots.resize(std::max(furtherSlots.size(), static_cast<std::size_t>(slot)));
    return furtherSlots[slot - 1];
}

void MeshRenderer::PrefetchBones() const {
    // A crowd's bones are more than the cache keeps from their animation to their drawing, and they lie apart: they
    // are asked for all at once, before the first is read.
    for (const Ref<SceneObject>& bone : bones) {
        if (const SceneObject* object = bone) {
            object->PrefetchPlacement();
        }
    }
}

// Pushes exactly `boneCount` poses, as the vertices' bone numbers count from `first`. An index
// past the end of `bones` follows the renderer's object, while a null or inactive bone hides its
// parts.
std::uint32_t MeshRenderer::AddPoses(DrawList& list, const Vector3& offset) const {
    const auto first = static_cast<std::uint32_t>(list.poses.size());
    for (std::size_t index = 0; index < mesh->boneCount; ++index) {
        const SceneObject* bone = index < bones.size() ? bones[index].Get() : &Object();
        // A pose of zeroes shrinks the bone's parts to nothing.
        list.poses.push_back(bone && bone->IsActive() ? RowsOf(*bone, offset) : PoseRows{});
    }
    return first;
}

} // namespace Halvesk
