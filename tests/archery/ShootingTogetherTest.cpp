#include "archery/ShootingRange.h"
#include "archery/arrow/ArrowEnemyHitController.h"
#include "archery/arrow/ArrowFlyController.h"
#include "archery/arrow/ArrowPlayerHitController.h"
#include "archery/hits/EnemyGetHitController.h"
#include "archery/hits/HealthStateController.h"
#include "archery/hits/KillInfo.h"
#include "archery/slots/PlayerSpells.h"
#include "archery/spells/dark/DarkTrap.h"
#include "archery/spells/dark/HomingController.h"
#include "enemies/freezing/FreezeController.h"
#include "enemies/freezing/SlowingController.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Files.h"
#include "player/PlayerController.h"
#include "player/PlayersManager.h"
#include "player/death/PlayerDeathController.h"
#include "player/teleport/TeleportCollider.h"
#include "player/teleport/TeleportController.h"
#include "player/teleport/TeleportsManager.h"
#include "support/Friends.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

namespace Halvesk {
namespace {

/// This process is the master and watches. A friend in another process does the shooting.
class ShootingTogetherTest : public ShootingRange {
protected:
    /// The spells are those of the friend's left, right, top and bottom slot.
    void Meet(const std::vector<AbilityType>& spells) {
        Folders::Choose(party.DataDir("Marian"));
        Preferences::Open(Folders::Current().settings / "preferences.txt");
        for (std::size_t slot = 0; slot < spells.size(); ++slot) {
            PlayerSpells::SetSpellSlot(static_cast<SlotPostion>(slot), spells[slot]);
        }
        Preferences::Close();
        PlayerSpells::ClearCachedSpellsAndSpellsSlots();

        Launch({"--server", party.server.Address(), "--name", "Robin"});
        party.Include(*this);
        party.Host(*this);
        marian = &party.Add("Marian");
        party.Join(*marian);
        Click("Start");
        TeleportController::Instance()->HandleTeleportRequest(Archer(), TeleportsManager::Instance()->GetTeleportColliderById(1));
        party.Step(1);
    }

    SceneObject& PutUpSharedOrc(const Vector3& position, float health = 1000) {
        SceneObject& orc = PutUpOrc(position, health);
        party.Step(1.5f);
        return orc;
    }

    void LetHerShoot(const Vector3& target, const std::string& slot = "", float thenWait = 1) {
        marian->Shoot(target, slot);
        party.Step(thenWait);
    }

    static float HealthOf(const SceneObject& orc) { return orc.Get<HealthStateController>()->CurrentHealthPoints(); }

    void ExpectTheSameArrowsHereAndThere(std::size_t count) {
        const std::vector<FoundObject> hers = marian->Find("ArrowEnemyHitController");
        ASSERT_EQ(hers.size(), count);
        for (const FoundObject& arrow : hers) {
            EXPECT_THAT(Network::FindView(arrow.viewId)->Object().Position(), IsNear(arrow.position, 0.05f));
        }
    }

