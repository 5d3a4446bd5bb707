#pragma once

#include "platform/scene/Component.h"

#include <array>

namespace Halvesk {

class PickableInteracter;
class RigidBody;

/// A prop that a hand takes and throws: it leaves the hand with the way the hand moved over the last steps.
class PickableObject : public Component {
public:
    static constexpr std::size_t TranslationSteps = 5;
    /// The impulse for each unit that the prop moved in a step, for each unit of its mass.
    static constexpr float ThrowingFactor = 20;

    // Set by the scene.
    Ref<PickableInteracter> pickableInteracter;
    Ref<RigidBody> myRigidbody;

    void PickUp(Ref<SceneObject> hand);
    void DropDown(Ref<SceneObject> hand);
    /// The mean displacement of the last steps.
    Vector3 AverageThrowingForce() const;
    void GetPickableInteracter();

private:
    void Start() override;
    void Enabled() override;
    void Disabled() override;
    void FixedUpdate() override;

    Ref<SceneObject> avatarParentTransform;
    Ref<SceneObject> holdingHand;
    Vector3 pointToAddForceAt{};
    std::array<Vector3, TranslationSteps> translationVectors{};
    std::size_t translatonVectorIndex = 0;
    Vector3 lastPosition{};
};

} // namespace Halvesk
