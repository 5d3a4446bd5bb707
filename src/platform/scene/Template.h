#pragma once

#include "platform/scene/SceneObject.h"

#include <functional>

namespace Halvesk {

/// A named recipe for an object tree. The function fills in a root on which nothing wakes until it has returned.
/// Copies are cheap and share one recipe; a default-made template is empty, and using it aborts the callback.
///
///     Template BeaconTemplate() {
///         static const Template beacon("Beacon", [](SceneObject& root) { root.Add<BeaconController>(); });
///         return beacon;
///     }
class Template {
public:
    using Builder = std::function<void(SceneObject& root)>;

    Template() = default;
    Template(std::string name, Builder builder);

    explicit operator bool() const { return recipe != nullptr; }
    bool operator==(const Template&) const = default;
    const std::string& Name() const;

    /// A new copy in the level, or below a parent. It wakes at once, unless its builder deactivated the root.
    SceneObject& Instantiate(const Vector3& position = {}, const Quaternion& rotation = {}) const;
    SceneObject& Instantiate(SceneObject& parent) const;
    /// A new copy in the level that has not woken and waits for SetActive.
    SceneObject& InstantiateInactive() const;

    /// A copy that never wakes and is in no loaded scene, for reading the template's components.
    const SceneObject& Prototype() const;
    template <class T>
    Ref<T> Get() const {
        return Prototype().Get<T>();
    }

private:
    struct Recipe;

    Recipe& CheckedRecipe() const;
    SceneObject& Build() const;

    std::shared_ptr<Recipe> recipe;
};

} // namespace Halvesk
