/*
 * Converts vectors and poses between the engine's types and the Bullet library's, component by
 * component.
 */
#pragma once

#include "platform/math/Pose.h"

#include <LinearMath/btTransform.h>

namespace Halvesk {

// The algebra is the same in either handedness, so nothing is mirrored.

inline btVector3 ToBullet(const Vector3& vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const Pose& pose) {
    const Quaternion& turn = pose.rotation;
    return btTransform({turn.x, turn.y, turn.z, turn.w}, ToBullet(pose.position));
}

inline Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion turn = transform.getRotation();
    // The real part comes last in the library's quaternion but first here. Reading a rotation out
    // of a matrix leaves rounding, hence the normalizing.
    return {FromBullet(transform.getOrigin()), glm::normalize(Quaternion{turn.w(), turn.x(), turn.y(), turn.z()})};
}

} // namespace Halvesk
