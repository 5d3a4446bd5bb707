/*
 * Runs a fixed physics step in a strict order. Bodies begin the step, colliders are synced and
 * dealt out to them, the simulation solves, and overlaps are searched for; all this only gathers
 * touches. Then the contact book reports them, projectiles fly, and the contacts and colliders end
 * their step.
 */
#include "platform/physics/PhysicsWorld.h"

#include <stdexcept>

namespace Halvesk {

PhysicsWorld::PhysicsWorld(std::unique_ptr<PhysicsBackend> backend) : backend(std::move(backend)) {
    layersMet.fill(LayerMask::All());
    current = this;
}

PhysicsWorld::~PhysicsWorld() {
    current = nullptr;
}

PhysicsWorld& PhysicsWorld::Current() {
    if (!current) {
        throw std::logic_error("there is no physics world");
    }
    return *current;
}

void PhysicsWorld::Step() {
    bodies.BeginStep(Time::FixedStep);
    colliders.Sync(LayerMask::All());
    bodies.Distribute(colliders.Carried());

    touches.clear();
    simulation.Step(bodies.All(), Time::FixedStep, touches);
    for (PlacedCollider* collider : colliders.Carried()) {
        FindOverlapsOf(*collider);
    }

    // From here on game code runs. The objects still stand where the step found them.
    const std::size_t bodyCount = bodies.All().size();
    for (const Touch& touch : touches) {
        contacts.Report(touch);
    }
    // Callbacks may add bodies, so the loop keeps to the count taken before them, and it indexes
    // the list afresh because growth could invalidate iterators.
    for (std::size_t i = 0; i < bodyCount; ++i) {
        if (MovingBody& moving = *bodies.All()[i]; BodySet::RoleOf(moving.body) == Role::Projectile) {
            flights.Advance(moving, Time::FixedStep);
        }
    }
    contacts.EndStep();
    colliders.EndStep();
}

// Finds the contacts that neither the solver nor a flight does: those of triggers, and of feelers with solids.
void PhysicsWorld::FindOverlapsOf(PlacedCollider& own) {
    const Role role = BodySet::RoleOf(own.body);
    if (role == Role::Projectile) {
        return;
    }
    // A plain solid searches for triggers alone; its contacts with solids come from elsewhere.
    const ColliderFilter filter{.layers = layersMet[own.layer], .solids = own.isTrigger || role == Role::Feeler};
    for (PlacedCollider* other : colliders.Near(own.bounds, filter)) {
        const Role otherRole = BodySet::RoleOf(other->body);
        const bool areSolids = !own.isTrigger && !other->isTrigger;
        // Flights handle whatever involves a projectile, and the solver handles solids that meet a
        // simulated body.
        const bool isFoundElsewhere = otherRole == Role::Projectile || (areSolids && otherRole == Role::Simulated);
        const bool findsItToo = other->body && (!areSolids || otherRole == Role::Feeler);
        // Where both sides would find the pair, the lower serial reports it: of 4 and 9, the 9
        // skips and the 4 goes on.
        if (other->body == own.body || isFoundElsewhere || (findsItToo && other->serial < own.serial) ||
            !Collider::AreAdmitted(*own.collider, *other->collider)) {
            continue;
        }
        // With no travel, the sweep only tells whether the two touch where they stand.
        if (const std::optional<Impact> impact = backend->Sweep(own, own.pose, {}, *other)) {
            Touch& touch = touches.emplace_back(own, *other);
            touch.AddPoint(impact->contact);
            // Motion over one step, divided by the step's length, gives a velocity.
            touch.relativeVelocity = (colliders.MotionOf(*other) - colliders.MotionOf(own)) / Time::FixedStep;
        }
    }
}

} // namespace Halvesk
