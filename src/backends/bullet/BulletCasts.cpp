/*
 * Finds where a moving convex shape or a ray first meets one collider, as a fraction of the way
 * from 0 to 1 with a contact point and normal; no value means a miss. Both entry points first take
 * the query into the target's space, where the target rests at the origin. They then choose a
 * method by the kind of target, and InWorld turns the contact back. Approach does the work for
 * convex targets, for single triangles of a surface, and for rays at convex shapes other than
 * boxes.
 */
#include "backends/bullet/BulletCasts.h"

#include "backends/bullet/BulletMath.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace Halvesk {
namespace {

/// Shapes this close count as touching.
constexpr float TouchingGap = 0.001f;
constexpr int MostAdvances = 32;

// For cores that overlap or all but touch. Unless a deep contact is wanted and found, the contact
// is the shape's own origin, with a normal against the travel, or up if there is none.
Impact DeepImpact(const ConvexPath& path, const btTransform& pose, const btConvexShape& target, float fraction) {
    const Vector3 heading = Normalized(FromBullet(path.travel));
    Impact impact{fraction, {FromBullet(pose.getOrigin()), heading == Vector3{} ? Axis::Up : -heading}};
    btGjkEpaSolver2::sResults depth;
    if (path.needsDeepContact &&
        btGjkEpaSolver2::Penetration(&path.shape, pose, &target, btTransform::getIdentity(), {0, 1, 0}, depth)) {
        impact.contact = {FromBullet(depth.witnesses[1]), FromBullet(pose.getBasis() * depth.normal)};
    }
    return impact;
}

/// Works in the target's space. It moves the shape up to the plane that separates the two, again and again, so it
/// can step over nothing, however thin.
std::optional<Impact> Approach(const ConvexPath& path, const btConvexShape& target) {
    // The library measures between the cores, without their margins, so the margins are taken off
    // the distance later.
    const float margins = path.shape.getMargin() + target.getMargin();
    btTransform pose = path.from;
    float fraction = 0;
    for (int advance = 1;; ++advance) {
        btGjkEpaSolver2::sResults cores;
        const bool areApart =
            btGjkEpaSolver2::Distance(&path.shape, pose, &target, btTransform::getIdentity(), {0, 1, 0}, cores);
        // Cores this close leave no reliable direction between the two witnesses for a normal.
        if (!areApart || cores.distance < TouchingGap / 2) {
            return DeepImpact(path, pose, target, fraction);
        }
        const btVector3 normal = (cores.witnesses[0] - cores.witnesses[1]).normalized();
        const float gap = cores.distance - margins;
        // This comes before the test of direction, so shapes that touch at the start count as a
        // hit even if they are moving apart. When the advances run out, the place reached so far
        // is taken as the hit.
        if (gap <= TouchingGap || advance == MostAdvances) {
            return Impact{fraction, {FromBullet(cores.witnesses[1] + normal * target.getMargin()), FromBullet(normal)}};
        }
        // How far the whole travel closes in along the normal. Travel that is parallel or leads
        // away gives zero or less and ends as a miss, so the division below never meets a zero.
        const float closing = -path.travel.dot(normal);
        if (closing * (1 - fraction) < gap) {
            return std::nullopt;
        }
        // With a gap of 2 and a closing of 8, the shape moves on by a quarter of the way. With a
        // closing of 1 it could not have got there.
        fraction += gap / closing;
        // Reckoned from the start each time, so that rounding doesn't add up.
        pose.setOrigin(path.from.getOrigin() + path.travel * fraction);
    }
}

class TriangleSweep final : public btTriangleCallback {
public:
    explicit TriangleSweep(const ConvexPath& path) : path(path) {}

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // The library's default margin would make the surface thicker than it is.
        triangle.setMargin(0);
        // Nothing can come before a hit at 0, so the remaining triangles are passed over.
        const bool canImprove = !first || first->fraction > 0;
        const std::optional<Impact> impact = canImprove ? Approach(path, triangle) : std::nullopt;
        if (impact && (!first || impact->fraction < first->fraction)) {
            first = impact;
        }
    }

    std::optional<Impact> first;

private:
    // Only a reference, so the path must outlive the sweep.
    const ConvexPath& path;
};

std::optional<Impact> ApproachSurface(const ConvexPath& path, const btConcaveShape& surface) {
    btVector3 low;
    btVector3 high;
    path.shape.getAabb(path.from, low, high);
    // The box is stretched to cover both ends of the way: a travel of (3, -2, 0) raises the high x
    // by 3 and lowers the low y by 2.
    low.setMin(low + path.travel);
    high.setMax(high + path.travel);
    TriangleSweep sweep(path);
    surface.processAllTriangles(&sweep, low, high);
    return sweep.first;
}

