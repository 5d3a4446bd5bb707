/*
 * Checks how hits and kills find their way from the routers on an enemy to the handlers listed
 * there, and how its health behaves. The fixture builds one object in an offline room, with a
 * health controller, a hit router, a kill router and two recording handlers shared by both
 * routers. A hit or kill goes to a router, which asks the handlers in list order, and the tests
 * then read what the handlers kept and what the events announced. The handlers never lower the
 * health, so it changes only where a test sets it.
 */
#include "archery/hits/BodyDebuffEffect.h"
#include "archery/hits/EnemyGetHitController.h"
#include "archery/hits/EnemyGetKilledController.h"
#include "archery/hits/HealthStateController.h"
#include "content/templates/archery/EnemyTargets.h"
#include "support/SceneTest.h"

namespace Halvesk {
namespace {

using testing::ElementsAre;

/// Takes the hits and kills of its mask, and remembers them.
class RecordingHandler : public Component, public IEnemyGetHit, public IEnemyGetKilled {
public:
    explicit RecordingHandler(KillType mask) : mask(mask) {}

    // The whole kind must fit in the mask. A hit that is both Arrow and FreezingArrow is refused
    // by a handler for Arrow alone.
    bool IsHandling(const HitInfoAbstract& hit) const override { return IsInsideMask(hit.KillType, mask); }
    bool IsHandling(const KillInfo& kill) const override { return IsInsideMask(kill.KillType, mask); }
    void GetHit(const HitInfoAbstract& hit) override { damages.push_back(hit.Damage); }
    void GetKilled(const KillInfo&) override { ++kills; }

    KillType mask;
    std::vector<float> damages;
    int kills = 0;
};

class HitRoutersTest : public SceneTest {
protected:
    HitRoutersTest() {
        Network::SetOffline(true);
        Network::CreateRoom("Test");
        Spawn([this](SceneObject& root) {
            root.Add<NetworkView>();
            health = root.Add<HealthStateController>();
            health->SetHealth(30);
            arrows = root.Add<RecordingHandler>(KillType::Arrow);
            anyArrow = root.Add<RecordingHandler>(KillType::Arrow | KillType::FreezingArrow);
            hits = root.Add<EnemyGetHitController>();
            hits->healthStateController = health;
            // The order counts: both handlers accept a plain arrow, and the narrower one must be
            // asked first to get it.
            hits->enemyGetHitControllersObjects = {arrows, anyArrow};
            kills = root.Add<EnemyGetKilledController>();
            kills->enemyGetKilledControllersObjects = {arrows, anyArrow};
            AddSpellTargets(root, root);
        });
        // The event is static, so the router itself is given as the key of this subscription. The
        // last argument is the damage as announced, which can differ from the damage in the
        // record.
        EnemyGetHitController::OnEnemyGotHitStatic.Add(
            hits, [this](float, Ref<EnemyInfo>, const HitInfoAbstract&, float damage) { announced.push_back(damage); });
    }

    static SimpleHitInfo Hit(KillType kind, float damage, bool isDebuffing = false) {
        SimpleHitInfo hit;
        hit.KillType = kind;
        hit.Damage = damage;
        hit.IsDebuffingHit = isDebuffing;
        return hit;
    }

    // Takes a copy, so whatever the router does to the record stays hidden from the caller. A test
    // that cares about this calls GetHit itself.
    void Deal(SimpleHitInfo hit) { hits->GetHit(hit); }

    Ref<HealthStateController> health;
    Ref<EnemyGetHitController> hits;
    Ref<EnemyGetKilledController> kills;
    Ref<RecordingHandler> arrows;
    Ref<RecordingHandler> anyArrow;
    std::vector<float> announced;
};

TEST_F(HitRoutersTest, HealthIsClampedAndDeathIsAnnouncedOnce) {
    std::vector<float> changes;
    int deaths = 0;
    health->OnHealthPointsChanged.Add([&](float value) { changes.push_back(value); });
    health->OnDied.Add([&] { ++deaths; });

    // With a maximum of 30, the 99 is clamped to the present value and announces nothing. The 10
    // is a change, -5 becomes 0 and kills, and the last 0 changes nothing, so there is no second
    // death.
    for (const float value : {99.0f, 10.0f, -5.0f, 0.0f}) {
        health->SetCurrentHealthPoints(value);
    }
    // The reset restores the 30 points without announcing a change, as the list below shows.
    health->ResetElement();

    EXPECT_THAT(changes, ElementsAre(10, 0));
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(health->CurrentHealthPoints(), 30);
}

TEST_F(HitRoutersTest, TheFirstHandlerThatAcceptsGetsTheHitWhileTheEnemyLives) {
    Deal(Hit(KillType::Arrow, 1));
    Deal(Hit(KillType::FreezingArrow, 2));
    Deal(Hit(KillType::Arrow | KillType::FreezingArrow, 3));
    // No handler takes an axe, so this hit is neither announced nor able to leave a mark, although
    // it is a debuffing one.
    Deal(Hit(KillType::Axe, 4, true));
    health->SetCurrentHealthPoints(0);
    Deal(Hit(KillType::Arrow, 5));

    EXPECT_THAT(arrows->damages, ElementsAre(1));
    EXPECT_THAT(anyArrow->damages, ElementsAre(2, 3));
    EXPECT_THAT(announced, ElementsAre(1, 2, 3));
    EXPECT_FALSE(hits->IsDebuffed());
}

TEST_F(HitRoutersTest, AMarkDoublesHitsUntilTheResetButLeavesTheRecordAsItWas) {
    // Kept in a variable because it is dealt twice. Doubled, it reaches the handler as 50 but is
    // announced as 30, all the health there is. The 25 at the end shows that the record itself was
    // not doubled.
    SimpleHitInfo marking = Hit(KillType::Arrow, 25, true);
    hits->GetHit(marking);
    Deal(Hit(KillType::Arrow, 4));
    EXPECT_TRUE(hits->bodyDebuffEffect->IsEffectEnabled());
    hits->ResetElement();
    Deal(Hit(KillType::Arrow, 4));
    // Without an effect to carry the mark, the same debuffing hit has to work as a plain one.
    hits->bodyDebuffEffect = nullptr;
    hits->GetHit(marking);

    EXPECT_THAT(arrows->damages, ElementsAre(50, 8, 4, 25));
    EXPECT_THAT(announced, ElementsAre(30, 8, 4, 25));
}

TEST_F(HitRoutersTest, AnEnemyDiesOnceInEachLifeAndForgetsItsKiller) {
    int announcedKills = 0;
    kills->OnEnemyGotKilled.Add([&] { ++announcedKills; });

    kills->GetKilled({KillType::FreezingArrow, Network::LocalPlayer()});
    // The second kill of the same life must be ignored, so the arrow handler still counts nothing.
    kills->GetKilled({KillType::Arrow, Network::LocalPlayer()});
    EXPECT_EQ(kills->KillerActorNumber, Network::LocalPlayer()->ActorNumber());
    EXPECT_EQ(arrows->kills, 0);

    kills->ResetElement();
    // A kill without a player must leave 0 as the killer, not the number from the life before.
    kills->GetKilled({KillType::Arrow, nullptr});

    EXPECT_EQ(kills->KillerActorNumber, 0);
    EXPECT_EQ(arrows->kills, 1);
    EXPECT_EQ(anyArrow->kills, 1);
    EXPECT_EQ(announcedKills, 1);
}

} // namespace
} // namespace Halvesk
