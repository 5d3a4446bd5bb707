#pragma once

#include "platform/scene/Event.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Time.h"

#include <functional>

namespace Halvesk {

class Collider;
struct Collision;

/// The calls that an enabled component gets in every frame, in the order they come.
enum class Phase { FixedUpdate, Update, LateUpdate, BeforeRender };
inline constexpr std::size_t PhaseCount = 4;

/// A piece of behaviour on a scene object. Override the callbacks you need; the others cost nothing.
class Component : public Referable {
public:
    SceneObject& Object() const { return *object; }
    std::string Describe() const override;

    /// A component on the same object, by class or interface.
    template <class T>
    Ref<T> Get() const {
        return object->Get<T>();
    }

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// Between Enabled and Disabled: it is enabled, and its object is active.
    bool IsActiveAndEnabled() const { return isLive; }

    /// Removes this component, not its object, at the end of the frame.
    void Destroy();
    void DestroyNow();

    /// Runs the routine up to its first wait. It ends when the object is deactivated or destroyed, but not when
    /// this component is disabled. On an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { routines.End(); }

    /// Calls in scaled time. Unlike routines they outlast deactivation: stop the handle, or cancel them all.
    RoutineHandle CallAfter(float seconds, std::function<void()> call);
    RoutineHandle CallRepeatedly(float firstAfter, float interval, std::function<void()> call);
    void CancelCalls() { delayedCalls.End(); }

    /// Subscribes one of this component's methods until it is next disabled.
    template <class... Args, class Self, class Signature>
    void WhileEnabled(Event<Args...>& event, Signature Self::*method) {
        event.AddWhile(subscriptions.Watch(), static_cast<Self*>(this), method);
    }

    template <class... Args, class Lambda>
    void WhileEnabled(Event<Args...>& event, Lambda lambda) {
        event.AddWhile(subscriptions.Watch(), this, std::move(lambda));
    }

    // Contacts of the colliders on this object; collisions also of those under its rigid body. They reach a disabled
    // component too.
    virtual void CollisionEntered(const Collision&) {}
    virtual void CollisionStayed(const Collision&) {}
    virtual void CollisionExited(const Collision&) {}
    virtual void TriggerEntered(Collider& /*other*/) {}
    virtual void TriggerStayed(Collider& /*other*/) {}
    virtual void TriggerExited(Collider& /*other*/) {}

protected:
    /// Once, when the object first becomes active, even if this component is disabled.
    virtual void Awake() {}
    virtual void Enabled() {}
    /// Once, before the first frame callback, and never inside the call that enabled the component.
    virtual void Start() {}
    virtual void Disabled() {}
    /// Only for a component that has woken. Its object and the rest of its tree are still there.
    virtual void Destroyed() {}

    /// For a kind that is idle most of the time: it is not called in that phase until it resumes it, and then comes
    /// last in the phase's order. The rest outlasts disabling and enabling.
    void RestFrom(Phase phase);
    void Resume(Phase phase);

private:
    friend class SceneObject;
    friend class Scheduler;

    // A component that does not override one of these leaves that phase for good at its first call.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void BeforeRender();

    /// For the platform's components, enabled or not. It comes in the middle of the change: leave the tree alone.
    virtual void Deactivating() {}

    void Wake();
    /// Calls Enabled or Disabled if one is owed.
    void Refresh();
    void Retire();

    SceneObject* object = nullptr;
    Lifespan subscriptions;
    Lifespan routines;
    Lifespan delayedCalls;
    std::array<std::int32_t, PhaseCount> phasePlaces{-1, -1, -1, -1};
    std::uint8_t unusedPhases = 0;
    std::uint8_t restingPhases = 0;
    bool isEnabled = true;
    bool isAwake = false;
    bool isLive = false;
    bool hasStarted = false;
    bool isRetired = false;
};

} // namespace Halvesk
