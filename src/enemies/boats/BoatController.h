#pragma once

#include "enemies/boats/BoatType.h"
#include "enemies/routes/IRouteFinder.h"
#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"

#include <vector>

namespace Halvesk {

class Animator;
class BodyDissapearController;
class BoatAnimatorController;
class BoatBridgeAnimatorController;
class BoatEnemySpawner;
class BoatSoundManager;
class EnemyMovementController;
class Harbor;
class HealthStateController;
class OrcCaptainOnBoatController;
class OrcsLeftCounter;
class ParticleSystem;
class RouteController;

/// A landing boat: it sails to a harbour of its kind, docks, lands its crew, closes up and sails on, or burns and
/// sinks. The master decides; the others follow its stream and "RPCRetreat".
class BoatController : public NetworkedComponent, public IResetable {
public:
    // Set by the template.
    Halvesk::BoatType boatType = Halvesk::BoatType::BoatWooden;
    float timeOnFireBeforeSink = 3;
    float timeToStartExtinguishingFire = 6;
    float timeToSpeedUp = 4;
    Ref<BodyDissapearController> bodyDissapearController;
    Ref<HealthStateController> healthStateController;
    Ref<BoatAnimatorController> animatorController;
    Ref<RouteController> routeController;
    Ref<EnemyMovementController> movementController;
    Ref<ParticleSystem> particle;
    /// One for each landing point of a harbour, in the same order.
    std::vector<Ref<SceneObject>> boatRoutePointsTransform;
    Ref<OrcsLeftCounter> orcsLeftCounter;
    Ref<BoatEnemySpawner> boatEnemySpawner;
    Ref<BoatBridgeAnimatorController> boatBridgeAnimatorController;
    Ref<OrcCaptainOnBoatController> orcCaptainOnBoatController;
    Ref<BoatSoundManager> boatSoundManager;
    Ref<SceneObject> disappearCollidersGameObject;
    int numberOfOrcsInBoat = 0;

    Halvesk::BoatType BoatType() const { return boatType; }
    /// None while the harbour index is -1.
    Ref<Halvesk::Harbor> Harbor() const { return harbor; }
    bool IsOnFire() const { return isOnFire; }
    void SetIsOnFire(bool value);
    bool IsDocked() const { return isDocked; }
    void SetIsDocked(bool value);
    int HarborRoutePointIndex() const { return harborRoutePointIndex; }
    /// A number that names no harbour point is ignored; -1 clears the harbour.
    void SetHarborRoutePointIndex(int value);
    /// Whether the harbour's landing points ride on this boat.
    bool IsConnectedToRoute() const { return connectedToRoute; }
    /// The parents that the landing points had before they came aboard.
    const std::vector<Ref<SceneObject>>& BoatDefaultRoutePointsParent() const { return boatDefaultRoutePointsParent; }

    /// For the master: leaves the quay if the crew is ashore and the harbour's waters are clear.
    void TryRetreat();
    void OpenBridge() { SetOpenBridge(true); }
    void SetOpenBridge(bool state);
    void FindHarbor();
    void ConnectSpawnerToHarbor();
    void DisposeBoatRoutePoints();
    /// True frees the harbour's collision points, false holds them.
    void OccupyBoatsCollisionPoints(bool free);
    void UpdateAudio();
    void UpdateSnapToHarbor();
    void UpdateAnimation();
    void EnableDisappearColliders(Ref<HealthStateController>);
    void ResetElement() override;

    static void DeclareCalls(RemoteCalls<BoatController>& calls);

private:
    void Enabled() override;
    void Exchange(Stream& stream) override;

    Routine FindHarborWhenOnRoute();
    Routine Sink();
    void OnReachedNextRoutePoint();
    void ReturnCarriedRoutePoints();
    void RPCRetreat();

    Ref<Halvesk::Harbor> harbor;
    std::vector<Ref<SceneObject>> boatDefaultRoutePointsParent;
    /// The landing points that this boat took aboard, each under the anchor it rides on.
    std::vector<Ref<RoutePoint>> carriedRoutePoints;
    bool isOnFire = false;
    bool isDocked = false;
    bool connectedToRoute = false;
    int harborRoutePointIndex = -1;
};

/// Lets a boat take every way but those through harbours of other kinds.
class BoatRouteFinder : public Component, public IRouteFinder {
public:
    Ref<BoatController> boatController;

    std::span<const Ref<RoutePoint>> GetNextRoutePoints(const RoutePoint& currentRoutePoint) override;

private:
    std::vector<Ref<RoutePoint>> found;
};

/// Sends a docked boat on after a minute, whether or not its crew has gone ashore.
class BoatReturnTimer : public Component, public IResetable {
public:
    Ref<BoatController> boatController;
    float maxTimer = 60;

    float Timer() const { return timer; }
    void ResetElement() override { timer = 0; }

private:
    void Update() override;

    float timer = 0;
};

/// The boat's bridge onto the quay. Its opening animation ends in `OnBridgeOpened`.
class BoatBridgeAnimatorController : public NetworkedComponent, public IResetable {
public:
    Event<> OnBridgeOpen;

    // Set by the template.
    std::string openingBridgeTriggerName;
    std::string closingBridgeTriggerName;
    Ref<Animator> boatBridgeAnimator;

    bool ShouldBridgeBeOpened() const { return shouldBridgeOpened; }
    void SetShouldBridgeBeOpened(bool value);
    void UpdateBridgeState();
    void OpenBoatBridge();
    void CloseBoatBridge();
    void OnBridgeOpened() { OnBridgeOpen(); }
    void StopAllAnimations();
    void ResetElement() override;

private:
    void Enabled() override { UpdateBridgeState(); }
    void Exchange(Stream& stream) override;

    bool shouldBridgeOpened = false;
};

} // namespace Halvesk
