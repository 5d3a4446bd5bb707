/*
 * Measures what a frame costs in a castle siege at full strength, with a steady horde, a steady
 * volley of arrows, and every siege engine working as fast as it reloads. The scene is staged in
 * this process and left to settle, and then a fixed number of frames is metered, with the engines
 * triggered before each one. At the end the load itself is checked, since a siege that had fallen
 * idle would give flattering readings.
 */
#include "Benchmarks.h"
#include "coop/siege/BalistaController.h"
#include "coop/siege/BalistaParts.h"
#include "coop/siege/CannonController.h"
#include "coop/siege/CatapultController.h"
#include "measuring/FrameMeter.h"
#include "platform/network/Network.h"
#include "staging/EndlessHorde.h"
#include "staging/EndlessVolley.h"
#include "staging/Siege.h"
#include "support/InProcessGame.h"

namespace Halvesk {

Counters MeasureSiegeEngines() {
    constexpr int Orcs = 100;
    constexpr int Arrows = 50;
    constexpr float SettlingSeconds = 20;
    constexpr int MeasuredFrames = 30 * 90;
    /// A bolt as soon as the ballista has reloaded.
    constexpr float BoltEvery = 2.3f;

    InProcessGame game;
    game.StartMatch("HumanCastle");
    FrameMeter meter;
    SceneObject& stage = Scenes::Active().Add("Stage");
    auto& horde = stage.Add<EndlessHorde>(Orcs);
    // The horde gathers first, because the volley is given that horde when it is added.
    meter.RunFor(EndlessHorde::GatheringSeconds);
    const auto& volley = stage.Add<EndlessVolley>(Arrows, horde);
    const std::vector<Ref<CatapultController>> catapults = Scenes::FindAll<CatapultController>();
    const Ref<BalistaController> ballista = Scenes::Find<BalistaController>();
    const Ref<CannonController> cannon = Scenes::Find<CannonController>();
    if (catapults.empty() || !ballista || !cannon) {
        throw std::runtime_error("the castle has lost its siege engines");
    }
    // The archer watches the forecourt, where the rocks and the grape shot come down.
    game.Body().PointAt({8, 10, 42});
    meter.RunFor(SettlingSeconds);

    const std::string light =
        fmt::format("call {} RpcSetFire All [{}]", cannon->ViewId(), Network::LocalPlayer()->ActorNumber());
    int throws = 0;
    int bolts = 0;
    int blasts = 0;
    // Starts at the full interval, so the first bolt flies before the first measured frame.
    float sinceBolt = BoltEvery;
    // RunFor records its frames too, so the readings from gathering and settling are dropped here.
    meter.Restart();
    Samples walking;
    Samples inFlight;
    for (int frame = 0; frame < MeasuredFrames; ++frame) {
        // Every engine works as often as it can: each loaded catapult throws, the ballista looses its next bolt and
        // the cannon is lit again as soon as it is ready.
        for (const Ref<CatapultController>& catapult : catapults) {
            if (catapult->IsLoadedWithCatapultRock()) {
                catapult->RequestShot();
                ++throws;
            }
        }
        // The interval is counted in whole frames: a bolt goes in the first frame at which the sum
        // reaches it, and the count then starts from zero.
        if ((sinceBolt += Driver::FrameTime) >= BoltEvery) {
            ballista->shootController->Shoot();
            sinceBolt = 0;
            ++bolts;
        }
        if (!cannon->IsShot()) {
            game.Do(light);
            ++blasts;
        }
        // The meter takes its readings inside this call, so neither the triggering above nor the
        // counting below is timed.
        meter.RunFrame();
        walking.Add(horde.Walking());
        inFlight.Add(volley.InFlight());
    }
    game.Step(0); // Notices aborted callbacks.
    // The least value is tested, not the mean: a single frame with 99 orcs fails the run. The
    // throws depend on the castle, so two catapults must make at least 4 between them.
    if (walking.Least() < Orcs || inFlight.Least() < Arrows || throws < 2 * std::ssize(catapults) || bolts < 10 ||
        blasts < 5) {
        throw std::runtime_error(fmt::format("down to {} orcs and {} arrows, with {} throws, {} bolts and {} blasts",
                                             walking.Least(), inFlight.Least(), throws, bolts, blasts));
    }

    return FrameCounters(meter.readings, {{"orcs", walking.Least()},
                                          {"arrows", inFlight.Least()},
                                          {"throws", throws},
                                          {"bolts", bolts},
                                          {"blasts", blasts}});
}

} // namespace Halvesk
