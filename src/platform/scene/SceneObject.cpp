/*
 * Keeps the tree of scene objects and carries changes of activity, parent and lifetime through it.
 * Link and Unlink keep the lists of parents and scenes in step, and after a move RefreshActivity
 * brings the moved tree up to date and tells its components. Destruction runs in stages:
 * deactivate, retire, unlink, then expire and hand over to the Scheduler, so that the callbacks of
 * the first two still find the tree in place.
 */
#include "platform/scene/SceneObject.h"

#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"

#include <stdexcept>

namespace Halvesk {
namespace {

/// The components that the activations in progress have yet to tell. A nested activation works above the outer one.
std::vector<Component*> activationStack;

// Tests the object's own switch, not IsActive, which is false throughout a scene that has not
// opened. Searches thus work while content is being built.
bool IsSearched(const SceneObject& object, Inactive inactive) {
    return inactive == Inactive::Include || object.IsActiveSelf();
}

} // namespace

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::SetLayer(int newLayer) {
    if (std::exchange(layer, newLayer) != newLayer) {
        MarkRearranged();
    }
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(isActiveSelf, active) != active) {
        RefreshActivity();
    }
}

void SceneObject::Destroy(float afterSeconds) {
    Scheduler::DestroyAfter(*this, afterSeconds);
}

void SceneObject::DestroyNow() {
    if (std::exchange(isBeingDestroyed, true)) {
        return;
    }
    RefreshActivity();
    RetireTree();
    // A callback may have destroyed an ancestor, and this object with it.
    if (Existence().IsAlive()) {
        // Only a root has its scene set. It is looked up before Unlink clears the parent, so that
        // OwningScene still answers for the unlinked object.
        scene = &OwningScene();
        Unlink();
        FreeTree();
    }
}

Scene& SceneObject::OwningScene() const {
    return parent ? parent->OwningScene() : *scene;
}

