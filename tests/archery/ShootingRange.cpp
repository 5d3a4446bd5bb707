/*
 * Gives archery tests a match, a bow, orcs to shoot at and a record of what happened. The
 * constructor subscribes to the game's events for hits and fired arrows, and from then on the
 * lists grow by themselves. Tests enter the range, put up an orc, shoot, and call AwaitImpact
 * before they read the damage.
 */
#include "archery/ShootingRange.h"
#include "app/GameSenses.h"
#include "archery/arrow/ArrowFlyController.h"
#include "archery/bow/BowController.h"
#include "archery/hits/EnemyGetHitController.h"
#include "archery/hits/HealthStateController.h"
#include "archery/slots/SpellSelectController.h"
#include "archery/slots/SpellsGUI.h"
#include "archery/spells/Spells.h"
#include "enemies/identity/EnemyInfo.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/spawning/SpawnController.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scenes.h"
#include "player/PlayerController.h"
#include "player/PlayersManager.h"

namespace Halvesk {

ShootingRange::ShootingRange() {
    EnemyGetHitController::OnEnemyGotHitStatic.Add(
        &listener, [this](float, Ref<EnemyInfo> enemy, const HitInfoAbstract& record, float) {
            hits.push_back({enemy->Object(), {}});
            // Copies only the part that HitInfoAbstract declares, whatever the real type of the
            // record. This also keeps the data after the event, when the original may be gone.
            static_cast<HitInfoAbstract&>(hits.back().record) = record;
        });
    BowController::OnArrowFire.Add(&listener, [this](Ref<SceneObject> arrow) {
        arrows.push_back(arrow);
        // The speed is read at the moment of firing, before the flight can change it, and belongs
        // to the latest arrow.
        launchVelocity = arrow->Get<RigidBody>()->velocity;
    });
}

void ShootingRange::EnterRange() {
    GoToMainMenu();
    EnterMatch();
    TakeBow();
}

void ShootingRange::StartQuietWave() {
    Click("Start");
    Until("##### Wave 1 ");
    // Spawning is paused first and the orcs already there are removed after it, so that no new one
    // slips in between.
    SpawnController::Instance()->PauseSpawningEnemies();
    for (const Ref<EnemyInfo>& enemy : Scenes::FindAll<EnemyInfo>()) {
        Network::Destroy(enemy->Object());
    }
}

void ShootingRange::TakeBow() {
    Archer().ActivateBow();
    Step(0.5f);
}

SceneObject& ShootingRange::PutUpOrc(const Vector3& position, float health) {
    // Flat takes the height out of the direction, so the orc turns to the archer without tilting.
    const Quaternion facing = LookRotation(Flat(Archer().HeadTransform()->Position() - position));
    SceneObject& orc = *Network::InstantiateRoomObject("Orc2Hit", position, facing);
    orc.Get<HealthStateController>()->SetHealth(health);
    orc.Get<EnemyMovementController>()->SetCanMove(false);
    return orc;
}

PlayerController& ShootingRange::Archer() {
    return *PlayersManager::Instance()->LocalPlayer().As<PlayerController>();
}

BowController& ShootingRange::Bow() {
    // Needs a bow in the hand, so TakeBow has to come before this.
    return *GameSenses().HeldBow();
}

void ShootingRange::Slot(AbilityType spell) {
    Bow().spellSelectController->spellsGUI->AttachSpellToSlot(SlotPostion::Top,
                                                              *Spells::Instance()->GetSpellByType(spell));
}

ArrowFlyController& ShootingRange::AwaitImpact() {
    // Throws when no arrow has been fired yet. If the arrow is still flying after 5 seconds, the
    // test is marked as failed but gets the flight all the same.
    ArrowFlyController& flight = *arrows.at(arrows.size() - 1)->Get<ArrowFlyController>();
    EXPECT_TRUE(StepUntil([&] { return !flight.IsFlying; }, 5));
    return flight;
}

std::vector<float> ShootingRange::Damages(const SceneObject& enemy, AbilityType spell) const {
    std::vector<float> damages;
    for (const Hit& hit : hits) {
        // The damages keep the order in which the hits arrived, so tests can compare them as a
        // sequence.
        if (hit.enemy == &enemy && hit.record.AbilityType == spell) {
            damages.push_back(hit.record.Damage);
        }
    }
    return damages;
}

} // namespace Halvesk
