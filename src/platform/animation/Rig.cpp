#include "platform/animation/Rig.h"

#include <algorithm>

namespace Halvesk {
namespace {

Vector4 PresentValue(const SceneObject& bone, AnimationClip::Property property) {
    switch (property) {
    case AnimationClip::Property::Rotation: return AsChannelValue(bone.LocalRotation());
    case AnimationClip::Property::Scale: return {bone.LocalScale(), 1};
    case AnimationClip::Property::Position: break;
    }
    return {bone.LocalPosition(), 1};
}

} // namespace

Rig::Rig(SceneObject& root, std::span<const AnimationChannel> channels) {
    bindings.reserve(channels.size());
    for (const AnimationChannel& channel : channels) {
        const Ref<SceneObject> bone = channel.bone.empty() ? Ref(root) : root.FindChild(channel.bone);
        bindings.push_back({bone, channel.property, bone ? PresentValue(*bone, channel.property) : Vector4{}});
        if (bone && std::ranges::find(bones, bone) == bones.end()) {
            bones.push_back(bone);
        }
    }
}

void Rig::PrefetchBindings() const {
    Prefetch(bindings.data(), bindings.size() * sizeof(Binding));
    Prefetch(bones.data(), bones.size() * sizeof(Ref<SceneObject>));
}

void Rig::PrefetchBones() const {
    for (const Ref<SceneObject>& bone : bones) {
        if (const SceneObject* object = bone) {
            object->PrefetchPlacement();
        }
    }
}

void Rig::Apply(std::span<const Vector4> pose) const {
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const Binding& binding = bindings[i];
        SceneObject* bone = binding.bone;
        if (!bone) {
            continue;
        }
        switch (binding.property) {
        case AnimationClip::Property::Rotation:
            bone->SetLocalRotation(AsRotation(binding.rest) * AsRotation(glm::normalize(pose[i])));
            break;
        case AnimationClip::Property::Position: bone->SetLocalPosition(Vector3(binding.rest + pose[i])); break;
        case AnimationClip::Property::Scale: bone->SetLocalScale(Vector3(binding.rest * pose[i])); break;
        }
    }
}

} // namespace Halvesk
