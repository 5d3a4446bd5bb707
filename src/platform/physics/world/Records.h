#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/RigidBody.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace Halvesk {

/// A collider that is switched on, as the world last saw it. Records are reused but never freed, so a pointer to one
/// stays valid, and `serial` tells whether it still means the same.
struct PlacedCollider {
    /// Numbers the records from 0, for a backend's own tables.
    std::size_t index = 0;
    /// New each time a collider is switched on; 0 while the record is free.
    std::uint64_t serial = 0;
    Collider* collider = nullptr;
    Ref<RigidBody> body;
    int layer = 0;
    bool isTrigger = false;

    /// The shape at its size in the world. Only a mesh has yet to be multiplied by `scale`.
    Shape shape;
    Vector3 scale{1};
    /// The box around the scaled shape, in the space of `pose`.
    Bounds localBounds;
    /// Of the shape's middle.
    Pose pose;
    Bounds bounds;

    /// Where it was when the step numbered `movedInStep` began.
    Vector3 stepStart{};
    std::uint64_t movedInStep = 0;
    bool isInBackend = false;
    bool hasMoved = false;
    bool needsReview = false;
    /// Its place among the colliders that have a body, or -1.
    int placeAmongCarried = -1;
};

/// A body that is active and not kinematic.
struct MovingBody {
    std::size_t index = 0;
    std::uint64_t serial = 0;
    /// None once it has left; the record is reused after the step.
    RigidBody* body = nullptr;
    /// Of its object, after the last step and before it.
    Pose pose;
    Pose previous;
    /// What its object was left at. Any other pose there is game code's doing.
    Pose shown;
    bool isPlaced = false;

    // Gathered anew for each step.
    std::vector<PlacedCollider*> colliders;
    const RigidBody* joinedTo = nullptr;
    Vector3 angularImpulse{};
    Vector3 velocityBefore{};
    int depth = 0;

    /// It, or something near it, was moved from outside, so it must not sleep on.
    bool isDisturbed = false;
    std::size_t obstacleCount = 0;
    /// Flight time that a projectile has lost by halting at a solid.
    float owedTime = 0;
};

/// A joint that is enabled.
struct PlacedJoint {
    std::uint64_t serial = 0;
    Ref<Joint> joint;
    /// The pivot relative to the poses of the two objects; for the world, in world space.
    Pose inOwn;
    Pose inConnected;
    bool isMeasured = false;

    // Gathered anew for each step. `connected` is none unless that body is simulated too.
    MovingBody* own = nullptr;
    MovingBody* connected = nullptr;
    Pose connectedPose;
};

/// Two colliders that touch in this step, as the first sees it.
struct Touch {
    PlacedCollider* first = nullptr;
    PlacedCollider* second = nullptr;
    std::uint64_t firstSerial = 0;
    std::uint64_t secondSerial = 0;
    bool isTrigger = false;
    std::array<ContactPoint, 4> points{};
    std::size_t pointCount = 0;
    Vector3 relativeVelocity{};
    Vector3 impulse{};

    Touch(PlacedCollider& first, PlacedCollider& second)
        : first(&first),
          second(&second),
          firstSerial(first.serial),
          secondSerial(second.serial),
          isTrigger(first.isTrigger || second.isTrigger) {}

    /// Neither collider has been switched off since.
    bool IsCurrent() const { return first->serial == firstSerial && second->serial == secondSerial; }
    void AddPoint(const ContactPoint& point) {
        if (pointCount < points.size()) {
            points[pointCount++] = point;
        }
    }
};

/// Hands out records that keep their address and their `index` for ever.
template <class Record>
class RecordPool {
public:
    Record& Take() {
        if (free.empty()) {
            free.push_back(&records.emplace_back());
            records.back().index = records.size() - 1;
        }
        Record& record = *free.back();
        free.pop_back();
        record.serial = ++lastSerial;
        return record;
    }

    void Give(Record& record) {
        record.serial = 0;
        free.push_back(&record);
    }

private:
    std::deque<Record> records;
    std::vector<Record*> free;
    std::uint64_t lastSerial = 0;
};

} // namespace Halvesk
