/*
 * Drives a component's life: flags record whether it is awake, live or retired, and Refresh weighs
 * them against its object's state to find which callback is owed. Until Wake has run, Refresh
 * cannot make it live. The life callbacks run through Guarded, so one that throws, unless with a
 * FatalError, does not stop the change of state.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Guarded.h"
#include "platform/scene/RunningRoutine.h"
#include "platform/scene/Scheduler.h"
#include "platform/system/Log.h"

namespace Halvesk {
namespace {

Routine CallOnce(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

Routine CallForEver(float firstAfter, float interval, std::function<void()> call) {
    // Each due time builds on the last one, not on the moment of the call, so lateness does not
    // add up: 1 and 0.5 give 1, 1.5 and 2 seconds after the start.
    for (double due = Time::Precise() + firstAfter;; due += interval) {
        co_await Waiting{{Wait::Kind::GameTime, due}};
        call();
    }
}

} // namespace

std::string Component::Describe() const {
    return fmt::format("{} on {}", Referable::Describe(), object->Path());
}

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    Refresh();
}

void Component::Destroy() {
    Scheduler::DestroyAtEndOfFrame(*this);
}

void Component::DestroyNow() {
    if (!isRetired) {
        // Retire comes first so that Disabled and Destroyed still find working Refs to this
        // component; Expire then empties them.
        Retire();
        Expire();
        object->Release(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object->IsActive() || isRetired) {
        Log::Warning("{}: a routine cannot start on an inactive object", Describe());
        return {};
    }
    return RunningRoutine::Start(std::move(routine), *this, routines.Watch());
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> call) {
    return RunningRoutine::Start(CallOnce(seconds, std::move(call)), *this, delayedCalls.Watch());
}

RoutineHandle Component::CallRepeatedly(float firstAfter, float interval, std::function<void()> call) {
    return RunningRoutine::Start(CallForEver(firstAfter, interval, std::move(call)), *this, delayedCalls.Watch());
}

void Component::FixedUpdate() {
    Scheduler::NeverCall(*this, Phase::FixedUpdate);
}

void Component::Update() {
    Scheduler::NeverCall(*this, Phase::Update);
}

void Component::LateUpdate() {
    Scheduler::NeverCall(*this, Phase::LateUpdate);
}

void Component::BeforeRender() {
    Scheduler::NeverCall(*this, Phase::BeforeRender);
}

void Component::RestFrom(Phase phase) {
    Scheduler::Rest(*this, phase);
}

void Component::Resume(Phase phase) {
    Scheduler::Resume(*this, phase);
}

void Component::Wake() {
    if (!isAwake && !isRetired && object->IsActive()) {
        // Set before the call, so Awake is not repeated even if it throws.
        isAwake = true;
        Guarded(this, [this] { Awake(); });
    }
}

void Component::Refresh() {
    const bool shouldLive = isAwake && isEnabled && !isRetired && object->IsActive();
    if (shouldLive == isLive) {
        return;
    }
    // Set before the callbacks, so that one which calls SetEnabled is compared with the new state.
    isLive = shouldLive;
    if (isLive) {
        Scheduler::Add(*this);
        Guarded(this, [this] { Enabled(); });
    } else {
        Scheduler::Remove(*this);
        subscriptions.End();
        Guarded(this, [this] { Disabled(); });
    }
}

void Component::Retire() {
    // With the flag set, the Refresh below calls Disabled, if it is owed, ahead of Destroyed; a
    // nested call returns here.
    if (std::exchange(isRetired, true)) {
        return;
    }
    Refresh();
    if (isAwake) {
        Guarded(this, [this] { Destroyed(); });
    }
    routines.End();
    delayedCalls.End();
}

} // namespace Halvesk
