#pragma once

#include "foundation/pools/IResetable.h"
#include "foundation/quality/ISettable.h"
#include "platform/math/Color.h"
#include "platform/physics/Physics.h"
#include "platform/rendering/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace Halvesk {

class ICartBehaviour;
class MeshRenderer;
class PayloadGate;
class Spline;
class SplineCreator;

/// While the cart runs, sends bursts of arrows along the road ahead of it, each farther one more opaque.
class CartDirectionIndicatorsSpawner : public Component {
public:
    // Set by the scene.
    float spawningFrequencyHz = 0.5f; ///< Bursts per second.
    Ref<SplineCreator> splineCreator;
    float alphaGrowth = 0.25f;
    float maxAlpha = 1;
    float distanceBetweenIndicators = 6;
    Template indicatorPrefab;

    void StartSpawning();
    void StopSpawning();
    /// One burst, from the cart onwards.
    void SpawnVizualizer();
    void SpawnIndicator();

private:
    void Awake() override;
    void Destroyed() override;

    Lifespan cartEvents;
    RoutineHandle spawning;
    Ref<ICartBehaviour> cartBehaviour;
    float currentDistance = 0;
    float currentAlpha = 0;
    Ref<SceneObject> cartDirectionIndicator;
};

/// One arrow on the road: it fades in, glides over the ground to the current stage's gate and fades out there.
class CartDirectionIndicator : public Component, public IResetable, public ISettable {
public:
    static constexpr float rayMaxDistance = 10;
    static inline const char* const colorPropertyName = "_Color";

    Vector3 raycastOriginOffset = Axis::Up * 5;
    Vector3 raycastDirection = Axis::Down;

    // Set by the template.
    Ref<MeshRenderer> renderer;
    float speed = 6; ///< Units per second along the road.
    float heightAboveTerrain = 0.3f;
    float vanishingSpeed = 1.5f; ///< Opacity per second.
    float appearingSpeed = 1.5f;

    void Initialize(float newTargetAlpha, const Spline* newSpline, float distance);
    void UpdateTransform();
    void UpdateVanishing();
    void UpdateAppearing();
    void SetReferences() override;
    void ResetElement() override;

    float CurrentAlpha() const { return currentAlpha; }
    float TargetAlpha() const { return targetAlpha; }
    float CurrentDistance() const { return currentDistance; }
    bool IsVanishing() const { return isVanishing; }
    bool IsAppearing() const { return isAppearing; }

private:
    void Awake() override;
    void Update() override;
    void TriggerEntered(Collider& other) override;

    void ApplyAlpha(float alpha);
    void ReturnToPool();

    int materialColorID = 0;
    Color defaultColor{};
    Color currentColor{};
    PropertyBlock materialPropertyBlock;
    const Spline* spline = nullptr;
    float currentDistance = 0;
    Vector3 position{};
    Vector3 forward{};
    std::optional<RayHit> raycastHit;
    LayerMask terrainLayerMask{};
    Quaternion rotation{};
    Ref<PayloadGate> gate;
    bool isVanishing = false;
    float currentAlpha = 0;
    float targetAlpha = 0;
    bool isAppearing = false;
};

} // namespace Halvesk
