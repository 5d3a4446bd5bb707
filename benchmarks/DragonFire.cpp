/*
 * Times the castle's frames with a horde and a volley in play while a dragon breathes fire in the
 * player's view. The dragon comes from an ordinary spawner but is pinned in the air, so that the
 * view stays the same throughout. It is staged after the siege, the player is turned towards it,
 * and a settling time passes before the meter is restarted.
 */
#include "Benchmarks.h"
#include "enemies/dragons/DragonControllers.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/routes/RoutePoint.h"
#include "enemies/spawning/RandomRouteSpawner.h"
#include "measuring/FrameMeter.h"
#include "platform/rendering/ParticleSystem.h"
#include "staging/EndlessHorde.h"
#include "staging/EndlessVolley.h"
#include "staging/Siege.h"
#include "support/Field.h"
#include "support/InProcessGame.h"

namespace Halvesk {
namespace {

/// A dragon held in the air over the castle's forecourt, in sight of the first platform and clear of its zones,
/// breathing fire without end.
SceneObject& HoldBreathingDragon() {
    const std::vector<Ref<DragonSpawnPoint>> entrances = Scenes::FindAll<DragonSpawnPoint>();
    if (entrances.empty()) {
        throw std::runtime_error("the map has no dragon routes");
    }
    SceneObject& dragon =
        *FirstSpawner().InstantiateEnemy(*entrances.front()->Get<RoutePoint>(), EnemyPoolType::Dragon);
    auto& movement = *dragon.Get<EnemyMovementController>();
    // Moving and turning are both switched off before the dragon is placed, or its movement could
    // carry it away from the pose set below.
    movement.SetCanMove(false);
    movement.CanRotate = false;
    const Vector3 place{-30, 34, 70};
    dragon.SetPosition(place);
    // The direction is target minus place, here (16, -14.5, -46), so the dragon looks down from
    // its height.
    dragon.SetRotation(LookRotation(Vector3{-14, 19.5f, 24} - place));
    dragon.Get<DragonAttackControler>()->PlayAttackAudioAndVisuals();
    return dragon;
}

} // namespace

Counters MeasureDragonFire() {
    constexpr int Orcs = 100;
    constexpr int Arrows = 50;
    constexpr float SettlingSeconds = 20;
    constexpr int MeasuredFrames = 30 * 90;

    InProcessGame game;
    game.StartMatch("HumanCastle");
    FrameMeter meter;
    const auto [horde, volley] = StageSiege(meter, Orcs, Arrows);
    SceneObject& dragon = HoldBreathingDragon();
    game.Body().PointAt(dragon.Position());
    meter.RunFor(SettlingSeconds);

    const Ref<ParticleSystem> fire = dragon.Get<DragonAttackControler>()->fireParticles.at(0);
    meter.Restart();
    Samples walking;
    Samples inFlight;
    Samples burning;
    for (int frame = 0; frame < MeasuredFrames; ++frame) {
        meter.RunFrame();
        walking.Add(horde.Walking());
        inFlight.Add(volley.InFlight());
        // Each frame adds a 1 or a 0, so a least value of 1 means that the fire burnt in every
        // frame, and the mean is the share of frames that the error message gives.
        burning.Add(fire->IsEmitting() && dragon.IsActive() ? 1 : 0);
    }
    game.Step(0); // Notices aborted callbacks.
    if (walking.Least() < Orcs || inFlight.Least() < Arrows || burning.Least() < 1) {
        throw std::runtime_error(fmt::format("down to {} orcs and {} arrows, and the fire burnt in {} of the frames",
                                             walking.Least(), inFlight.Least(), burning.Mean()));
    }

    return FrameCounters(meter.readings, {{"orcs", walking.Least()}, {"arrows", inFlight.Least()}});
}

} // namespace Halvesk