// Cuts the ray by the pair of planes of each axis. From x = -5 with travel 10 and half size 1, it
// enters at 0.4 and leaves at 0.6, with the normal towards -x. The axis entered last gives the
// normal.
std::optional<Impact> RayAtBox(const btVector3& from, const btVector3& travel, const btVector3& half) {
    Impact entry{-Infinity, {}};
    float exit = 1;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these planes never crosses them, so it either misses at once or is
        // left to the other axes.
        if (travel[axis] == 0) {
            if (std::abs(from[axis]) > half[axis]) {
                return std::nullopt;
            }
            continue;
        }
        const float facing = -Sign(travel[axis]);
        const float near = (facing * half[axis] - from[axis]) / travel[axis];
        if (near > entry.fraction) {
            entry = {near, {}};
            entry.contact.normal[axis] = facing;
        }
        exit = std::min(exit, (-facing * half[axis] - from[axis]) / travel[axis]);
    }
    // A negative entry means that the ray starts inside or has the box behind it; neither is a
    // hit. As exit starts at 1, a box beyond the ray's end fails too.
    if (entry.fraction < 0 || entry.fraction > exit) {
        return std::nullopt;
    }
    entry.contact.point = FromBullet(from + travel * entry.fraction);
    return entry;
}

std::optional<Impact> RayAtSurface(const btVector3& from, const btVector3& to, btConcaveShape& surface) {
    // The library tests only collision objects, so the shape is lent to a passing one.
    btCollisionObject object;
    object.setCollisionShape(&surface);
    btCollisionWorld::ClosestRayResultCallback hit(from, to);
    const btMatrix3x3& unturned = btMatrix3x3::getIdentity();
    btCollisionWorld::rayTestSingle(btTransform(unturned, from), btTransform(unturned, to), &object, &surface,
                                    btTransform::getIdentity(), hit);
    if (!hit.hasHit()) {
        return std::nullopt;
    }
    // The library's normal is that of the unscaled triangle.
    const Vector3 normal = Normalized(FromBullet(hit.m_hitNormalWorld / surface.getLocalScaling()));
    return Impact{hit.m_closestHitFraction, {FromBullet(hit.m_hitPointWorld), normal}};
}

// Sends a sphere of radius 0 along the ray. A hit at 0 means that the ray starts inside or
// touching, and is dropped.
std::optional<Impact> RayAtRoundShape(const btVector3& from, const btVector3& travel, const btConvexShape& shape) {
    const btSphereShape point(0);
    const std::optional<Impact> impact =
        Approach({point, btTransform(btMatrix3x3::getIdentity(), from), travel}, shape);
    return impact && impact->fraction > 0 ? impact : std::nullopt;
}

// The normal is only turned, while the point is also moved. The fraction holds in either space.
std::optional<Impact> InWorld(std::optional<Impact> impact, const btTransform& frame) {
    if (impact) {
        impact->contact = {FromBullet(frame * ToBullet(impact->contact.point)),
                           FromBullet(frame.getBasis() * ToBullet(impact->contact.normal))};
    }
    return impact;
}

} // namespace

std::optional<Impact> SweepAgainst(const ConvexPath& path, BulletShape& target, const btTransform& targetPose) {
    // A vector times the basis turns by the inverse rotation. The travel is a direction, so it
    // must not be shifted by the target's position.
    const ConvexPath local{path.shape, targetPose.inverseTimes(path.from), path.travel * targetPose.getBasis(),
                           path.needsDeepContact};
    return InWorld(target.Surface() ? ApproachSurface(local, *target.Surface()) : Approach(local, target.Convex()),
                   targetPose);
}

std::optional<Impact> CastRayAgainst(const btVector3& from, const btVector3& to, BulletShape& target,
                                     const btTransform& targetPose) {
    const btVector3 start = targetPose.invXform(from);
    const btVector3 end = targetPose.invXform(to);
    if (target.Surface()) {
        return InWorld(RayAtSurface(start, end, *target.Surface()), targetPose);
    }
    // Boxes have a direct solution, which spares them the repeated advances.
    if (target.Convex().getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const btVector3 half = static_cast<btBoxShape&>(target.Convex()).getHalfExtentsWithMargin();
        return InWorld(RayAtBox(start, end - start, half), targetPose);
    }
    return InWorld(RayAtRoundShape(start, end - start, target.Convex()), targetPose);
}

} // namespace Halvesk
