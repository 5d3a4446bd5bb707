/*
 * Keeps a crowd of constant strength by recounting it in each LateUpdate and sending replacements
 * for whoever is missing. Last frame's place is kept with each orc, so that the recount can tell
 * walkers from those who stand. The wanted numbers grow with the age of the component, which the
 * walkers and the flyers share, as they share the running number that picks the next kind.
 */
#include "staging/EndlessHorde.h"

#include "archery/hits/HealthStateController.h"
#include "coop/gate/GateController.h"
#include "platform/math/Random.h"
#include "staging/Stagehand.h"

namespace Halvesk {
namespace {

/// Those who do not stop to shoot or throw.
constexpr std::array Walkers{EnemyPoolType::Orc1HitNoArmor, EnemyPoolType::Orc1HitArmor, EnemyPoolType::Orc2Hit,
                             EnemyPoolType::OrcGizmo,       EnemyPoolType::OrcKanit,     EnemyPoolType::OrcDardan};
/// The kinds that fly, in turn.
constexpr std::array Flyers{EnemyPoolType::Wyvern, EnemyPoolType::BatDemon_Regular, EnemyPoolType::BatBig_Regular};
/// A replacement walks only from its second frame, so a few more than the horde's size are kept on the road.
constexpr float Surplus = 1.04f;

} // namespace

// Needs at least one orc, as `at` throws on an empty list. An orc just sent has no velocity yet,
// so its present place is the answer.
Vector3 EndlessHorde::RandomPlaceAfter(float seconds) const {
    const Orc& orc = orcs.at(Random.Range(0, static_cast<int>(orcs.size())));
    return orc.position + Flat(orc.velocity) * seconds;
}

// Needs at least one orc too, as the sum is divided by their number.
Vector3 EndlessHorde::Center() const {
    Vector3 sum{};
    for (const Orc& orc : orcs) {
        sum += orc.position;
    }
    return sum / static_cast<float>(orcs.size());
}

void EndlessHorde::LateUpdate() {
    // Comes first, since the loop below counts on from `walking`.
    CountWalkers();
    age += Time::Delta();
    // A horde of 100 wants 52 walkers after 20 seconds, and 104 from 40 seconds on.
    const int wanted = CeilToInt(static_cast<float>(size) * Surplus * Clamp01(age / GatheringSeconds));
    // Starts from those who walk, not from the length of the list: one who stands still stays
    // listed, but is made up for.
    for (int count = walking; count < wanted; ++count) {
        const SceneObject& orc = SendEnemy(Walkers[sent++ % Walkers.size()]);
        orcs.push_back({orc.Get<HealthStateController>(), orc.Position()});
    }

    KeepFlyersUp();

    GateController& gate = *GateController::Instance();
    if (gate.EnemiesThatCanEnter() < gate.MaxEnemiesThatCanEnter()) {
        gate.SetEnemiesThatCanEnter(gate.MaxEnemiesThatCanEnter());
    }
}

void EndlessHorde::KeepFlyersUp() {
    // An inactive object counts as gone, whatever its health says.
    std::erase_if(flock, [](const Ref<HealthStateController>& flyer) {
        return !flyer->IsAlive() || !flyer->Object().IsActive();
    });
    flying = static_cast<int>(flock.size());
    const int wanted = CeilToInt(static_cast<float>(flyers) * Clamp01(age / GatheringSeconds));
    for (int count = flying; count < wanted; ++count) {
        const Ref<SceneObject> flyer = SendFlyer(Flyers[sent++ % Flyers.size()]);
        // Without an air route the rest would fail too, so this frame's attempts end here.
        if (!flyer) {
            return;
        }
        flock.emplace_back(flyer->Get<HealthStateController>());
    }
}

void EndlessHorde::CountWalkers() {
    std::erase_if(orcs, [](const Orc& orc) { return !orc.health->IsAlive() || !orc.health->Object().IsActive(); });
    walking = 0;
    for (Orc& orc : orcs) {
        const Vector3 position = orc.health->Object().Position();
        // The exchange stores the new place and hands back the old one, so the next frame measures
        // from here.
        orc.velocity = (position - std::exchange(orc.position, position)) / Time::Delta();
        walking += Flat(orc.velocity) != Vector3{};
    }
}

} // namespace Halvesk
