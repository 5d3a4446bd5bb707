#pragma once

#include "backends/bullet/BulletShape.h"

#include <btBulletDynamicsCommon.h>
#include <deque>

namespace Halvesk {

/// The shapes of all colliders, by their index.
using BulletShapes = std::deque<BulletShape>;

/// Something in the solver's world: a simulated body or an obstacle. The library's object points back to it.
struct BulletMember {
    /// A collider, with the state of it that the member was built from.
    struct Part {
        PlacedCollider* collider;
        std::uint64_t revision;
        /// Relative to the body's object.
        btTransform offset;
    };

    static BulletMember& Of(const btCollisionObject& object) {
        return *static_cast<BulletMember*>(object.getUserPointer());
    }

    std::vector<Part> parts;
    const RigidBody* body = nullptr;
    const RigidBody* joinedTo = nullptr;
    bool isSimulated = false;
    /// The number of the last step that it took part in.
    std::uint64_t lastStep = 0;
};

/// A simulated body. The library keeps its pose at the centre of mass; the game, at its object.
class BulletBody : public BulletMember {
public:
    /// False once the record means another body, or the body's colliders have changed.
    bool Fits(const MovingBody& moving, const BulletShapes& shapes) const;
    void Build(const MovingBody& moving, BulletShapes& shapes);
    void Clear();

    /// Takes over what game code may have changed, and hands back what the solver has.
    void Read(const MovingBody& moving);
    void Write(MovingBody& moving) const;

    /// Turns a pose relative to the object into one relative to the centre of mass.
    btTransform AboutCenter(const Pose& pose) const;

    std::optional<btRigidBody> rigid;

private:
    btCompoundShape compound{false};
    std::uint64_t serial = 0;
    Vector3 center{};
};

} // namespace Halvesk
