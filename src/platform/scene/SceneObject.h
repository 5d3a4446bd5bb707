#pragma once

#include "platform/scene/ComponentCast.h"
#include "platform/scene/ComponentKinds.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/system/Prefetch.h"

#include <memory>
#include <span>
#include <string_view>

namespace Halvesk {

class Component;
class Scene;

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };
/// Which pose stays as it is when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A node of a scene's tree: a name, a place in space, and the components that make it something.
class SceneObject final : public Referable, public Transform {
    // A drawn bone is asked for these with its placement: they come straight after the transform, which keeps the
    // object's activity.
    int layer = 0;
    bool isBeingDestroyed = false;

public:
    std::string name;
    std::string tag = "Untagged";

    ~SceneObject() override;

    /// The names from the root down, joined by "/".
    std::string Path() const;
    std::string Describe() const override { return Path(); }

    /// The physics layer, 0..31. A child starts on its parent's.
    int Layer() const { return layer; }
    void SetLayer(int newLayer);
    template <class Enum>
    void SetLayer(Enum newLayer) {
        SetLayer(static_cast<int>(newLayer));
    }

    /// Asks for the memory of the placement, layer and activity ahead of a loop over many objects that will read them
    /// (see Prefetch.h). Reads nothing itself.
    void PrefetchPlacement() const {
        const auto* first = reinterpret_cast<const char*>(static_cast<const Transform*>(this));
        Prefetch(first, static_cast<std::size_t>(reinterpret_cast<const char*>(&isBeingDestroyed) - first));
    }

    /// Active itself, as are all its ancestors, in a scene that has opened.
    bool IsActive() const { return isActive; }
    bool IsActiveSelf() const { return isActiveSelf; }
    /// Wakes, enables or disables the components of the whole tree before it returns.
    void SetActive(bool active);

    /// Destroys the object and all below it at the end of the frame in which that much scaled time has passed.
    void Destroy(float afterSeconds = 0);
    void DestroyNow();

    Scene& OwningScene() const;
    Ref<SceneObject> Parent() const { return parent; }
    SceneObject& Root();
    /// Copy the list first if the loop reparents or destroys.
    std::span<SceneObject* const> Children() const { return children; }
    /// True for the ancestor itself, too.
    bool IsWithin(const SceneObject& ancestor) const;
    /// The first object below this one with that name, depth first, active or not.
    Ref<SceneObject> FindChild(std::string_view childName) const;

    SceneObject& AddChild(std::string childName, const Vector3& position = {}, const Quaternion& rotation = {});
    SceneObject& AddChild(std::string childName, const Pose& localPose);
    /// Makes this the last child; with no parent, the last root of its scene.
    void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPose);
    /// Makes this the last root of that scene.
    void MoveTo(Scene& newScene);

    /// On an active object the component wakes at once, before the caller can set its fields.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        ComponentKinds::Note<T>();
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component);
        return *component;
    }

    /// In the order they were added.
    std::span<const std::unique_ptr<Component>> Components() const;

    /// The first component of that class or interface; empty if there is none.
    template <class T>
    Ref<T> Get() const {
        return static_cast<T*>(FirstHere(Cast<T>));
    }

    /// Looks at this object, then below it, depth first.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return static_cast<T*>(FirstBelow(Cast<T>, inactive));
    }

    /// Looks at this object, then at its ancestors, active or not.
    template <class T>
    Ref<T> GetInParents() const {
        return static_cast<T*>(FirstAbove(Cast<T>));
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<void*> found;
        CollectHere(Cast<T>, found);
        return AsRefs<T>(found);
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<void*> found;
        CollectBelow(Cast<T>, inactive, found);
        return AsRefs<T>(found);
    }

private:
    friend class Component;
    friend class Scene;

    /// The searches are compiled once, and given one of these for each class.
    using Caster = void* (*)(Component*);

    template <class T>
    static void* Cast(Component* component) {
        return ComponentCast<std::remove_const_t<T>>(*component);
    }

    template <class T>
    static std::vector<Ref<T>> AsRefs(const std::vector<void*>& found) {
        std::vector<Ref<T>> refs(found.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            refs[i] = static_cast<T*>(found[i]);
        }
        return refs;
    }

    explicit SceneObject(std::string name);

    void* FirstHere(Caster cast) const;
    void* FirstBelow(Caster cast, Inactive inactive) const;
    void* FirstAbove(Caster cast) const;
    void CollectHere(Caster cast, std::vector<void*>& found) const;
    void CollectBelow(Caster cast, Inactive inactive, std::vector<void*>& found) const;

    void Adopt(Component* component);
    void Release(Component& component);
    void Link(SceneObject* newParent, Scene* newScene);
    void Unlink();

    /// Brings the activity of these trees up to date, as one activation.
    static void RefreshActivity(std::span<SceneObject* const> trees);
    void RefreshActivity();
    void SpreadActivity();
    void RetireTree();
    void FreeTree();

    Scene* scene = nullptr; ///< Of a root only.
    std::vector<std::unique_ptr<Component>> components;
};

} // namespace Halvesk
