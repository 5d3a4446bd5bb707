#pragma once

#include "backends/bullet/BulletShape.h"
#include "platform/physics/PhysicsBackend.h"

namespace Halvesk {

/// A convex shape on its way along a straight line.
struct ConvexPath {
    const btConvexShape& shape;
    btTransform from;
    btVector3 travel;
    /// Whether a shape that is deep inside its target from the start needs a true contact point, which is costly.
    bool needsDeepContact = false;
};

std::optional<Impact> SweepAgainst(const ConvexPath& path, BulletShape& target, const btTransform& targetPose);
/// Nothing for a ray that starts inside.
std::optional<Impact> CastRayAgainst(const btVector3& from, const btVector3& to, BulletShape& target,
                                     const btTransform& targetPose);

} // namespace Halvesk
