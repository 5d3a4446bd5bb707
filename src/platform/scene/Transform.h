#pragma once

#include "platform/math/Pose.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Halvesk {

class SceneObject;

/// Is told of changes to an object, for systems that cannot afford to ask every object in every frame. The calls come
/// in the middle of the change: they may take a note, and must not read or alter the tree.
class TransformWatcher {
public:
    /// The world pose or scale has changed. Not repeated until one of them has been read.
    virtual void Moved() = 0;
    /// The object has another layer, or it or an ancestor has another parent.
    virtual void Rearranged() = 0;

protected:
    ~TransformWatcher() = default;

private:
    friend class Transform;

    TransformWatcher* nextWatcher = nullptr;
};

/// The place of a scene object in space. Names without "Local" are in world space. A scale may be negative or
/// zero; it is inherited axis by axis, so nothing is ever sheared.
class Transform {
public:
    const Vector3& LocalPosition() const { return local.position; }
    const Quaternion& LocalRotation() const { return local.rotation; }
    const Vector3& LocalScale() const { return local.scale; }
    Vector3 LocalEulerAngles() const { return Halvesk::EulerAngles(local.rotation); }
    void SetLocalPosition(const Vector3& position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalPose(const Pose& pose);
    void SetLocalScale(const Vector3& scale);
    void SetLocalScale(float scale) { SetLocalScale(Vector3{scale}); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Euler(degrees)); }

    Vector3 Position() const { return World().position; }
    Quaternion Rotation() const { return World().rotation; }
    Vector3 Scale() const { return World().scale; }
    Vector3 EulerAngles() const { return Halvesk::EulerAngles(Rotation()); }
    Pose WorldPose() const { return {Position(), Rotation()}; }
    Matrix4 WorldMatrix() const;
    /// The world matrix without its last row, which is always (0, 0, 0, 1): the form in which a skinned mesh takes
    /// each of its bones.
    std::array<Vector4, 3> WorldRows() const;
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetPose(const Pose& pose);
    void SetScale(const Vector3& scale);
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Euler(degrees)); }

    Vector3 Right() const { return Rotation() * Axis::Right; }
    Vector3 Up() const { return Rotation() * Axis::Up; }
    Vector3 Forward() const { return Rotation() * Axis::Forward; }

    void Move(const Vector3& worldOffset) { SetPosition(Position() + worldOffset); }
    /// Turns about the object's own axes.
    void Rotate(const Vector3& degrees);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    /// Does nothing when the target is the object's own position.
    void LookAt(const Vector3& target, const Vector3& up = Axis::Up);

    /// Points are scaled; directions are only turned.
    Vector3 TransformPoint(const Vector3& localPoint) const;
    Vector3 InverseTransformPoint(const Vector3& worldPoint) const;
    Vector3 TransformDirection(const Vector3& localDirection) const { return Rotation() * localDirection; }
    Vector3 InverseTransformDirection(const Vector3& direction) const { return Inverse(Rotation()) * direction; }

    /// Differs from its last reading whenever the world pose or scale may have changed.
    std::uint32_t PoseVersion() const {
        World();
        return version;
    }

    void AddWatcher(TransformWatcher& watcher);
    void RemoveWatcher(TransformWatcher& watcher);

protected:
    void MarkMoved();
    void MarkRearranged();
    /// Keeps the ancestors' counts of the watchers below them right, as the object joins a parent or leaves it.
    void CountWatchersAbove(bool isJoining) { AddWatchersAbove(isJoining ? watchersBelow : -watchersBelow); }

    // A read climbs through the parent and the fields after it to the root, and gives the world placement: from the
    // parent to the world placement they span 68 bytes, two cache lines wherever the object lies, and the object's
    // activity, which whoever draws it reads with them, sits in the gap. The local placement, which a pose writes,
    // and what only a move of watched objects or a change of parent needs lie after.
    SceneObject* parent = nullptr;

private:
    struct Placement {
        Vector3 position{};
        Quaternion rotation{};
        Vector3 scale{1};
    };

    /// Counts the moves of every object, from 1.
    static inline std::uint64_t moves = 1;

    mutable std::uint64_t checkedAtMove = 0;
    mutable std::uint32_t version = 0;       ///< Counts the computations of the world placement.
    mutable std::uint32_t parentVersion = 0; ///< The parent's, when this one was computed.
    mutable bool isStale = true;             ///< The local placement or the parent has changed since.
    /// The watchers here and below have been told of a move that nobody has read yet.
    mutable bool isMoveTold = false;

protected:
    // The scene object's.
    bool isActiveSelf = true;
    bool isActive = false;

private:
    mutable Placement world;
    Placement local;
    int watchersBelow = 0; ///< Its own and its descendants'.
    TransformWatcher* firstWatcher = nullptr;

    /// Nothing has moved since it was last checked, or else its ancestors are checked first, and it is computed
    /// again if it or one of them has changed since.
    const Placement& World() const { return checkedAtMove == moves ? world : Checked(); }
    const Placement& Checked() const;
    void Recompute() const;
    void TellMoved();
    void AddWatchersAbove(int change);

protected:
    std::vector<SceneObject*> children;
};

} // namespace Halvesk
