/*
 * Runs one physics step for the bodies whose role is Simulated. Step gathers them, the solids
 * along their way and the state of the joints, has the backend solve all three, and then sets back
 * a body whose middle went through a solid. The lists of bodies and obstacles are rebuilt in each
 * step, while the joints stay until removed. Gathering has to come first, since it fills what the
 * solve and the correction after it work from.
 */
#include "platform/physics/world/Simulation.h"

#include "platform/physics/Physics.h"
#include "platform/physics/world/BodySet.h"

namespace Halvesk {
namespace {

/// How far around a body solids count as near, besides the way it makes in the step.
constexpr float ObstacleMargin = 0.3f;

Pose RelativeTo(const Pose& frame, const Pose& pose) {
    const Quaternion back = Inverse(frame.rotation);
    return {back * (pose.position - frame.position), back * pose.rotation};
}

MovingBody* SimulatedRecordOf(const RigidBody* body) {
    return BodySet::RoleOf(body) == Role::Simulated ? BodySet::RecordOf(body) : nullptr;
}

// A simulated body reaches the solver through the list of bodies, so its colliders do not count as
// obstacles too.
bool IsObstacle(const PlacedCollider& collider) {
    const Role role = BodySet::RoleOf(collider.body);
    return role == Role::Passive || role == Role::Feeler;
}

ColliderFilter SolidsMetBy(const PlacedCollider& collider) {
    return {.layers = Physics::LayersMet(collider.layer), .triggers = false};
}

} // namespace

void Simulation::Remove(const Joint& joint) {
    std::erase_if(joints, [&](const PlacedJoint& placed) { return placed.joint == &joint; });
}

void Simulation::Step(std::span<MovingBody* const> moving, float seconds, std::vector<Touch>& touches) {
    bodies.clear();
    obstacles.clear();
    for (MovingBody* body : moving) {
        if (BodySet::RoleOf(body->body) == Role::Simulated) {
            // This shortens the record itself, so GatherObstacles and KeepFromTunnelling meet no
            // triggers among a body's own colliders.
            std::erase_if(body->colliders, [](const PlacedCollider* collider) { return collider->isTrigger; });
            bodies.push_back(body);
            GatherObstacles(*body, seconds);
        }
    }
    // One solid may lie near several bodies or colliders. Sorting by serial puts its copies side
    // by side for unique, and gives an order that does not hang on addresses: 7, 3, 7 becomes 3,
    // 7.
    std::ranges::sort(obstacles, {}, &PlacedCollider::serial);
    obstacles.erase(std::unique(obstacles.begin(), obstacles.end()), obstacles.end());
    GatherJoints();

    const std::size_t firstTouch = touches.size();
    backend.Solve({bodies, obstacles, joints}, seconds, touches);
    for (Touch& touch : std::span(touches).subspan(firstTouch)) {
        touch.relativeVelocity = VelocityBefore(*touch.second) - VelocityBefore(*touch.first);
    }
    for (MovingBody* body : bodies) {
        // The flag is cleared first because KeepFromTunnelling may set it again, and that has to
        // last into the next step.
        body->isDisturbed = false;
        KeepFromTunnelling(*body);
    }
}

void Simulation::GatherJoints() {
    for (PlacedJoint& placed : joints) {
        const Joint& joint = *placed.joint;
        placed.own = SimulatedRecordOf(joint.Get<RigidBody>());
        placed.connected = SimulatedRecordOf(joint.connectedBody);
        placed.connectedPose = joint.connectedBody ? joint.connectedBody->Object().WorldPose() : Pose{};
        if (placed.own) {
            placed.own->joinedTo = joint.connectedBody;
        }
        // The pivot is measured once, in the joint's first step. Measuring it again would take any
        // drift since then for the joint's proper place.
        if (!std::exchange(placed.isMeasured, true)) {
            const Pose pivot{joint.Object().TransformPoint(joint.anchor), joint.Object().Rotation()};
            placed.inOwn = RelativeTo(joint.Object().WorldPose(), pivot);
            placed.inConnected = RelativeTo(placed.connectedPose, pivot);
        }
    }
}

void Simulation::GatherObstacles(MovingBody& body, float seconds) {
    const std::size_t countBefore = obstacles.size();
    for (const PlacedCollider* own : body.colliders) {
        const Vector3 travel = body.body->velocity * seconds;
        // The box grows only towards the travel. At 5 along x for 0.02 seconds, it gains 0.1 + 0.3
        // on the far side and 0.3 on the near one.
        const Bounds reach{own->bounds.min + glm::min(travel, 0.0f) - ObstacleMargin,
                           own->bounds.max + glm::max(travel, 0.0f) + ObstacleMargin};
        for (PlacedCollider* other : colliders.Near(reach, SolidsMetBy(*own))) {
            if (IsObstacle(*other)) {
                obstacles.push_back(other);
                body.isDisturbed |= colliders.MotionOf(*other) != Vector3{};
            }
        }
    }
    const std::size_t count = obstacles.size() - countBefore;
    body.isDisturbed |= std::exchange(body.obstacleCount, count) != count;
}

// The solver only sees where a body ends up. If its middle has passed into a solid, it is set back to just touch it.
void Simulation::KeepFromTunnelling(MovingBody& body) {
    if (body.colliders.empty()) {
        return;
    }
    const PlacedCollider& own = *body.colliders.front();
    const Vector3 size = own.localBounds.Size();
    const float core = std::min({size.x, size.y, size.z}) / 4;
    const Vector3 from = own.bounds.Center();
    const Vector3 to = body.pose.TransformPoint(RelativeTo(body.previous, {from}).position);
    const float distance = Distance(from, to);
    if (distance <= ShortestDirection) {
        return;
    }
    std::optional<Impact> first;
    for (const PlacedCollider* other : colliders.Along(from, (to - from) / distance, distance, SolidsMetBy(own))) {
        // A solid without a body has to be let through by name: joinedTo may be null as well, and
        // the comparison alone would then skip that solid.
        const bool counts = IsObstacle(*other) && (!other->body || other->body != body.joinedTo);
        const std::optional<Impact> impact = counts ? backend.CastRay(from, to, *other) : std::nullopt;
        if (impact && (!first || impact->fraction < first->fraction)) {
            first = impact;
        }
    }
    if (first) {
        // With a wall at x = 2 facing -x, a core of 0.1 and a middle that got to 2.5, the shift is
        // 2 - 0.1 - 2.5 = -0.6, which leaves the middle at 1.9.
        body.pose.position += first->contact.point + first->contact.normal * core - to;
        body.isDisturbed = true;
    }
}

Vector3 Simulation::VelocityBefore(const PlacedCollider& collider) const {
    const MovingBody* body = SimulatedRecordOf(collider.body);
    return body ? body->velocityBefore : colliders.MotionOf(collider) / Time::FixedStep;
}

} // namespace Halvesk
