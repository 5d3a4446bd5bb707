/*
 * Finds the longest frame that the first view, shot, enemies and spells each cause, in one game
 * whose stages run in that order. Whatever an earlier stage has already loaded is no longer new to
 * a later one, so changing the order would change the counters. Each stage ends by taking the
 * longest frame, which also restarts the meter for the next.
 */
#include "Benchmarks.h"
#include "archery/arrow/ArrowEnemyHitController.h"
#include "archery/arrow/ArrowFlyController.h"
#include "archery/spells/IAbility.h"
#include "content/templates/enemies/EnemyTemplates.h"
#include "content/templates/spells/SpellTemplates.h"
#include "measuring/FrameMeter.h"
#include "platform/network/Network.h"
#include "staging/Stagehand.h"
#include "support/InProcessGame.h"

namespace Halvesk {
namespace {

/// Does something in the course of the next frame.
class Prompter : public Component {
public:
    std::function<void()> next;

private:
    void Update() override {
        // The action is cleared before it is called, so it runs once, and its cost falls inside a
        // measured frame.
        if (next) {
            std::exchange(next, nullptr)();
        }
    }
};

/// The longest frame since the last call, in processor time: a single frame's real time is too easily disturbed.
double TakeLongestFrame(FrameMeter& meter) {
    const double longest = meter.readings.processorMilliseconds.Greatest();
    meter.Restart();
    return longest;
}

} // namespace

Counters MeasureFirstUse() {
    constexpr float FlightSeconds = 1;

    InProcessGame game;
    game.StartMatch("ElvenTown");
    FrameMeter meter;
    auto& prompter = Scenes::Active().Add("Stage").Add<Prompter>();
    meter.RunFor(1);
    Counters longest{{"view_ms", TakeLongestFrame(meter)}};

    // Fire is held for two seconds and let go for two, so drawing, loosing and the flight after it
    // share one reading.
    for (const bool isDrawing : {true, false}) {
        game.Body().fire = isDrawing;
        meter.RunFor(2);
    }
    longest["shot_ms"] = TakeLongestFrame(meter);

    Ref<SceneObject> enemy;
    for (const EnemyData& kind : EnemyCatalogue().enemies) {
        // The captured references stay valid because the action runs within the frames below,
        // before the loop moves on.
        prompter.next = [&] { enemy = SendEnemy(kind.enemyPoolType); };
        meter.RunFor(0.5f);
    }
    longest["enemy_ms"] = TakeLongestFrame(meter);

    for (const SpellDescription& spell : SpellCatalogue()) {
        prompter.next = [&] {
            enemy = SendEnemy(EnemyPoolType::Orc1HitNoArmor);
            const ArrowFlyController& arrow = LobArrow(enemy->Position() + enemy->Forward() * 4, FlightSeconds);
            arrow.Get<ArrowEnemyHitController>()->SetAbility(
                Network::Instantiate(spell.data.prefab.Name())->Get<IAbility>());
            game.Body().PointAt(enemy->Position());
        };
        // The extra second leaves time for the spell's effect after the arrow's one second of
        // flight.
        meter.RunFor(FlightSeconds + 1);
    }
    longest["spell_ms"] = TakeLongestFrame(meter);

    game.Step(0); // Notices aborted callbacks.
    return longest;
}

} // namespace Halvesk
