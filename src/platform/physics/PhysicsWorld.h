#pragma once

#include "platform/physics/world/BodySet.h"
#include "platform/physics/world/Flights.h"
#include "platform/physics/world/Simulation.h"

#include <memory>

namespace Halvesk {

/// The one world in which all colliders and bodies live. Game code reaches it through them and through Physics.h.
class PhysicsWorld {
public:
    /// It is the current world for as long as it lasts, and must outlast every collider.
    explicit PhysicsWorld(std::unique_ptr<PhysicsBackend> backend);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    /// Throws if there is none.
    static PhysicsWorld& Current();

    /// One fixed step with its contacts.
    void Step();
    /// After a frame's steps: puts the moving objects where they are to be seen.
    void Show() { bodies.Show(Time::FixedStepFraction()); }

    const std::unique_ptr<PhysicsBackend> backend;
    ColliderSet colliders{*backend};
    BodySet bodies;
    Simulation simulation{*backend, colliders};
    /// For each layer, those that it meets.
    std::array<LayerMask, LayerCount> layersMet;

private:
    void FindOverlapsOf(PlacedCollider& own);

    static inline PhysicsWorld* current = nullptr;

    ContactBook contacts;
    Flights flights{*backend, colliders, contacts};
    std::vector<Touch> touches;
};

} // namespace Halvesk
