#pragma once

#include "platform/animation/NameHash.h"
#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class Animator;
class CarriageSoundController;
class EnemyMovementController;
class ParticleSystem;

/// The horse's walk and its lean into turns, from the carriage's movement. The walking flag is streamed.
class HorseAnimatorController : public NetworkedComponent {
public:
    static constexpr float movementSpeedToAnimationSpeedFactor = 3;
    static constexpr float animatorRotationChangeSpeed = 2;
    static constexpr float maxAngleMultiplier = 2;

    static constexpr int isWalking = HashOfName("IsWalking");
    static constexpr int walkSpeedMultiplier = HashOfName("WalkSpeedMultiplier");
    static constexpr int rotationSpeedAnimatorHash = HashOfName("RotationSpeed");

    // Set by the template.
    Ref<Animator> animator;
    Ref<EnemyMovementController> carriageMovementController;

    bool IsWalking() const;
    void SetIsWalking(bool value);
    void SetWalkSpeedMultiplier(float value);
    float AnimatorRotationSpeed() const { return animatorRotationSpeed; }

    void Initialize();
    void StartHorse() { SetIsWalking(true); }
    void StopHorse() { SetIsWalking(false); }
    /// Eases the lean towards this frame's turn, as a share of the largest turn expected in a frame.
    void AdjustAnimatorToCurrentRotationChange(Vector3 lastForward, Vector3 newForward);

private:
    void Enabled() override;
    void Exchange(Stream& stream) override;

    float animatorRotationSpeed = 0;
};

/// Beside the horse's animator: a hoof that touches the ground clatters and kicks up dust.
class OnHorseAnimationEventHandler : public Component {
public:
    // Set by the template.
    Ref<CarriageSoundController> carriageSoundController;
    Ref<ParticleSystem> leftFrontHoofParticle;
    Ref<ParticleSystem> rightFrontHoofParticle;
    Ref<ParticleSystem> leftBackHoofParticle;
    Ref<ParticleSystem> rightBackHoofParticle;

    void LeftFrontHoofStep();
    void RightFrontHoofStep();
    void LeftBackHoofStep();
    void RightBackHoofStep();
};

} // namespace Halvesk
