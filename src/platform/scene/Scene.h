#pragma once

#include "platform/scene/SceneObject.h"

namespace Halvesk {

/// A list of root objects that are loaded and unloaded together. Nothing in it is active until it opens, so content
/// can set every field before anything wakes.
class Scene : public Referable {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    bool IsOpen() const { return isOpen; }
    std::span<SceneObject* const> Roots() const { return roots; }

    /// Makes a new last root.
    SceneObject& Add(std::string objectName, const Vector3& position = {}, const Quaternion& rotation = {});
    SceneObject& Add(std::string objectName, const Pose& pose);

    /// The first component of that class or interface, in tree order. Works on a scene that is being built, too.
    template <class T>
    Ref<T> Find(Inactive inactive = Inactive::Skip) const {
        for (const SceneObject* root : roots) {
            if (inactive == Inactive::Include || root->IsActiveSelf()) {
                if (const Ref<T> found = root->GetInChildren<T>(inactive)) {
                    return found;
                }
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) const {
        std::vector<void*> found;
        for (const SceneObject* root : roots) {
            if (inactive == Inactive::Include || root->IsActiveSelf()) {
                root->CollectBelow(SceneObject::Cast<T>, inactive, found);
            }
        }
        return SceneObject::AsRefs<T>(found);
    }

    /// Holds what the scene was made from until it closes.
    void Keep(std::shared_ptr<const void> parts) { kept = std::move(parts); }

    /// Wakes the whole scene, then enables it.
    void Open();
    /// Disables the whole scene, then destroys it.
    void Close();

private:
    friend class SceneObject;

    std::string name;
    std::vector<SceneObject*> roots;
    std::shared_ptr<const void> kept;
    bool isOpen = false;
};

} // namespace Halvesk
