#pragma once

#include "enemies/freezing/FreezeController.h"
#include "enemies/lifecycle/FallController.h"
#include "foundation/pools/IResetable.h"
#include "platform/math/Pose.h"
#include "platform/rendering/Gradient.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Template.h"

#include <utility>
#include <vector>

namespace Halvesk {

class Animator;
class Collider;
class EnemyMovementController;
class FlyingEnemyAnimatorController;
class HealthStateController;
class ParticleSystem;
class RigidBody;
enum class WaterSize;

/// Hides the flyer's body as it strikes the ground at the end of a scripted fall.
class WyvernCrushController : public Component, public IResetable {
public:
    Event<> OnWyvernCrush;

    // Set by the template.
    Ref<SceneObject> body;

    bool IsActive = false;

    bool HasCrashed() const { return crashPlayed; }
    void TriggerEntered(Collider& other) override;
    void ResetElement() override;

private:
    bool crashPlayed = false;
};

/// The fall of the mobile tier: the whole flyer glides from its flight into a straight drop, until it crushes.
class WyvernFallController : public FallController, public IResetable {
public:
    // Set by the template.
    Ref<FlyingEnemyAnimatorController> wyvernAnimatorController;
    Ref<EnemyMovementController> enemyMovementController;
    Ref<WyvernCrushController> wyvernCrushController;
    float downSpeedCoefficient = 14;
    Ref<SceneObject> wyvernParent;
    float timeToMaxSpeed = 1.5f;

    void StartFalling() override;
    void StopFalling() override;
    void ResetElement() override;

    Vector3 VelocityOnWyvernDead() const { return velocityOnWyvernDead; }

private:
    void Enabled() override;
    void Update() override;

    Vector3 velocityOnWyvernDead{};
    float currentFallingTime = 0;
};

/// The fall of the PC tier: the bones go limp and tumble, spinning and beating their wings for a few seconds, and
/// come slowly to rest.
class WyvernFallRagdollController : public FallController, public IResetable {
public:
    static constexpr float timeToStopRagdoll = 8;
    static constexpr float timeToStopWyvernDeathEffect = 6;
    static constexpr float forwardForceMultiplier = 24;
    static constexpr float dragMultiplier = 0.08f;
    static constexpr float maxTime = 3;
    static constexpr float minTime = 0.2f;
    static constexpr float ragdollStopStep = 0.1f;
    static constexpr float freezingSpeedMultiplier = 0.5f;
    static constexpr float hitForceMultiplier = 150;
    /// The solver is shared by all bodies; this is what each bone would ask of its own.
    static constexpr int boneSolverVelocityIterations = 18;

    // Set by the template.
    Vector3 eulerAngleVelocity{50, 0, 0};
    Vector3 eulerAngleVelocityFreezed{40, 0, 0};
    Ramp<float> animationCurve; ///< Degrees a step, over the seconds of the fall.
    Ref<SceneObject> mainObject;
    std::vector<Ref<RigidBody>> boneRigidbodies;
    std::vector<Ref<Collider>> animCollider;
    std::vector<Ref<RigidBody>> additionalHitColliders;
    std::vector<Ref<RigidBody>> rotationalBody;
    std::vector<Ref<RigidBody>> Wings;
    Ref<Halvesk::Animator> Animator;

    bool AlreadyHit = false;
    bool CanForceBeApplied = false;

    const std::vector<Ref<RigidBody>>& BoneRigidbodies() const { return boneRigidbodies; }
    const std::vector<Ref<RigidBody>>& AdditionalHitColliders() const { return additionalHitColliders; }
    bool AreJointsRebuilt() const { return areJointsRebuilt; }
    bool IsRagdollEnabled() const { return enabledRagdoll; }
    int SolverVelocityIterations() const { return solverVelocityIterations; }

    void StartFalling() override;
    void StopFalling() override;
    void ResetElement() override;
    /// Hooks for the clips and the scene.
    void EnableRagdollFreezed();
    void SetWyvernFallVelocity() { hasRagdollStopped = true; }
    void RebuildJoints();
    void OnAnimationLoop(float);
    /// Takes every rigid body below it for a bone, and every collider that is not tagged "Ragdoll" for the body.
    void CollectBodies();

private:
    void Awake() override;
    void FixedUpdate() override;

