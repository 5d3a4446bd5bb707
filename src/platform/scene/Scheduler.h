#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// Keeps the lists of components that get frame callbacks, and of what is to be destroyed. Only the scene runtime
/// and the frame call it.
class Scheduler {
public:
    /// Starts the components that are waiting for it, then calls every component of the phase in the order in which
    /// they were enabled.
    static void Run(Phase phase);
    static void StartNewcomers();
    /// Destroys what is due, and frees what was destroyed in this frame. Until then its memory stays valid, so a
    /// callback may destroy its own object.
    static void EndFrame();

    static void Add(Component& component);
    static void Remove(Component& component);
    static void NeverCall(Component& component, Phase phase);
    static void Rest(Component& component, Phase phase);
    static void Resume(Component& component, Phase phase);

    static void DestroyAtEndOfFrame(Component& component);
    static void DestroyAfter(SceneObject& object, float seconds);
    static void FreeAtEndOfFrame(std::unique_ptr<Referable> destroyed);

private:
    static void JoinPhases(Component& component);
    static void Join(Component& component, std::size_t phase);
    static void Leave(Component& component, Phase phase);
    static void Call(Component& component, Phase phase);
};

} // namespace Halvesk