    Friends party;
    Client* marian = nullptr;
};

TEST_F(ShootingTogetherTest, HerArrowsLandInTheSamePlacesHereAndWoundOnce) {
    Meet({AbilityType::FireArrowRain});
    LetHerShoot(Spot);
    LetHerShoot({-20, 0, 36}, "Left");
    ExpectTheSameArrowsHereAndThere(6);

    const SceneObject& orc = PutUpSharedOrc(Spot);
    LetHerShoot(Spot + Belly);
    EXPECT_EQ(HealthOf(orc), 975);
    EXPECT_TRUE(arrows.back()->IsWithin(orc));

    // Here, her head is nobody's own body, yet it must let her arrow pass as it does over there.
    ArrowFlyController& flight = *arrows.front()->Get<ArrowFlyController>();
    flight.Object().SetPose({PlayersManager::Instance()->otherPlayers.at(0)->HeadTransform()->Position() + Axis::Right * 3, Euler(0, 180, 0)});
    flight.LastCollision.reset();
    flight.ShootArrow(Axis::Left * 60);
    ASSERT_TRUE(StepUntil([&] { return flight.LastCollision.has_value(); }, 0.1f));
    EXPECT_TRUE(flight.IsFlying);
    EXPECT_FALSE(flight.Object().Parent());
}

TEST_F(ShootingTogetherTest, HerArrowSticksInATeamMateOrIfDeadlyIsReportedOnTheVictimsSide) {
    Meet({});
    int reports = 0;
    ArrowPlayerHitController::OnArrowHitPlayer.Add(&Archer(), [&](Ref<PlayerController> victim, Ref<PlayerController> shooter) {
        reports += victim->IsMine() && !shooter->IsMine();
    });
    const Vector3 chest = Archer().HeadTransform()->Position() + Axis::Down * 0.7f;
    LetHerShoot(chest);
    SceneObject& arrow = *arrows.back();
    EXPECT_TRUE(arrow.IsWithin(Archer().Object()));
    EXPECT_EQ(reports, 0);

    ArrowPlayerHitController& hit = *arrow.Get<ArrowPlayerHitController>();
    hit.SetEnabled(false);
    hit.shouldKillPlayer = true;
    hit.SetEnabled(true);
    const auto strikeAgain = [&] {
        arrow.SetPose({chest + Axis::Left * 2.5f, {}});
        arrow.Get<ArrowFlyController>()->ShootArrow(Axis::Right * 60);
        Step(0.1f);
    };
    strikeAgain();
    EXPECT_EQ(reports, 1);
    EXPECT_LT(arrow.Position().y, -900);

    PlayersManager::Instance()->RemovePlayer(PlayersManager::Instance()->otherPlayers.at(0));
    strikeAgain();
    EXPECT_EQ(reports, 1) << "a shooter who has left kills nobody";
}

TEST_F(ShootingTogetherTest, HerDarkSpellsWorkOnTheMaster) {
    Meet({AbilityType::SoulTrap, AbilityType::PortalOfDeath, AbilityType::HomingArrows, AbilityType::Chaos});
    SceneObject& orc = PutUpSharedOrc(Spot, 2000);
    LetHerShoot(Spot + Axis::Back * 3, "Left", 2);
    EXPECT_TRUE(orc.Get<EnemyGetHitController>()->IsDebuffed());
    LetHerShoot(Spot + Belly);
    EXPECT_EQ(HealthOf(orc), 1950) << "the mark must last on her side too";

    LetHerShoot(Spot + Axis::Back * 3, "Bottom", 4.5f);
    EXPECT_LE(HealthOf(orc), 1550);

    LetHerShoot(Spot + Belly + Vector3{-2.5f, 1, 2}, "Top");
    EXPECT_TRUE(arrows.back()->Get<HomingController>()->IsHoming());

    const Vector3 trap = Spot + Axis::Back * 8;
    LetHerShoot(trap + Axis::Back * 1, "Right");
    EXPECT_THAT(Scenes::Find<DarkTrap>()->Object().Position(), IsNear(marian->Find("DarkTrap").at(0).position));
    const SceneObject& victim = PutUpOrc(Scenes::Find<DarkTrap>()->Object().Position(), 50);
    EXPECT_TRUE(party.StepUntil([&] { return victim.Position().y < trap.y - 2; }, 5));
    EXPECT_EQ(HealthOf(victim), 0);
    EXPECT_TRUE(party.StepUntil([] { return !Scenes::Find<DarkTrap>(); }, 5));
}

TEST_F(ShootingTogetherTest, HerIceSpellsWorkOnTheMasterAndRaiseTheDead) {
    Meet({AbilityType::IceRevive, AbilityType::IceBlizzard, AbilityType::IceBolt});
    Archer().PlayerDeathController()->Die({.KillType = KillType::Simple});
    party.Step(4);
    ASSERT_TRUE(Archer().IsPlayerDead());
    LetHerShoot(Archer().HeadTransform()->Position(), "Left");
    EXPECT_FALSE(Archer().IsPlayerDead());

    const SceneObject& orc = PutUpSharedOrc(Spot);
    LetHerShoot(Spot + Axis::Back * 3, "Right", 2);
    EXPECT_TRUE(orc.Get<SlowingController>()->IsSlowed());
    EXPECT_LT(HealthOf(orc), 1000);
    LetHerShoot(Spot + Axis::Back * 3, "Top", 0.5f);
    EXPECT_TRUE(orc.Get<FreezeController>()->IsFrozen());
}

} // namespace
} // namespace Halvesk
