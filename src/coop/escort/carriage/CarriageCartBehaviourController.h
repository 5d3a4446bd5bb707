#pragma once

#include "coop/escort/CartController.h"
#include "foundation/quality/ISettable.h"

namespace Halvesk {

class CarriageSoundController;
class EnemiesSlotsController;
class EnemyMovementController;
class HorseAnimatorController;
class NetworkView;
class SplineFollowerMovementProcessor;

/// The horse-drawn carriage as the cart's way of moving: it follows the road, and the horse walks when it runs.
class CarriageCartBehaviourController : public Component, public ICartBehaviour {
public:
    // Set by the template.
    Ref<EnemyMovementController> carriageMovementController;
    Ref<EnemiesSlotsController> enemiesSlotsController;
    Ref<CarriageSoundController> carriageSoundController;
    Ref<Halvesk::RouteController> routeController;
    Ref<SplineFollowerMovementProcessor> splineFollowerMovementProcessor;

    /// How far along the road the horse's head has come.
    float ReachedDistance() const override;
    void Initialize(Ref<RoutePoint> spawnRoutePoint,
                    const std::vector<Ref<RoutePoint>>& additionalSpawnRoutePoints) override;
    void GroundCart() override;
    void StartCart() override;
    void OnFinishedRoute() override;
    void SetReferences(Ref<HorseAnimatorController> newHorseAnimatorController, Ref<SceneObject> newHorseTransform);

    Ref<HorseAnimatorController> HorseAnimator() const { return horseAnimatorController; }
    float DistanceToHorseTransform() const { return distanceToHorseTransform; }

private:
    void Awake() override;

    void Stop();

    Ref<SceneObject> horseTransform;
    Ref<HorseAnimatorController> horseAnimatorController;
    float distanceToHorseTransform = 0;
};

/// The horse of one tier.
struct CarriageReferences {
    Ref<HorseAnimatorController> horseAnimatorController;
    Ref<SceneObject> horseTransform;
};

/// Hands the carriage the horse of the tier that runs, and streams that horse.
class CarriageReferencesSetter : public Component, public ISettable {
public:
    // Set by the template.
    Ref<CarriageCartBehaviourController> carriageCartBehaviourController;
    Ref<NetworkView> rootPhotonView;
    CarriageReferences carriageReferencesMobile;
    CarriageReferences carriageReferencesPC;

    void SetReferences() override;
    void SetReferences(const CarriageReferences& carriageReferences);
};

} // namespace Halvesk
