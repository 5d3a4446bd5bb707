/*
 * Checks the blob shadow under an enemy: when it is switched on and off, and how it lies on the
 * ground. One component decides on visibility from the enemy's health and the current wave,
 * another turns the shadow to the terrain, and both read the same health controller. The fixture
 * builds a minimal enemy from these parts, so a change of health or wave index is enough to drive
 * them.
 */
#include "environment/rendering/BlobShadow.h"
#include "archery/hits/HealthStateController.h"
#include "coop/waves/WavesController.h"
#include "foundation/layers/LayerType.h"
#include "platform/network/NetworkView.h"
#include "platform/physics/Collider.h"
#include "support/SceneTest.h"

namespace Halvesk {
namespace {

class BlobShadowTest : public SceneTest {
protected:
    BlobShadowTest() {
        waves = Spawn([](SceneObject& root) {
                    root.Add<NetworkView>();
                    // Only its wave index is read here.
                    root.Add<WavesController>().SetEnabled(false);
                }).Get<WavesController>();
    }

    /// An enemy with its shadow, taken from a pool, alive.
    struct Enemy {
        Ref<HealthStateController> health;
        Ref<SceneObject> shadow;
        Ref<ShadowDisabler> disabler;
    };

    static Enemy NewEnemy(const Vector3& place = {}) {
        SceneObject& root = Spawn([](SceneObject& enemy) {
            enemy.Add<NetworkView>();
            enemy.Add<HealthStateController>().SetHealth(100);
            SceneObject& shadow = enemy.AddChild("BlobShadow");
            shadow.Add<ShadowAdjuster>().healthStateController = enemy.Get<HealthStateController>();
            // The shadow starts switched off, so finding it on later proves that the disabler did
            // it.
            shadow.SetActive(false);
            auto& disabler = enemy.Add<ShadowDisabler>();
            disabler.shadow = shadow;
            disabler.healthStateController = enemy.Get<HealthStateController>();
        });
        root.SetPosition(place);
        return {root.Get<HealthStateController>(), root.FindChild("BlobShadow"), root.Get<ShadowDisabler>()};
    }

    Ref<WavesController> waves;
};

TEST_F(BlobShadowTest, ADeadEnemysShadowGoesAfterItsDelayUnlessItLivesAgainFirst) {
    const Enemy orc = NewEnemy();
    ASSERT_TRUE(orc.shadow->IsActiveSelf()) << "an enemy from the pool has its shadow";

    orc.health->SetCurrentHealthPoints(0);
    Step(ShadowDisabler::disableShadowDelay - 0.1f);
    EXPECT_TRUE(orc.shadow->IsActiveSelf());
    orc.health->SetCurrentHealthPoints(40);
    // This passes the moment at which the first death would have switched the shadow off, by 0.9
    // s. A pending switch-off that the revival failed to cancel would show here.
    Step(1);
    EXPECT_TRUE(orc.shadow->IsActiveSelf()) << "revived within the delay, it keeps it";
    EXPECT_FALSE(orc.disabler->IsSwitchOffPending());

    orc.health->SetCurrentHealthPoints(0);
    Step(ShadowDisabler::disableShadowDelay + 0.05f);
    EXPECT_FALSE(orc.shadow->IsActiveSelf());

    // Back to the pool and out again: a fresh life with a shadow.
    orc.health->Object().SetActive(false);
    orc.health->SetHealth(100);
    orc.health->Object().SetActive(true);
    EXPECT_TRUE(orc.shadow->IsActiveSelf());
}

TEST_F(BlobShadowTest, EnemiesFromTheTwentyFirstWaveHaveNoShadowAndEarlierOnesKeepTheirs) {
    // The last index that still allows shadows. The next one, set below, is the first that does
    // not, so the two enemies stand on either side of the limit.
    waves->SetActiveWaveIndex(ShadowDisabler::WaveToDisableOrcsShadows - 1);
    const Enemy early = NewEnemy();
    EXPECT_TRUE(early.shadow->IsActiveSelf());

    // The index is raised before the second enemy is made and while the first is alive, so one
    // meets the limit at its start and the other in the middle of its life.
    waves->SetActiveWaveIndex(ShadowDisabler::WaveToDisableOrcsShadows);
    const Enemy late = NewEnemy();
    EXPECT_FALSE(late.shadow->IsActiveSelf());
    late.health->SetCurrentHealthPoints(50);
    EXPECT_FALSE(late.shadow->IsActiveSelf()) << "not on a hit either";

    // This hit falls in a wave without shadows, yet must not take away a shadow that is already
    // on.
    early.health->SetCurrentHealthPoints(50);
    Step(2);
    EXPECT_TRUE(early.shadow->IsActiveSelf()) << "one already on stays until its enemy dies";
    early.health->SetCurrentHealthPoints(0);
    Step(ShadowDisabler::disableShadowDelay + 0.05f);
    EXPECT_FALSE(early.shadow->IsActiveSelf());
}

TEST_F(BlobShadowTest, ALivingEnemysShadowLiesFlatOnASlope) {
    // A slope of 30 degrees, rising towards +Z.
    SceneObject& slope = NewObject("Slope", {0, -1, 0});
    slope.SetRotation(Euler(-30, 0, 0));
    slope.SetLayer(LayerType::terrain);
    slope.Add<Collider>(BoxShape{{20, 1, 20}});
    // The ground rises towards +Z, so its normal leans back towards -Z: about (0, 0.87, -0.5).
    const Vector3 normal = Euler(-30, 0, 0) * Axis::Up;

    // Alone, an adjuster does nothing before the first change of health.
    SceneObject& loose = Spawn([](SceneObject& root) {
        root.Add<NetworkView>();
        root.Add<HealthStateController>().SetHealth(100);
        root.AddChild("Shadow").Add<ShadowAdjuster>().healthStateController = root.Get<HealthStateController>();
    });
    loose.SetPosition({3, 2, 0});
    HealthStateController& health = *loose.Get<HealthStateController>();
    ShadowAdjuster& adjuster = *loose.GetInChildren<ShadowAdjuster>();
    Step(0.1f);
    // There is no disabler on this object to start the adjuster, so the shadow keeps its upright
    // rotation although there is a slope below.
    EXPECT_FALSE(adjuster.ShouldAdjust());
    EXPECT_THAT(adjuster.Object().Rotation() * Axis::Up, IsNear(Axis::Up));
    health.SetCurrentHealthPoints(80);
    Step(0.1f);
    EXPECT_THAT(adjuster.Object().Rotation() * Axis::Up, IsNear(normal));

    // One that a disabler switches on lies flat at once, and stops following the ground once its enemy is dead.
    const Enemy orc = NewEnemy({-3, 2, 0});
    Step(0.1f);
    EXPECT_THAT(orc.shadow->Rotation() * Axis::Up, IsNear(normal));
    orc.health->SetCurrentHealthPoints(0);
    // The shadow is a child of the enemy, so once it stops following the ground it turns with the
    // falling body. The expected direction is thus the old normal turned by 40 degrees; an
    // adjuster still at work would give the plain normal.
    orc.health->Object().SetRotation(Euler(0, 0, 40));
    Step(0.1f);
    EXPECT_THAT(orc.shadow->Rotation() * Axis::Up, IsNear(Euler(0, 0, 40) * normal, 0.01f));
}

} // namespace
} // namespace Halvesk
