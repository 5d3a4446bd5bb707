/*
 * Mirrors each step's bodies, obstacles and joints in a Bullet world that lasts from step to step,
 * advances it, and reports the results and touches. Whatever the problem names is admitted and
 * stamped with the current step number; whatever carries an older stamp is then dismissed. Bodies
 * are admitted before joints, because a joint looks up the rigid bodies it links and because
 * rebuilding a body drops its links. A table from collider to member ensures that a shape can be
 * withdrawn from the world before it changes.
 */
#include "backends/bullet/BulletSolver.h"

#include "backends/bullet/BulletMath.h"
#include "platform/physics/Physics.h"

namespace Halvesk {
namespace {

constexpr int SolverIterations = 16;
/// The library also keeps points that are merely near; those further apart than this are no contact.
constexpr float ContactGap = 0.02f;

// Meant for a deque, whose elements stay in place when it grows at the end: the world keeps
// pointers to them.
template <class List>
auto& GrownTo(List& list, std::size_t index) {
    while (list.size() <= index) {
        list.emplace_back();
    }
    return list[index];
}

// The child number is a part's index for a body of several parts, but can be -1 or a triangle's
// number otherwise. Triangle 57 of an obstacle with a single part therefore falls back to part 0.
PlacedCollider& ColliderOf(const btCollisionObject& object, int child) {
    const auto& parts = BulletMember::Of(object).parts;
    return *parts[child >= 0 && child < std::ssize(parts) ? child : 0].collider;
}

} // namespace

BulletSolver::BulletSolver(BulletShapes& shapes) : shapes(shapes) {
    world.getPairCache()->setOverlapFilterCallback(this);
    world.getSolverInfo().m_numIterations = SolverIterations;
}

BulletSolver::~BulletSolver() {
    // With a new step number every stamp is out of date, so everything leaves the world. This has
    // to happen here, because the bodies, obstacles and links are destroyed before the world that
    // points to them.
    ++step;
    DismissAbsent();
}

void BulletSolver::Solve(const PhysicsBackend::Problem& problem, float seconds, std::vector<Touch>& touches) {
    ++step;
    for (const MovingBody* moving : problem.bodies) {
        Admit(*moving);
    }
    for (PlacedCollider* collider : problem.obstacles) {
        Admit(*collider);
    }
    for (const PlacedJoint& joint : problem.joints) {
        Admit(joint);
    }
    // Has to wait until everything is admitted and stamped, and comes before the early return, so
    // that a problem without bodies still clears out what is gone.
    DismissAbsent();
    if (problem.bodies.empty()) {
        return;
    }

    // With 0 substeps the library advances once by exactly this time, instead of splitting it into
    // fixed steps.
    world.stepSimulation(seconds, 0);
    for (MovingBody* moving : problem.bodies) {
        bodies[moving->index].Write(*moving);
    }
    CollectTouches(touches);
}

void BulletSolver::Reserve(std::size_t colliderCount) {
    while (obstacles.size() < colliderCount) {
        // An obstacle is a single collider.
        obstacles.emplace_back().parts.reserve(1);
    }
    if (memberOfCollider.size() < colliderCount) {
        memberOfCollider.resize(colliderCount);
    }
}

void BulletSolver::Forget(const PlacedCollider& collider) {
    if (BulletMember* member = GrownTo(memberOfCollider, collider.index)) {
        Dismiss(*member);
    }
}

bool BulletSolver::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    const BulletMember& a = BulletMember::Of(*static_cast<btCollisionObject*>(first->m_clientObject));
    const BulletMember& b = BulletMember::Of(*static_cast<btCollisionObject*>(second->m_clientObject));
    // Bodies joined to each other do not collide, whichever of the two holds the joint.
    const bool areJoined = (a.joinedTo && a.joinedTo == b.body) || (b.joinedTo && b.joinedTo == a.body);
    // Two obstacles never form a pair. The first part's layer speaks for the whole member, so the
    // checks for empty parts must come before it is read.
    return (a.isSimulated || b.isSimulated) && !areJoined && !a.parts.empty() && !b.parts.empty() &&
           Physics::LayersMet(a.parts[0].collider->layer).Contains(b.parts[0].collider->layer);
}

void BulletSolver::Admit(const MovingBody& moving) {
    BulletBody& body = GrownTo(bodies, moving.index);
    if (!body.Fits(moving, shapes)) {
        if (body.rigid) {
            Dismiss(body);
        }
        for (const PlacedCollider* collider : moving.colliders) {
            // The collider may still be an obstacle or part of another body, which must leave the
            // world before this body claims it.
            Forget(*collider);
            memberOfCollider[collider->index] = &body;
        }
        body.Build(moving, shapes);
        world.addRigidBody(&*body.rigid);
    }
    body.Read(moving);
    body.lastStep = step;
}

