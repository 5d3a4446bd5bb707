/*
 * Stores a local placement and works out the world placement only when it is read. A setter writes
 * the local values, raises the move count that all objects share and marks just its own object
 * stale. A read that finds the count changed checks the ancestors first and computes again where a
 * parent's version differs. World-space setters convert into the parent's space and end in the
 * local ones. Watchers are told during the change itself, and watchersBelow spares the walk
 * through subtrees without any.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/SceneObject.h"

#include <utility>

namespace Halvesk {
namespace {

/// A rotation as it looks in the mirror of a negative scale. Its own inverse.
Quaternion Mirrored(const Quaternion& rotation, const Vector3& scale) {
    if (scale.x >= 0 && scale.y >= 0 && scale.z >= 0) {
        return rotation;
    }
    const Vector3 sign{Sign(scale.x), Sign(scale.y), Sign(scale.z)};
    // A mirrored axis reverses the turns about the other two. A scale of (-1, 1, 1) keeps x and
    // negates y and z, and doing so twice restores them.
    return {rotation.w, rotation.x * sign.y * sign.z, rotation.y * sign.x * sign.z, rotation.z * sign.x * sign.y};
}

Vector3 Unscaled(const Vector3& vector, const Vector3& scale) {
    // A flattened axis cannot be undone, so it gives 0 instead of an infinity or NaN: (6, 5, 4)
    // with the scale (2, 0, -1) becomes (3, 0, -4).
    const auto divide = [](float value, float divisor) { return divisor == 0 ? 0 : value / divisor; };
    return {divide(vector.x, scale.x), divide(vector.y, scale.y), divide(vector.z, scale.z)};
}

} // namespace

void Transform::SetLocalPosition(const Vector3& position) {
    local.position = position;
    MarkMoved();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    local.rotation = rotation;
    MarkMoved();
}

void Transform::SetLocalPose(const Pose& pose) {
    local.position = pose.position;
    local.rotation = pose.rotation;
    MarkMoved();
}

void Transform::SetLocalScale(const Vector3& scale) {
    local.scale = scale;
    MarkMoved();
}

Matrix4 Transform::WorldMatrix() const {
    const Placement& at = World();
    const glm::mat3 axes = glm::mat3_cast(at.rotation);
    return {Vector4{axes[0] * at.scale.x, 0}, Vector4{axes[1] * at.scale.y, 0}, Vector4{axes[2] * at.scale.z, 0},
            Vector4{at.position, 1}};
}

std::array<Vector4, 3> Transform::WorldRows() const {
    const Placement& at = World();
    const glm::mat3 axes = glm::mat3_cast(at.rotation);
    // A glm matrix is indexed by column first, so row i gathers element i of each scaled axis.
    const auto row = [&](int i) {
        return Vector4{axes[0][i] * at.scale.x, axes[1][i] * at.scale.y, axes[2][i] * at.scale.z, at.position[i]};
    };
    return {row(0), row(1), row(2)};
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
    // Undoes the rotation step of Recompute: the parent's rotation is taken off first, then the
    // mirroring, which is its own inverse.
    SetLocalRotation(
        glm::normalize(parent ? Mirrored(Inverse(parent->Rotation()) * rotation, parent->Scale()) : rotation));
}

void Transform::SetPose(const Pose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
}

void Transform::SetScale(const Vector3& scale) {
    SetLocalScale(parent ? Unscaled(scale, parent->Scale()) : scale);
}

void Transform::Rotate(const Vector3& degrees) {
    SetLocalRotation(glm::normalize(local.rotation * Euler(degrees)));
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion turn = AngleAxis(degrees, axis);
    SetPose({point + turn * (Position() - point), turn * Rotation()});
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    if (const Vector3 sight = target - Position(); Length(sight) > ShortestDirection) {
        SetRotation(LookRotation(sight, up));
    }
}

Vector3 Transform::TransformPoint(const Vector3& localPoint) const {
    const Placement& at = World();
    return at.position + at.rotation * (at.scale * localPoint);
}

Vector3 Transform::InverseTransformPoint(const Vector3& worldPoint) const {
    const Placement& at = World();
    return Unscaled(Inverse(at.rotation) * (worldPoint - at.position), at.scale);
}

void Transform::AddWatcher(TransformWatcher& watcher) {
    // The link is a field of the watcher, so a watcher can be in the list of one transform at a
    // time, and must be removed before it is destroyed.
    watcher.nextWatcher = std::exchange(firstWatcher, &watcher);
    ++watchersBelow;
    AddWatchersAbove(1);
}

void Transform::RemoveWatcher(TransformWatcher& watcher) {
    // The link is whichever pointer leads to the current watcher, so the first and the later ones
    // are taken out alike. For a watcher that is not in the list, the counts stay as they are.
    for (TransformWatcher** link = &firstWatcher; *link; link = &(*link)->nextWatcher) {
        if (*link == &watcher) {
            *link = watcher.nextWatcher;
            --watchersBelow;
            AddWatchersAbove(-1);
            return;
        }
    }
}

void Transform::AddWatchersAbove(int change) {
    for (Transform* above = parent; above; above = above->parent) {
        above->watchersBelow += change;
    }
}

void Transform::MarkRearranged() {
    for (TransformWatcher* watcher = firstWatcher; watcher; watcher = watcher->nextWatcher) {
        watcher->Rearranged();
    }
    for (Transform* child : children) {
        child->MarkRearranged();
    }
}

void Transform::MarkMoved() {
    ++moves;
    isStale = true;
    TellMoved();
}

void Transform::TellMoved() {
    // Those below find out for themselves that they have moved, when they are read.
    if (isMoveTold || watchersBelow == 0) {
        return;
    }
    // Stays set until Recompute clears it, so many moves between two reads tell the watchers once.
    isMoveTold = true;
    int told = 0;
    for (TransformWatcher* watcher = firstWatcher; watcher; watcher = watcher->nextWatcher) {
        watcher->Moved();
        ++told;
    }
    // If the watchers here make up the whole count, none is further down. With a count of 3 and
    // one told here, two remain below and the walk goes on.
    if (told == watchersBelow) {
        return;
    }
    for (Transform* child : children) {
        child->TellMoved();
    }
}

const Transform::Placement& Transform::Checked() const {
    if (const Transform* above = parent) {
        // Not through World, which then stays small enough to be inlined wherever it is read.
        if (above->checkedAtMove != moves) {
            above->Checked();
        }
        // The parent has to be up to date by now, as only then does its version show whether it
        // was computed again since parentVersion was noted.
        isStale = isStale || above->version != parentVersion;
    }
    if (isStale) {
        Recompute();
    }
    checkedAtMove = moves;
    return world;
}

void Transform::Recompute() const {
    if (const Transform* above = parent) {
        const Placement& outer = above->world;
        // With the parent at x = 10, unturned and with a scale of 2, a local x of 3 comes to 10 +
        // 2 * 3 = 16.
        world.position = outer.position + outer.rotation * (outer.scale * local.position);
        world.rotation = outer.rotation * Mirrored(local.rotation, outer.scale);
        world.scale = outer.scale * local.scale;
        parentVersion = above->version;
    } else {
        world = local;
    }
    isStale = false;
    isMoveTold = false;
    // Children compare this with their parentVersion, and so notice the change at their own next
    // read.
    ++version;
}

} // namespace Halvesk
