#pragma once

#include "platform/math/Bounds.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Shapes.h"
#include "platform/scene/Component.h"

namespace Halvesk {

/// A solid or a trigger volume that follows its object's pose, scale and layer.
///
///     bone.Add<Collider>(CapsuleShape{.radius = 0.2f, .height = 1}, Vector3{0, -0.5f, 0});
///     gate.Add<Collider>(BoxShape{{8, 6, 1}}).SetTrigger(true);
///
/// It belongs to the nearest `RigidBody` on its object or above. Two colliders meet only if their layers do and at
/// least one belongs to a body, so whatever must set off triggers needs one (a kinematic one will do). Colliders
/// without a body may be moved freely too. Switching a collider off reports no exit.
class Collider final : public Component, private TransformWatcher {
public:
    explicit Collider(Shape shape = BoxShape{}, const Vector3& center = {});

    const Shape& GetShape() const { return shape; }
    void SetShape(Shape newShape);
    /// The middle of the shape in the object's space.
    const Vector3& Center() const { return center; }
    void SetCenter(const Vector3& newCenter);
    bool IsTrigger() const { return isTrigger; }
    /// Returns this collider.
    Collider& SetTrigger(bool trigger = true);

    /// Makes it a trigger that only some visitors set off, say those that carry a certain component: any other
    /// collider passes through it untold on either side, and costs no test of their shapes. Null lets every visitor
    /// in, as at first.
    using Admission = bool (*)(const Collider& visitor);
    void SetAdmission(Admission admission);
    /// Whether neither of the two turns the other away.
    static bool AreAdmitted(const Collider& a, const Collider& b) {
        return (!a.isSelective || a.Admits(b)) && (!b.isSelective || b.Admits(a));
    }

    ~Collider() override;

    /// The object's tag.
    const std::string& Tag() const { return Object().tag; }
    /// Empty for scenery.
    Ref<RigidBody> Body() const;
    /// The box around it in world space, whether it is switched on or not.
    Bounds WorldBounds() const;

private:
    friend class ColliderSet;
    friend struct ColliderPlacement;

    void Enabled() override;
    void Disabled() override;
    void Moved() override;
    void Rearranged() override;

    bool Admits(const Collider& visitor) const;

    Shape shape;
    Vector3 center;
    bool isTrigger = false;
    /// It has an admission. The few that do are kept apart, so that the crowd's colliders stay as small as they were.
    bool isSelective = false;
    /// Its entry in the physics world while it is switched on.
    struct PlacedCollider* placed = nullptr;
};

} // namespace Halvesk
