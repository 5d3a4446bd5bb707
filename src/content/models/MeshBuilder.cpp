/*
 * Implements the builder as a shared draft and a target of its own, which says where and how parts
 * are added. Methods that return a builder copy the handle and change only the copy's target, so
 * the original keeps its place while both add to one draft. The methods are const because the
 * draft behind the pointer may still change.
 */
#include "content/models/MeshBuilder.h"

namespace Halvesk {

MeshBuilder::MeshBuilder() : draft(std::make_shared<MeshDraft>()) {}

MeshBuilder MeshBuilder::At(const Vector3& position, const Quaternion& rotation, float scale) const {
    MeshBuilder moved = *this;
    moved.target.Place(position, rotation, Vector3{scale});
    return moved;
}

MeshBuilder MeshBuilder::Scaled(const Vector3& scale) const {
    MeshBuilder scaled = *this;
    scaled.target.Place({}, {}, scale);
    return scaled;
}

MeshBuilder MeshBuilder::OnBone(int bone) const {
    MeshBuilder jointed = *this;
    jointed.target.bone = bone;
    return jointed;
}

MeshBuilder MeshBuilder::WithoutDetailUnder(float size) const {
    MeshBuilder plain = *this;
    plain.target.finestDetail = size;
    return plain;
}

MeshBuilder MeshBuilder::InMeshOf(const MeshBuilder& other) const {
    MeshBuilder moved = other;
    // Only the draft comes from the other builder; place, bone, slot and finest detail all stay
    // this one's.
    moved.target = target;
    return moved;
}

MeshBuilder MeshBuilder::InSlot(int slot) const {
    MeshBuilder other = *this;
    other.target.slot = slot;
    return other;
}

void MeshBuilder::Face(std::initializer_list<Vector3> corners, const Paint& paint) const {
    draft->AddFace(target, corners, paint);
}

void MeshBuilder::Sheet(std::initializer_list<Vector3> corners, const Paint& paint) const {
    draft->AddFace(target, corners, paint);
    // Both sides fan out from the same corner, so they agree when the sheet is not quite flat.
    std::vector<Vector3> back(corners);
    // Keeps the first corner and reverses the rest: A, B, C, D becomes A, D, C, B, which faces the
    // other way.
    std::reverse(back.begin() + 1, back.end());
    draft->AddFace(target, back, paint);
}

void MeshBuilder::Quad(const Vector3& center, const Vector2& size, const Paint& paint) const {
    // Takes signs, not distances: a size of 2 by 1 around the origin puts corners at x = ±1 and y
    // = ±0.5. The texture's V runs from 0 at the top edge to 1 at the bottom.
    const auto corner = [&](float x, float y) { return center + Vector3{size.x * x, size.y * y, 0} / 2; };
    draft->AddFace(target, std::array{corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)}, paint,
                   std::array<Vector2, 4>{{{0, 1}, {0, 0}, {1, 0}, {1, 1}}});
}

void MeshBuilder::Add(const SharedMesh& mesh, const Color& tint) const {
    draft->AddMesh(target, *mesh, tint);
}

// Any handle builds everything in the draft, including what other handles added.
SharedMesh MeshBuilder::Build() const {
    return draft->Build(false);
}

SharedMesh MeshBuilder::BuildSmooth() const {
    return draft->Build(true);
}

SharedMesh BuildMesh(const std::function<void(const MeshBuilder&)>& build) {
    const MeshBuilder builder;
    build(builder);
    return builder.Build();
}

MeshRenderer& AddModel(SceneObject& parent, std::string name, SharedMesh mesh, const Vector3& position,
                       const Quaternion& rotation) {
    return parent.AddChild(std::move(name), position, rotation).Add<MeshRenderer>(std::move(mesh));
}

} // namespace Halvesk
