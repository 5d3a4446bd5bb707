#pragma once

#include "coop/escort/CartController.h"

#include <vector>

namespace Halvesk {

class DwarfController;
class DwarfsColumnSpeedChanger;
class DwarfsFormationController;

/// The troop of dwarfs as the cart's way of moving: it marches in its columns while the cart runs, and forms the shield
/// line while it stands.
class CartWithDwarfsBehaviourController : public Component, public ICartBehaviour {
public:
    // Set by the template.
    std::vector<Ref<SceneObject>> dwarfsGameObjects;
    Ref<DwarfsColumnSpeedChanger> dwarfsColumnSpeedChanger;
    Ref<DwarfsFormationController> dwarfsFormationController;
    Ref<RouteController> frontDwarfRouteController;

    /// The front dwarf's distance along the road.
    float ReachedDistance() const override;
    /// Every dwarf starts at the first of the points that is tagged with its column.
    void Initialize(Ref<RoutePoint> spawnRoutePoint,
                    const std::vector<Ref<RoutePoint>>& additionalSpawnRoutePoints) override;
    void GroundCart() override;
    void StartCart() override;
    void OnFinishedRoute() override;

    static Ref<RoutePoint> GetMachedRoutepoint(const DwarfController& dwarf,
                                               const std::vector<Ref<RoutePoint>>& routePoints);
    void EnableDwarf(DwarfController& dwarfController, RoutePoint& dwarfSpawnPoint, float distanceInColumn);
};

} // namespace Halvesk