SceneObject& SceneObject::Root() {
    return parent ? parent->Root() : *this;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::FindChild(std::string_view childName) const {
    for (SceneObject* child : children) {
        // Depth first: with children A and X, where A also holds an X, the X below A is found.
        if (SceneObject* found = child->name == childName ? child : child->FindChild(childName).Get()) {
            return found;
        }
    }
    return nullptr;
}

SceneObject& SceneObject::AddChild(std::string childName, const Vector3& position, const Quaternion& rotation) {
    return AddChild(std::move(childName), Pose{position, rotation});
}

SceneObject& SceneObject::AddChild(std::string childName, const Pose& localPose) {
    auto* child = new SceneObject(std::move(childName));
    child->layer = layer;
    child->isActive = isActive;
    child->SetLocalPose(localPose);
    child->Link(this, nullptr);
    return *child;
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    if (newParent == parent || isBeingDestroyed) {
        return;
    }
    if (newParent && newParent->IsWithin(*this)) {
        throw std::logic_error("cannot put " + Path() + " below itself");
    }
    const Pose pose = WorldPose();
    const Vector3 scale = Scale();
    Scene* newScene = newParent ? nullptr : &OwningScene();
    Unlink();
    Link(newParent, newScene);
    if (keep == Keep::WorldPose) {
        SetPose(pose);
        SetScale(scale);
    }
    RefreshActivity();
}

void SceneObject::MoveTo(Scene& newScene) {
    if (isBeingDestroyed) {
        return;
    }
    // Makes the object a root of its old scene. For one that is a root already this does nothing,
    // and the lines below move it between the scenes' lists.
    SetParent(nullptr);
    Unlink();
    Link(nullptr, &newScene);
    RefreshActivity();
}

std::span<const std::unique_ptr<Component>> SceneObject::Components() const {
    return components;
}

void* SceneObject::FirstHere(Caster cast) const {
    for (const auto& component : components) {
        if (void* found = cast(component.get())) {
            return found;
        }
    }
    return nullptr;
}

void* SceneObject::FirstBelow(Caster cast, Inactive inactive) const {
    void* found = FirstHere(cast);
    for (auto child = children.begin(); !found && child != children.end(); ++child) {
        if (IsSearched(**child, inactive)) {
            found = (*child)->FirstBelow(cast, inactive);
        }
    }
    return found;
}

void* SceneObject::FirstAbove(Caster cast) const {
    void* found = FirstHere(cast);
    return found || !parent ? found : parent->FirstAbove(cast);
}

void SceneObject::CollectHere(Caster cast, std::vector<void*>& found) const {
    for (const auto& component : components) {
        if (void* match = cast(component.get())) {
            found.push_back(match);
        }
    }
}

void SceneObject::CollectBelow(Caster cast, Inactive inactive, std::vector<void*>& found) const {
    CollectHere(cast, found);
    for (const SceneObject* child : children) {
        if (IsSearched(*child, inactive)) {
            child->CollectBelow(cast, inactive, found);
        }
    }
}

void SceneObject::Adopt(Component* component) {
    components.emplace_back(component);
    component->object = this;
    component->Wake();
    component->Refresh();
}

void SceneObject::Release(Component& component) {
    const auto owner = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Ownership moves to the Scheduler first, so erasing the emptied slot deletes nothing, even if
    // the component is in the middle of a call.
    Scheduler::FreeAtEndOfFrame(std::move(*owner));
    components.erase(owner);
}

void SceneObject::Link(SceneObject* newParent, Scene* newScene) {
    parent = newParent;
    scene = newScene;
    (parent ? parent->children : scene->roots).push_back(this);
    CountWatchersAbove(true);
    MarkMoved();
    MarkRearranged();
}

void SceneObject::Unlink() {
    std::erase(parent ? parent->children : scene->roots, this);
    CountWatchersAbove(false);
    parent = nullptr;
}

// Spreads the change through all the trees first, then wakes every collected component, and only
// then refreshes them, so a Refresh finds the others of the same activation already told to wake.
void SceneObject::RefreshActivity(std::span<SceneObject* const> trees) {
    const std::size_t first = activationStack.size();
    for (SceneObject* tree : trees) {
        tree->SpreadActivity();
    }
    const std::size_t end = activationStack.size();
    // Only the range from first to end belongs to this activation. If it holds 0 to 3 and a Wake
    // activates two more components, the nested call uses 3 to 5 and cuts back to 3. Indices are
    // used because that growth may move the vector.
    for (std::size_t i = first; i < end; ++i) {
        activationStack[i]->Wake();
    }
    for (std::size_t i = first; i < end; ++i) {
        activationStack[i]->Refresh();
    }
    activationStack.resize(first);
}

void SceneObject::RefreshActivity() {
    RefreshActivity(std::array{this});
}

void SceneObject::SpreadActivity() {
    // A parent is brought up to date before its children, so its flag is enough and no walk to the
    // root is needed.
    const bool active = isActiveSelf && !isBeingDestroyed && (parent ? parent->isActive : scene->IsOpen());
    // An unchanged object ends the walk, since its children depend on it only through this flag.
    // Switching off an object below an inactive parent thus tells no component.
    if (std::exchange(isActive, active) == active) {
        return;
    }
    for (const auto& component : components) {
        // Pushed whether the object became active or inactive, so RefreshActivity calls Wake and
        // Refresh in both cases.
        activationStack.push_back(component.get());
        if (!active) {
            component->StopAllRoutines();
            component->Deactivating();
        }
    }
    for (SceneObject* child : children) {
        child->SpreadActivity();
    }
}

void SceneObject::RetireTree() {
    // By index, because the callbacks may change both lists.
    for (std::size_t i = 0; i < components.size(); ++i) {
        components[i]->Retire();
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->RetireTree();
    }
}

void SceneObject::FreeTree() {
    isBeingDestroyed = true;
    for (const auto& component : components) {
        // A callback may have added a component to an object that RetireTree had already passed;
        // this walk reaches it too.
        component->Retire();
        component->Expire();
    }
    for (SceneObject* child : children) {
        child->FreeTree();
    }
    Expire();
    // The lists of parents and scenes hold plain pointers and own nothing, so this is where the
    // object gets an owner that deletes it.
    Scheduler::FreeAtEndOfFrame(std::unique_ptr<Referable>(this));
}

} // namespace Halvesk
