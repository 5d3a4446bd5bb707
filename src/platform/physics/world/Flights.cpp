/*
 * Flies a projectile through one step by sweeping its colliders along a straight path and handling
 * one encounter at a time, the earliest first. Advance asks NextEncounter for it, shows the
 * projectile there and lets Meet run the callbacks through the ContactBook. It then searches
 * again, with `met` barring pairs already handled. The flight ends at the end of the path, at a
 * new solid, or when a callback removes or redirects the projectile.
 */
#include "platform/physics/world/Flights.h"

#include "platform/physics/Physics.h"
#include "platform/physics/world/BodySet.h"

#include <utility>

namespace Halvesk {

void Flights::Advance(MovingBody& projectile, float seconds) {
    if (projectile.body->Object().Position() != projectile.shown.position) {
        // An earlier callback of this step has put it elsewhere; it sets out from there in the next.
        return;
    }
    parts.clear();
    met.clear();
    for (PlacedCollider* collider : projectile.colliders) {
        // An earlier callback may have switched this collider off or reused its record since the
        // lists were filled.
        if (collider->collider && collider->body == projectile.body) {
            parts.push_back({collider, collider->serial, collider->pose, collider->bounds});
        }
    }

    RigidBody& body = *projectile.body;
    // Time lost at a solid is flown now, and cleared so that it is not flown twice. A halt at
    // fraction 0.25 of 0.02 s owes 0.015 s, so the next flight lasts 0.035 s.
    const float time = seconds + std::exchange(projectile.owedTime, 0.0f);
    const Pose start = projectile.pose;
    const Vector3 startVelocity = body.velocity;
    const Vector3 gained = body.useGravity ? Physics::Gravity * time : Vector3{};
    // Half the gained velocity gives the mean over the flight, which is exact under constant
    // gravity.
    const Vector3 travel = (startVelocity + gained / 2) * time;

    float flown = 1;
    while (std::optional<Encounter> encounter = NextEncounter(travel)) {
        // The target already stands where it ends the step, so the projectile is shown where it would be beside it.
        const float fraction = encounter->fraction;
        const Vector3 place = start.position + travel * fraction + encounter->motion * (1 - fraction);
        const Vector3 velocity = startVelocity + gained * fraction;
        BodySet::PutObjectAt(projectile, {place, start.rotation});
        body.velocity = velocity;

        const bool hasHitSolid = Meet(projectile, *encounter, velocity);
        // The body may be destroyed by now, so `body` must not be used.
        if (!projectile.body) {
            return;
        }
        if (body.velocity != velocity || body.Object().Position() != projectile.shown.position) {
            // A callback has sent it on a new course.
            projectile.pose.position = place;
            return;
        }
        // A solid touched in the last step is not new and does not halt it again, nor does one it
        // already touches at the start.
        if (hasHitSolid && fraction > 0) {
            // It waits here for the rest of the frame, in case it is yet to be caught, and makes up the time later.
            flown = fraction;
            projectile.owedTime = time * (1 - fraction);
            // Keeps Show from drawing it back at the start of the step.
            projectile.previous.position = start.position + travel * fraction;
            break;
        }
    }

    body.velocity = startVelocity + gained * flown;
    // At `flown` 0.5 half of `gained` has been added, so the mean gain is a quarter of it.
    projectile.pose.position = start.position + (startVelocity + gained * (flown / 2)) * (time * flown);
    const float turn = Degrees(Length(body.angularVelocity)) * seconds;
    // Without a turn there is no axis to rotate about.
    if (turn > 0) {
        projectile.pose.rotation = glm::normalize(AngleAxis(turn, body.angularVelocity) * start.rotation);
    }
}

std::optional<Flights::Encounter> Flights::NextEncounter(const Vector3& travel) {
    std::optional<Encounter> next;
    for (const Part& part : parts) {
        if (part.collider->serial != part.serial) {
            continue;
        }
        const Bounds path{part.bounds.min + glm::min(travel, 0.0f), part.bounds.max + glm::max(travel, 0.0f)};
        for (PlacedCollider* target : colliders.Near(path, {Physics::LayersMet(part.collider->layer)})) {
            if (target->body == part.collider->body ||
                std::ranges::find(met, std::pair(part.serial, target->serial)) != met.end() ||
                !Collider::AreAdmitted(*part.collider->collider, *target->collider)) {
                continue;
            }
            const Vector3 motion = colliders.MotionOf(*target);
            // The target already stands at its end pose, so its motion is moved over to the
            // projectile. If the projectile flies from 0 to 4 while the target goes from 3 to 2,
            // the sweep starts at -1 and covers 5. It hits at 0.6, where both really were at 2.4.
            const Pose from{part.pose.position + motion, part.pose.rotation};
            const std::optional<Impact> impact = backend.Sweep(*part.collider, from, travel - motion, *target);
            if (impact && (!next || impact->fraction < next->fraction)) {
                next = Encounter{{*part.collider, *target}, impact->fraction, motion};
                next->touch.AddPoint(impact->contact);
            }
        }
    }
    return next;
}

bool Flights::Meet(MovingBody& projectile, Encounter& encounter, const Vector3& velocity) {
    Touch& touch = encounter.touch;
    met.emplace_back(touch.firstSerial, touch.secondSerial);

    // Held by reference, since the callbacks may destroy the struck body.
    const Ref<RigidBody> struck = touch.second->body;
    const Role role = BodySet::RoleOf(struck);
    const bool isLoose = role == Role::Simulated || role == Role::Projectile;
    const float mass = projectile.body->mass;
    touch.relativeVelocity = (isLoose ? struck->velocity : encounter.motion / Time::FixedStep) - velocity;
    // Two loose bodies share the blow by their reduced mass: 1 and 3 give 0.75. Anything else
    // counts as immovable, leaving the projectile's own mass.
    touch.impulse = touch.relativeVelocity * (isLoose ? mass * struck->mass / (mass + struck->mass) : mass);

    const bool hasHitSolid = contacts.Report(touch) && !touch.isTrigger;
    // Pushes the struck body only if the callbacks have taken the projectile out. The impulse is
    // as the projectile sees it, so its negative points along the flight.
    if (hasHitSolid && !projectile.body && struck) {
        struck->AddForceAt(-touch.impulse, touch.points[0].point, ForceMode::Impulse);
    }
    return hasHitSolid;
}

} // namespace Halvesk
