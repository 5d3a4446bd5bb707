/*
 * Calls components from one list per phase and carries out destruction at the end of the frame. A
 * component waits as a newcomer, joins its phases just before its Start, and from then on
 * phasePlaces holds its index in each list, or -1 after it has left. Leaving only blanks the slot,
 * so a callback may remove components, itself included, while the list is being walked. EndFrame
 * destroys what is doomed first and empties the graveyard last.
 */
#include "platform/scene/Scheduler.h"

#include "platform/scene/Guarded.h"
#include "platform/system/Prefetch.h"

namespace Halvesk {
namespace {

struct DoomedObject {
    Ref<SceneObject> object;
    double due;
};

/// A component that leaves a phase leaves a gap, which the phase's next run closes.
std::array<std::vector<Component*>, PhaseCount> phaseMembers;
std::vector<Ref<Component>> newcomers;
std::vector<Ref<Component>> doomedComponents;
std::vector<DoomedObject> doomedObjects;
std::vector<std::unique_ptr<Referable>> graveyard;

constexpr std::size_t IndexOfPhase(Phase phase) {
    return static_cast<std::size_t>(phase);
}

} // namespace

void Scheduler::Run(Phase phase) {
    // Comes before the members are counted, so that a component started here is called in this
    // same run.
    StartNewcomers();

    std::vector<Component*>& members = phaseMembers[IndexOfPhase(phase)];
    // What stands before the first gap is already in place, so only later members move down and
    // get a new phasePlaces entry. With A, gap, B, C the count starts at 1, and B and C end at 1
    // and 2, their order unchanged.
    std::size_t count = std::ranges::find(members, nullptr) - members.begin();
    for (Component* member : std::span(members).subspan(count)) {
        if (member) {
            member->phasePlaces[IndexOfPhase(phase)] = static_cast<std::int32_t>(count);
            members[count++] = member;
        }
    }
    members.resize(count);

    // The members lie apart, and a crowd's are more than the cache keeps between frames.
    constexpr std::size_t Ahead = 4;
    // Goes by index up to the count taken above, because a callback may add a component to this
    // list and so move its storage. Such a late joiner is first called in the phase's next run.
    for (std::size_t i = 0; i < count; ++i) {
        if (i + Ahead < count) {
            Prefetch(members[i + Ahead]);
        }
        if (Component* member = members[i]) {
            Guarded(member, [&] { Call(*member, phase); });
        }
    }
}

void Scheduler::EndFrame() {
    // By index, because destroying one thing may doom another.
    for (std::size_t i = 0; i < doomedObjects.size(); ++i) {
        // Taken as a copy, because another DestroyAfter during DestroyNow can move the list's
        // storage.
        if (const DoomedObject doomed = doomedObjects[i]; doomed.object && doomed.due <= Time::Precise()) {
            doomed.object->DestroyNow();
        }
    }
    for (std::size_t i = 0; i < doomedComponents.size(); ++i) {
        if (Component* doomed = doomedComponents[i]) {
            doomed->DestroyNow();
        }
    }
    std::erase_if(doomedObjects, [](const DoomedObject& doomed) { return !doomed.object; });
    doomedComponents.clear();
    graveyard.clear();
}

void Scheduler::Add(Component& component) {
    if (component.hasStarted) {
        JoinPhases(component);
    } else {
        newcomers.emplace_back(component);
    }
}

void Scheduler::Remove(Component& component) {
    for (std::size_t phase = 0; phase < PhaseCount; ++phase) {
        Leave(component, static_cast<Phase>(phase));
    }
}

void Scheduler::NeverCall(Component& component, Phase phase) {
    // Resume clears only the resting bit, so this one keeps the phase closed to the component.
    component.unusedPhases |= 1 << IndexOfPhase(phase);
    Leave(component, phase);
}

void Scheduler::Rest(Component& component, Phase phase) {
    component.restingPhases |= 1 << IndexOfPhase(phase);
    Leave(component, phase);
}

void Scheduler::Resume(Component& component, Phase phase) {
    const std::size_t index = IndexOfPhase(phase);
    if (!(component.restingPhases & (1 << index))) {
        return;
    }
    component.restingPhases &= static_cast<std::uint8_t>(~(1 << index));
    // One that has not started yet joins its phases when it does.
    const bool isCalled = component.isLive && component.hasStarted;
    // Without the test of the place a component could be entered twice, and Leave would blank only
    // the later slot.
    if (isCalled && !(component.unusedPhases & (1 << index)) && component.phasePlaces[index] < 0) {
        Join(component, index);
    }
}

void Scheduler::DestroyAtEndOfFrame(Component& component) {
    doomedComponents.emplace_back(component);
}

void Scheduler::DestroyAfter(SceneObject& object, float seconds) {
    doomedObjects.push_back({object, Time::Precise() + seconds});
}

void Scheduler::FreeAtEndOfFrame(std::unique_ptr<Referable> destroyed) {
    graveyard.push_back(std::move(destroyed));
}

void Scheduler::StartNewcomers() {
    // Newcomers that a Start adds are reached in this same pass, since the size is read again at
    // each step.
    for (std::size_t i = 0; i < newcomers.size(); ++i) {
        Component* component = newcomers[i];
        if (component && component->isLive && !component->hasStarted) {
            // Set before Start, so that a second entry for the same component is passed over.
            // Joining first as well lets a Start that disables its component take it out of the
            // lists again.
            component->hasStarted = true;
            JoinPhases(*component);
            Guarded(component, [component] { component->Start(); });
        }
    }
    newcomers.clear();
}

void Scheduler::JoinPhases(Component& component) {
    for (std::size_t phase = 0; phase < PhaseCount; ++phase) {
        if (!((component.unusedPhases | component.restingPhases) & (1 << phase))) {
            Join(component, phase);
        }
    }
}

void Scheduler::Join(Component& component, std::size_t phase) {
    component.phasePlaces[phase] = static_cast<std::int32_t>(phaseMembers[phase].size());
    phaseMembers[phase].push_back(&component);
}

void Scheduler::Leave(Component& component, Phase phase) {
    // The exchange makes a second Leave harmless. With the old place kept, it could blank a slot
    // that has since gone to another component.
    if (const std::int32_t place = std::exchange(component.phasePlaces[IndexOfPhase(phase)], -1); place >= 0) {
        phaseMembers[IndexOfPhase(phase)][place] = nullptr;
    }
}

void Scheduler::Call(Component& component, Phase phase) {
    switch (phase) {
    case Phase::FixedUpdate: return component.FixedUpdate();
    case Phase::Update: return component.Update();
    case Phase::LateUpdate: return component.LateUpdate();
    case Phase::BeforeRender: return component.BeforeRender();
    }
}

} // namespace Halvesk
