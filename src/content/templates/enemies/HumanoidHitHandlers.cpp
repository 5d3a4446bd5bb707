/*
 * Decides how a humanoid answers each kind of hit and each kind of death. Every handler becomes a
 * component of the root, is marked with its KillType and is listed with EnemyGetHitController or
 * EnemyGetKilledController. Both of those must be on the root beforehand, because they are fetched
 * and used at once. Champions and ordinary humanoids share the arrow handlers and part ways over
 * rocks and freezing.
 */
#include "archery/hits/HealthStateController.h"
#include "content/templates/enemies/HumanoidTemplate.h"
#include "enemies/freezing/SlowingController.h"
#include "enemies/ground/GroundEnemyAnimatorController.h"
#include "enemies/ground/OrcSoundController.h"
#include "enemies/hits/CatapultRockHandlers.h"
#include "enemies/hits/FreezingHandlers.h"
#include "enemies/hits/OrcArrowHitController.h"
#include "enemies/hits/OrcKillHandlers.h"
#include "enemies/lifecycle/EnemyEnableController.h"
#include "enemies/movement/EnemyMovementController.h"

namespace Halvesk {
namespace {

// A handler derived from FreezableHitHandler gets its two freezing controllers here, by its type
// alone. Anything more particular is set by the caller on the returned reference.
template <class Handler>
Handler& AddHitHandler(const HumanoidAssembly& humanoid, KillType kinds) {
    auto& handler = humanoid.root.Add<Handler>();
    handler.killTypes = kinds;
    handler.healthStateController = humanoid.Part();
    handler.enemyGetKilledController = humanoid.Part();
    if constexpr (std::is_base_of_v<FreezableHitHandler, Handler>) {
        handler.freezeController = humanoid.Part();
        handler.frozenEnemyBreakController = humanoid.Part();
    }
    humanoid.root.Get<EnemyGetHitController>()->enemyGetHitControllersObjects.emplace_back(handler);
    return handler;
}

// The base class picks the wiring: an OrcFallHandler gets movement, animator and enabling, and any
// other handler gets the freeze controller. A new handler of the second sort must have a
// freezeController field, or this does not compile.
template <class Handler>
Handler& AddKillHandler(const HumanoidAssembly& humanoid, KillType kinds) {
    auto& handler = humanoid.root.Add<Handler>();
    handler.killTypes = kinds;
    if constexpr (std::is_base_of_v<OrcFallHandler, Handler>) {
        handler.enemyMovementController = humanoid.Part();
        handler.orcAnimatorController = humanoid.Part();
        handler.enemyEnableController = humanoid.Part();
    } else {
        handler.freezeController = humanoid.Part();
    }
    humanoid.root.Get<EnemyGetKilledController>()->enemyGetKilledControllersObjects.emplace_back(handler);
    return handler;
}

} // namespace

// The arrow handler is made first because the simple and the freezing arrow handlers both keep a
// reference to it.
void AddHumanoidHitHandlers(const HumanoidAssembly& humanoid) {
    auto& arrow = AddHitHandler<OrcArrowHitController>(humanoid, KillType::Arrow);
    arrow.orcAnimatorController = humanoid.Part();
    arrow.orcSoundController = humanoid.Part();
    AddHitHandler<OrcSimpleHitController>(humanoid, KillType::Simple).orcArrowHitController = arrow;

    auto& freezingArrow = AddHitHandler<OrcFreezingArrowHitController>(humanoid, KillType::FreezingArrow);
    freezingArrow.arrowHitController = arrow;
    freezingArrow.slowingController = humanoid.Part();

    AddKillHandler<OrcArrowKilledController>(humanoid, KillType::Arrow);
    AddKillHandler<OrcCatapultRockKilledController>(humanoid, KillType::CatapultRock);

    // A champion is slowed by ice but gets none of the handlers that freeze or kill by freezing,
    // and it alone can be killed by Sinking. The early return keeps the ordinary handlers below
    // from being added as well, which would leave two for the same KillType.
    if (humanoid.kind.isChampion) {
        AddHitHandler<SimpleCatapultRockHitController>(humanoid, KillType::CatapultRock);
        AddHitHandler<OrcIceBoltHitController>(humanoid, KillType::Freeze).slowingController = humanoid.Part();
        AddKillHandler<OrcOnBoatGetKilledController>(humanoid, KillType::Sinking);
        return;
    }
    AddHitHandler<OrcCatapultRockHitController>(humanoid, KillType::CatapultRock);
    AddHitHandler<EnemyFreezeOnHitController>(humanoid, KillType::Freeze);
    AddKillHandler<EnemyFreezeKilledController>(humanoid, KillType::Freeze);
    auto& frozenByArrow = AddKillHandler<OrcFreezingArrowKilledController>(humanoid, KillType::FreezingArrow);
    // AddKillHandler does not set these two fields, so they are filled in by hand.
    frozenByArrow.healthStateController = humanoid.Part();
    frozenByArrow.frozenEnemyBreakController = humanoid.Part();
}

} // namespace Halvesk
