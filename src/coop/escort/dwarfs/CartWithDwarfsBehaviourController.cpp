/*
 * Lets a troop of dwarfs act as the cart: their front member's route distance is the cart's
 * progress, and the cart's start, stop and finish become formation states. Initialize matches each
 * dwarf to a spawn point by column tag, works out its place in the column, then sets it up and
 * activates it. The column speed changer is initialized after that loop, when the matched dwarfs
 * have their routes and places.
 */
#include "coop/escort/dwarfs/CartWithDwarfsBehaviourController.h"

#include "coop/escort/dwarfs/DwarfController.h"
#include "coop/escort/dwarfs/DwarfsColumnSpeedChanger.h"
#include "coop/escort/dwarfs/DwarfsFormationController.h"
#include "coop/match/WaveMatchController.h"
#include "enemies/curves/Spline.h"
#include "enemies/routes/RouteController.h"
#include "enemies/routes/RoutePoint.h"

namespace Halvesk {

float CartWithDwarfsBehaviourController::ReachedDistance() const {
    return frontDwarfRouteController->CurrentDistanceOnSpline;
}

void CartWithDwarfsBehaviourController::Initialize(Ref<RoutePoint> /*spawnRoutePoint*/,
                                                   const std::vector<Ref<RoutePoint>>& additionalSpawnRoutePoints) {
    const float spacing = dwarfsFormationController->DistanceInColumn();
    const int columnLength = dwarfsFormationController->DwarfsInColumnCount();
    for (const Ref<SceneObject>& dwarfObject : dwarfsGameObjects) {
        const Ref<DwarfController> dwarf = dwarfObject->Get<DwarfController>();
        const Ref<RoutePoint> start = GetMachedRoutepoint(*dwarf, additionalSpawnRoutePoints);
        // A dwarf whose column has no tagged point is passed over: it is neither initialized nor
        // activated here.
        if (!start) {
            continue;
        }
        const int order = dwarf->formationColumnTag->OrderInCollumn();
        // Order 1 stands at the front, furthest along the road. With a spacing of 2 and a column
        // of 4, order 1 gets 6 - 0 = 6 and order 4 gets 6 - 6 = 0.
        const float distance = spacing * static_cast<float>(columnLength - 1) - spacing * static_cast<float>(order - 1);
        EnableDwarf(*dwarf, *start, distance);
    }
    dwarfsColumnSpeedChanger->InitDwarfes();
}

Ref<RoutePoint>
CartWithDwarfsBehaviourController::GetMachedRoutepoint(const DwarfController& dwarf,
                                                       const std::vector<Ref<RoutePoint>>& routePoints) {
    // Empty entries and points without a tag are skipped. Dwarfs of one column share the same
    // point and are told apart by their distance.
    for (const Ref<RoutePoint>& point : routePoints) {
        const Ref<FormationColumnTag> tag = point ? point->Get<FormationColumnTag>() : nullptr;
        if (tag && tag->columnTag == dwarf._ColumnTag()) {
            return point;
        }
    }
    return nullptr;
}

void CartWithDwarfsBehaviourController::EnableDwarf(DwarfController& dwarfController, RoutePoint& dwarfSpawnPoint,
                                                    float distanceInColumn) {
    // Must come before the spline is read below, because on the master this call sets the dwarf's
    // route.
    dwarfController.Initialize(dwarfSpawnPoint);
    const Ref<WaveMatchController> match = WaveMatchController::Instance();
    // The distance in the column is applied only in the menu state; otherwise it goes unused and
    // the dwarf keeps what Initialize gave it.
    if (match && match->State() == GameStateWave::Menu) {
        RouteController& route = *dwarfController.RouteController();
        route.CurrentDistanceOnSpline = distanceInColumn;
        // Where the walker will put the dwarf at its first step, so that the troop stands in its columns already.
        if (const Spline* spline = route.Spline()) {
            SceneObject& dwarf = dwarfController.Object();
            dwarf.SetPosition(spline->GetPointAtDistance(distanceInColumn));
            dwarf.SetRotation(LookRotation(Flat(spline->GetForwardAtDistance(distanceInColumn))));
        }
    }
    // Activation comes last, so the dwarf does not appear before its route and pose are set.
    dwarfController.Object().SetActive(true);
}

void CartWithDwarfsBehaviourController::StartCart() {
    dwarfsFormationController->SetTargetFormationState(DwarfFormationState::Running);
}

void CartWithDwarfsBehaviourController::GroundCart() {
    dwarfsFormationController->SetTargetFormationState(DwarfFormationState::Defensive);
}

void CartWithDwarfsBehaviourController::OnFinishedRoute() {
    dwarfsFormationController->SetTargetFormationState(DwarfFormationState::Defensive);
}

} // namespace Halvesk