void BulletSolver::Admit(PlacedCollider& collider) {
    Obstacle& obstacle = GrownTo(obstacles, collider.index);
    obstacle.object.setWorldTransform(ToBullet(collider.pose));
    obstacle.lastStep = step;
    // Having a part means that the obstacle is already in the world, where only its pose and stamp
    // need renewing.
    if (!obstacle.parts.empty()) {
        return;
    }
    Forget(collider);
    memberOfCollider[collider.index] = &obstacle;
    obstacle.parts.push_back({&collider, 0, btTransform::getIdentity()});
    obstacle.body = collider.body;
    obstacle.object.setUserPointer(static_cast<BulletMember*>(&obstacle));
    obstacle.object.setCollisionShape(&shapes[collider.index].Exact());
    // The library skips pairs in which neither side is active, so a sleeping body that rests on an
    // obstacle costs no contact tests.
    obstacle.object.forceActivationState(ISLAND_SLEEPING);
    // The library multiplies the two sides' values, so these leave the choice to the body.
    obstacle.object.setFriction(1);
    obstacle.object.setRestitution(1);
    // Comes last, because adding the object already makes the library ask the pair filter, which
    // reads the parts and the user pointer.
    world.addCollisionObject(&obstacle.object);
}

void BulletSolver::Admit(const PlacedJoint& joint) {
    if (!joint.own) {
        return;
    }
    BulletBody& own = bodies[joint.own->index];
    BulletBody* connected = joint.connected ? &bodies[joint.connected->index] : nullptr;
    // The same joint needs a new link when its other side changes between a simulated body and the
    // anchor, so the serial alone is not enough. The old link then misses its stamp and is
    // dismissed.
    auto link = std::ranges::find_if(links, [&](const Link& known) {
        return known.serial == joint.serial &&
               &known.constraint->getRigidBodyA() == (connected ? &*connected->rigid : &known.anchor);
    });
    if (link == links.end()) {
        // The constraint refers to the anchor inside its own link, so links must not move in
        // memory, which a list guarantees.
        link = links.emplace(links.end());
        link->serial = joint.serial;
        link->constraint.emplace(connected ? *connected->rigid : link->anchor, *own.rigid,
                                 connected ? connected->AboutCenter(joint.inConnected) : ToBullet(joint.inConnected),
                                 own.AboutCenter(joint.inOwn));
        for (int axis = 0; axis < 3; ++axis) {
            // The axes of rotation are the library's 3 to 5, and crossed limits are none.
            const float degrees = joint.joint->limits[axis];
            // A limit of 30 degrees allows about -0.52 to 0.52 radians and 0 locks the axis, while
            // 180 gives the crossed pair 1 and -1, which leaves it free.
            const float limit = degrees >= 180 ? -1 : Radians(degrees);
            link->constraint->setLimit(3 + axis, -limit, limit);
        }
        world.addConstraint(&*link->constraint);
    }
    const btTransform anchorPose = ToBullet(joint.connectedPose);
    if (!connected && !(anchorPose == link->anchor.getWorldTransform())) {
        link->anchor.setCenterOfMassTransform(anchorPose);
        // A sleeping body would not follow its anchor.
        own.rigid->activate();
    }
    link->lastStep = step;
}

void BulletSolver::Dismiss(BulletMember& member) {
    for (const BulletMember::Part& part : member.parts) {
        memberOfCollider[part.collider->index] = nullptr;
    }
    if (!member.isSimulated) {
        world.removeCollisionObject(&static_cast<Obstacle&>(member).object);
        member.parts.clear();
        return;
    }
    auto& body = static_cast<BulletBody&>(member);
    // Links go before the body does, since their constraints refer to it.
    DismissLinksIf([rigid = &*body.rigid](const Link& link) {
        return &link.constraint->getRigidBodyA() == rigid || &link.constraint->getRigidBodyB() == rigid;
    });
    world.removeRigidBody(&*body.rigid);
    body.Clear();
}

template <class Predicate>
void BulletSolver::DismissLinksIf(Predicate predicate) {
    for (auto link = links.begin(); link != links.end();) {
        if (predicate(*link)) {
            // The second body is the joint's own, which may have been asleep while hanging from
            // the link and now has to fall.
            link->constraint->getRigidBodyB().activate();
            world.removeConstraint(&*link->constraint);
            link = links.erase(link);
        } else {
            ++link;
        }
    }
}

void BulletSolver::DismissAbsent() {
    DismissLinksIf([this](const Link& link) { return link.lastStep != step; });
    // Backwards, because the library fills a gap with its last object.
    for (int i = world.getNumCollisionObjects() - 1; i >= 0; --i) {
        if (BulletMember& member = BulletMember::Of(*world.getCollisionObjectArray()[i]); member.lastStep != step) {
            Dismiss(member);
        }
    }
}

void BulletSolver::CollectTouches(std::vector<Touch>& touches) {
    const std::size_t firstTouch = touches.size();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // A point 0.03 apart is dropped unless it passed on an impulse during the step; one
            // 0.01 apart counts either way.
            if (point.getDistance() > ContactGap && point.getAppliedImpulse() <= 0) {
                continue;
            }
            PlacedCollider& first = ColliderOf(*manifold.getBody0(), point.m_index0);
            PlacedCollider& second = ColliderOf(*manifold.getBody1(), point.m_index1);
            // Points in a row between the same two colliders share a touch, so parts 0, 0, 1
            // against one obstacle give two touches. Entries that the caller already had are never
            // added to.
            if (touches.size() == firstTouch || touches.back().first != &first || touches.back().second != &second) {
                touches.emplace_back(first, second);
            }
            const Vector3 normal = FromBullet(point.m_normalWorldOnB);
            touches.back().AddPoint({FromBullet(point.getPositionWorldOnB()), normal});
            // The normal points from the second collider towards the first, so the sum is the push
            // that the first one received.
            touches.back().impulse += normal * point.getAppliedImpulse();
        }
    }
}

} // namespace Halvesk
