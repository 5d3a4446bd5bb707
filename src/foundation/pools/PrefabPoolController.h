#pragma once

#include "foundation/pools/PrefabPoolElementController.h"
#include "platform/scene/Template.h"

#include <deque>
#include <string>
#include <unordered_map>

namespace Halvesk {

/// The scene's pool of short-lived objects that only this client sees: splashes, small effects, sounds. An object's
/// use ends with DestroyPoolElement, or at the end of the frame in which it is switched off.
class PrefabPoolController : public Component {
public:
    /// Empty until the scene's pool has woken.
    static Ref<PrefabPoolController> Instance() { return instance; }

    /// Takes an object of the template, whose root must carry a PrefabPoolElementController, and activates it.
    Ref<SceneObject> InstantiateFromPool(const Template& prefab);
    Ref<SceneObject> InstantiateFromPool(const Template& prefab, const Vector3& position, const Quaternion& rotation);
    /// The object is not attached to the parent: it must outlast one that goes back to a pool.
    Ref<SceneObject> InstantiateFromPool(const Template& prefab, const Vector3& position, const Quaternion& rotation,
                                         const SceneObject* parent);
    /// Ignores an object that is already free, and only switches off one that is not the pool's.
    void DestroyPoolElement(SceneObject& object);

private:
    struct PrefabPoolElementsGroup {
        std::deque<Ref<PrefabPoolElementController>> freePoolElements;
    };

    void Awake() override;

    PrefabPoolElementController& GetPoolElement(const Template& prefab);
    static PrefabPoolElementController& CreateNewPoolElement(const Template& prefab);
    static Ref<SceneObject> InitializePoolElement(PrefabPoolElementController& element);
    void OnPoolElementDisabled(PrefabPoolElementController& element);
    Routine ReturnAtEndOfFrame(Ref<SceneObject> object);

    static inline Ref<PrefabPoolController> instance;

    /// By the template's name.
    std::unordered_map<std::string, PrefabPoolElementsGroup> groups;
};

} // namespace Halvesk
