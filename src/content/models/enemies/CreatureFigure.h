#pragma once

#include "content/models/MeshBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Strings.h"

#include <array>
#include <vector>

namespace Halvesk {

class MeshRenderer;

/// The objects that are one creature's joints, each named after its bone; `Last` is the last of its bones.
template <class Bone, Bone Last>
class JointRig {
public:
    SceneObject& operator[](Bone bone) const { return *joints[static_cast<std::size_t>(bone)]; }
    std::vector<Ref<SceneObject>> All() const { return {joints.begin(), joints.end()}; }

protected:
    void Join(Bone bone, SceneObject& parent, const Vector3& position) {
        joints[static_cast<std::size_t>(bone)] = &parent.AddChild(ToText(bone), position);
    }

private:
    std::array<SceneObject*, static_cast<std::size_t>(Last) + 1> joints{};
};

/// A whole creature as one mesh on the bones of its rig, with a plainer one for its shadow.
struct CreatureModel {
    MeshRenderer& AddTo(SceneObject& object) const;

    SharedMesh mesh;
    SharedMesh shadowMesh;
};

} // namespace Halvesk
