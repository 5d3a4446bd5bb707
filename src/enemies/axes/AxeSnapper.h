#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class AxeController;

/// Marks the collider of an axe's handle, on a child of the axe.
class AxeHandle : public Component {
public:
    Ref<AxeController> axeController;

private:
    void Awake() override;
};

/// A trigger around a target: an axe that flies into it sticks in the target, handle outwards, its edge where it met
/// the target and its head turned as it flew, so that a target may face any way. Let only axes' handles into the
/// trigger (`AdmitsOnlyAxeHandles`): an axe stops at anything else that it meets.
class AxeSnapper : public Component {
public:
    static constexpr float minAxeRotationY = 145;
    static constexpr float maxAxeRotationY = 160;

    // Set by the scene.
    Ref<Collider> realCollider;

    static bool AdmitsOnlyAxeHandles(const Collider& visitor);

    void TriggerEntered(Collider& other) override;
};

} // namespace Halvesk
