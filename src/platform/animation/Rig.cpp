/*
 * Ties the channels of a graph to the bones of one figure and writes poses to them. The
 * constructor makes one binding for each channel, in the same order, so a pose value and its
 * binding share an index. Applying a pose combines it with the rest values taken at construction,
 * not with the bones' present state, so nothing builds up from frame to frame.
 */
#include "platform/animation/Rig.h"

#include <algorithm>
#include <stdexcept>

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
        // An empty bone name means the root itself.
        const Ref<SceneObject> bone = channel.bone.empty() ? Ref(root) : root.FindChild(channel.bone);
        if (!bone) {
            // A channel without a bone still gets a binding, or all later ones would slip out of
            // step with the pose.
            bindings.push_back({.property = channel.property, .rest = {}});
            continue;
        }
        // A bone that is both turned and moved has two bindings but one place in the list.
        auto place = static_cast<std::size_t>(std::ranges::find(bones, bone) - bones.begin());
        if (place == bones.size()) {
            // The value 65535 is reserved for "no bone", so places run up to 65534.
            if (bones.size() == Binding::NoBone) {
                throw std::length_error("a rig of more bones than its bindings can name");
            }
            bones.push_back(bone);
        }
        bindings.push_back(
            {static_cast<std::uint16_t>(place), channel.property, PresentValue(*bone, channel.property)});
    }
}

void Rig::PrefetchBindings() const {
    Prefetch(bindings.data(), bindings.size() * sizeof(Binding));
    Prefetch(bones.data(), bones.size() * sizeof(Ref<SceneObject>));
}

// Reads the list of bones itself, so `PrefetchBindings` has to come some steps earlier to be of
// use.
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
        SceneObject* bone = binding.bone == Binding::NoBone ? nullptr : bones[binding.bone].Get();
        if (!bone) {
            continue;
        }
        switch (binding.property) {
        case AnimationClip::Property::Rotation:
            // The pose turns the bone within its rest frame, so an identity quaternion leaves it
            // at rest. Likewise a position is added to the rest and a scale multiplies it: a rest
            // of 2 and a pose of 1.5 give 3.
            bone->SetLocalRotation(AsRotation(binding.rest) * AsRotation(glm::normalize(pose[i])));
            break;
        case AnimationClip::Property::Position: bone->SetLocalPosition(Vector3(binding.rest + pose[i])); break;
        case AnimationClip::Property::Scale: bone->SetLocalScale(Vector3(binding.rest * pose[i])); break;
        }
    }
}

} // namespace Halvesk