    bool IsAdditional(const Ref<RigidBody>& body) const;
    void RememberBoneDrags();
    void EnableJoints(bool enabled);
    void ActivateRigidbodiesPhysic();
    void DeactivateRigibodiesPhisics();
    void ChangeCollidersActiveStatus(bool active);
    void PushForward();
    void ApllyFallingForce();
    void RotateBody(float step);
    void AdjustWingsRotationOvertime();
    void FreezeRotationOvertime(float step);
    void ResetBoneRigidbodies();
    void ResetBoneRigidbody(RigidBody& body, std::size_t index);
    Routine StopRagdollOvertime();

    /// A wait counts from when it is made, so each step of the slow stop makes its own of this many seconds.
    float stopRagdollDelay = ragdollStopStep;
    RoutineHandle slowStop;
    std::vector<std::pair<float, float>> boneRigidbodiesDrags;
    int solverVelocityIterations = 0;
    bool hasRagdollStopped = false;
    bool isRotatingFreezed = false;
    Vector3 eulerAngleVelocityFreezedActual{};
    float timer = 0;
    bool shouldFallDown = false;
    bool shouldRotate = false;
    bool areJointsRebuilt = false;
    bool enabledRagdoll = false;
};

/// Turns a flyer to ice. Where its fall is the ragdoll, the bones first fall stiff as one statue, spinning slowly,
/// rather than tumbling limb by limb as a carcass does.
class FrozenFlyerFall : public Component, public IFreezable {
public:
    // Set by the template.
    Ref<WyvernFallRagdollController> ragdoll;
    Ref<IFreezable> statue;

    void Freeze() override;
};

/// On what sticks in a falling flyer, an arrow: it follows the nearest bone of the ragdoll.
class WyvernAttacher : public Component, public IResetable {
public:
    // Set by the template.
    float attachingSpeed = 600;

    Ref<WyvernFallRagdollController> WyvernRagdoll() const { return wyvernRagdoll; }
    void SetWyvernRagdoll(Ref<WyvernFallRagdollController> ragdoll);
    Ref<RigidBody> NearestBone() const { return nearestBone; }
    void ResetElement() override;

private:
    void Update() override;
    void SelectBoneToSnap();
    void SnapOverTimeArrow();
    Routine StopSnapping();

    /// A wait counts from when it is made, so each snap makes its own; a number is all it costs.
    static constexpr float stopSnappingDelay = 0.5f;
    Ref<WyvernFallRagdollController> wyvernRagdoll;
    Ref<RigidBody> nearestBone;
    Ref<SceneObject> target;
    float step = 0;
};

/// The splash or the dust where a dead flyer comes down.
class WyvernFallEffect : public Component {
public:
    // Set by the template.
    Ref<HealthStateController> healthStateController;
    Ref<Collider> triggerCollider;
    Template waterSplashPrefab;
    Template smallWaterSplashPrefab;
    std::vector<Ref<ParticleSystem>> dustParticlesList;

    void TriggerEntered(Collider& other) override;

private:
    void Enabled() override;
    void Disabled() override;
    void EnableCollider(Ref<HealthStateController>);
    void PlaySplashEffect(WaterSize waterSize);
    void PlayDustEffect();

    bool hasCollided = false;
};

/// Swaps the living flyer for its dead body, for clips and scene events.
class WyvernRagdoll : public Component {
public:
    // Set by the template.
    Ref<SceneObject> wyvernAlive;
    Ref<SceneObject> wyvernDead;

    void EnableRagdollObjects();
    void ResetWyvernObjects();
};

/// As WyvernRagdoll, for a dead body whose first part is thrown about the world as it falls.
class RagdollEnabler : public Component {
public:
    // Set by the template.
    Ref<SceneObject> wyvernAlive;
    Ref<SceneObject> wyvernDead;

    void EnableRagdollObjects();
    /// Also brings the dead body's first part back to where it sits in the body, so that the flyer's next death
    /// begins where that flyer is.
    void ResetWyvernObjects();

private:
    void Awake() override;

    Pose firstPartPose;
};

} // namespace Halvesk
