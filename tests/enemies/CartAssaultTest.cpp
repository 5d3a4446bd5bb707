/*
 * Sends pooled orcs at a stationary cart and checks how they take a slot, strike, celebrate, blow
 * up or pass by. The fixture first publishes its map through GameInfoCore, and BuildCart later
 * assembles the cart, so a test can also send an orc before a cart exists. StandingCart serves as
 * both the controller's behaviour and the target of the blows, which lets a test compare its
 * counter and health with what the attackers report. The tests mostly step frames up to a limit
 * until a state is reached, then assert on it.
 */
#include "archery/hits/HealthStateController.h"
#include "coop/attacks/AttackController.h"
#include "coop/attacks/AttackTargetTrigger.h"
#include "coop/attacks/CartAssailant.h"
#include "coop/attacks/IAttackTarget.h"
#include "coop/escort/CartController.h"
#include "coop/escort/CartParts.h"
#include "coop/escort/EnemiesSlotsController.h"
#include "enemies/Battlefield.h"
#include "enemies/barrels/ExplosiveBarrelController.h"
#include "enemies/lifecycle/EnemyTimeoutController.h"
#include "enemies/lifecycle/OnRouteFinishedEnemyDestroyer.h"
#include "enemies/routes/RouteController.h"
#include "enemies/routes/RoutePoint.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/layers/LayerType.h"
#include "foundation/maps/Map.h"
#include "foundation/objects/CollisionEvents.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/rendering/ParticleSystem.h"

namespace Halvesk {
namespace {

using enum EnemyPoolType;

/// A cart that stands where it is built, and whose hull counts the blows.
class StandingCart : public Component, public ICartBehaviour, public IAttackTarget {
public:
    // Must be set before the first blow lands on the master. BuildCart assigns the same component
    // to the controller, so both see one health value.
    Ref<HealthStateController> health;
    int blows = 0;

    float ReachedDistance() const override { return 0; }
    void Initialize(Ref<RoutePoint>, const std::vector<Ref<RoutePoint>>&) override {}
    void GroundCart() override {}
    void StartCart() override {}
    void OnFinishedRoute() override {}

    int GetPhotonID() const override { return 1; }
    // The blow is counted on whichever client receives it, but health drops only on the master.
    // There, a hit with damage 30 takes 1000 points to 970 and the counter from 0 to 1.
    void GetHit(const AttackInfo& attackInfo) override {
        ++blows;
        if (Network::IsMaster()) {
            health->SetCurrentHealthPoints(health->CurrentHealthPoints() - attackInfo.Damage);
        }
    }
};

/// A cart on the road, sixty units from its start, with one slot on each of its four sides.
class CartAssault : public Battlefield {
protected:
    // The map member is already constructed when this body runs, so its address is valid and its
    // type is set before a test can send an enemy.
    explicit CartAssault(GameType gameType = GameType::Payload) {
        map.GameType = gameType;
        GameInfoCore::MapInfo = &map;
    }

    // The static pointer refers to a member of this fixture, so it is cleared before that member
    // dies. The base destructor therefore runs with no map published.
    ~CartAssault() override { GameInfoCore::MapInfo = nullptr; }

    // The order of additions matters, because later parts hold references to earlier ones: the
    // hull exists before the controller that drives it, and the slots before the attack trigger
    // that reports to them.
    void BuildCart() {
        SceneObject& root = Spawn([this](SceneObject& cartRoot) {
            cartRoot.name = "Cart";
            cartRoot.SetPosition({0, 0, 60});
            cartRoot.Add<RigidBody>(RigidBody::Kinematic);
            hull = cartRoot.Add<StandingCart>();
            auto& controller = cartRoot.Add<CartController>();
            controller.cartBehaviour = hull;
            controller.cartHealthState = hull->health = cartRoot.Add<HealthStateController>();
            hull->health->SetHealth(1000);
            controller.routeController = cartRoot.Add<RouteController>();
            slots = controller.enemiesSlotsController = cartRoot.Add<EnemiesSlotsController>();
            slots->formationCenter = cartRoot;

            SceneObject& threat = cartRoot.AddChild("Threat");
            threat.SetLayer(LayerType::OrcCartTrigger);
            controller.threatSphereCollider = threat.Add<Collider>(SphereShape{20}).SetTrigger();
            controller.threatCollisionEvents = threat.Add<CollisionEvents>();

            SceneObject& reach = cartRoot.AddChild("Attack trigger");
            reach.SetLayer(LayerType::OrcCartTrigger);
            // The attack trigger reaches 8 units from the cart's centre, which covers the approach
            // points at 4.8 and the stands at 3. The threat sphere, at 20, notices enemies well
            // before that.
            reach.Add<Collider>(SphereShape{8}).SetTrigger();
            reach.Add<CartAttackTrigger>().enemiesSlotsController = slots;

            using enum SlotsGroupDirection;
            // Four sectors of 90 degrees close the circle, with 0 along the cart's forward axis
            // and 90 to its right. The forward sector wraps through zero, from 315 to 45. Left and
            // right neighbours must stay mutual: Forward names Right as its right neighbour, and
            // Right names Forward as its left.
            const struct {
                SlotsGroupDirection direction, left, right;
                float minAngle, maxAngle;
                Vector3 place;
            } sides[] = {{Forward, Left, Right, 315, 45, {0, 0, 3}},
                         {Right, Forward, Back, 45, 135, {3, 0, 0}},
                         {Back, Right, Left, 135, 225, {0, 0, -3}},
                         {Left, Back, Forward, 225, 315, {-3, 0, 0}}};
            for (const auto& side : sides) {
                EnemySlotGroup& group = slots->enemySlotGroup.emplace_back();
                group.slotDirection = side.direction;
                group.leftNextSlotDirection = side.left;
                group.rightNextSlotDirection = side.right;
                group.minAngle = side.minAngle;
                group.maxAngle = side.maxAngle;
                group.leftBorder = cartRoot.AddChild("Left border", side.place * 2);
                // The offset keeps the two borders apart. For the forward side the left one is at
                // (0, 0, 6) and the right one at (0.5, 0, 6.5).
                group.rightBorder = cartRoot.AddChild("Right border", side.place * 2 + Vector3{0.5f, 0, 0.5f});
                SceneObject& slotObject = cartRoot.AddChild("Slot");
                auto& slot = slotObject.Add<EnemySlotInfo>();
                // The order counts: the approach point comes first and the stand last, and the orc
                // test reads the last entry as the place to fight from.
                slot.transforms = {slotObject.AddChild("Approach", side.place * 1.6f),
                                   slotObject.AddChild("Stand", side.place)};
                group.slotsInfo.emplace_back(slot);
            }
        });
        // The spare points are numbered where they were authored, before the slots take them.
        std::deque<Ref<RoutePoint>> spares;
        for (int i = 0; i < 4 * 2 + 4 * 2; ++i) {
            spares.emplace_back(NewObject("Spare", {-50, 0, static_cast<float>(i)}).Add<RoutePoint>());
        }
        // The list is rebuilt only after the loop, so that the sixteen new points exist when it is
        // filled.
        RoutePoint::ResetAllRoutePointsList();
        RoutePoint::InitializeAllRoutePointsList();
        slots->SetRoutes(spares);
        cart = root.Get<CartController>();
    }

    Map map;
    Ref<StandingCart> hull;
    Ref<EnemiesSlotsController> slots;
    Ref<CartController> cart;
};

TEST_F(CartAssault, AnOrcTakesASlotBesideTheCartStrikesUntilTheCartIsDestroyedAndCelebrates) {
    BuildCart();
    int blows = 0;
    AttackControllerCore::OnDwarfGetHit.Add(this, [&] { ++blows; });
    SceneObject& orc = SendEnemy(Orc2Hit);
    const Ref<AttackController> attack = orc.Get<AttackController>();
    const Ref<CartAssailant> assailant = orc.Get<CartAssailant>();
    ASSERT_TRUE(assailant->IsEnabled());

    // The limit of 2700 rounds turns an orc that fails to attack into a failed assertion instead
    // of an endless loop.
    for (int frame = 0; frame < 30 * 90 && !attack->IsDuringAttack(); ++frame) {
        StepFrames();
    }
    ASSERT_TRUE(attack->IsDuringAttack());
    EXPECT_TRUE(assailant->IsAttacking());
    EXPECT_EQ(attack->Target(), Ref<IAttackTarget>(hull));
    const Ref<EnemySlotInfo> back = slots->GetGroup(SlotsGroupDirection::Back)->slotsInfo.front();
    ASSERT_FALSE(back->IsEmpty()) << "it came up the road behind the cart";
    EXPECT_EQ(&back->Enemy->Object(), &orc);
    // The approach point is 4.8 - 3 = 1.8 units from the stand, so a tolerance of 1.5 rejects an
    // orc that halted there.
    EXPECT_LT(Distance(orc.Position(), back->transforms.back()->Position()), 1.5f);
    EXPECT_FALSE(orc.Get<EnemyTimeoutController>()->IsEnabled());
    EXPECT_FALSE(orc.Get<OnRouteFinishedEnemyDestroyer>()->IsEnabled());

    Step(6);
    EXPECT_GE(blows, 3);
    // Both counters must agree: one is raised by the attack's event, the other by the cart itself,
    // so a blow that is announced but not delivered would show here.
    EXPECT_EQ(hull->blows, blows);
    EXPECT_LT(hull->health->CurrentHealthPoints(), 1000);

    // Health is set directly instead of through GetHit, so neither counter moves. The attack has
    // to end within this call, since no frame is stepped before the next check.
    hull->health->SetCurrentHealthPoints(0);
    EXPECT_FALSE(attack->IsDuringAttack());
    const int blowsAtDeath = blows;
    Step(6);
    EXPECT_EQ(blows, blowsAtDeath) << "it celebrates";

    // In its next life the orc can time out and leave at its road's end again.
    Network::Destroy(orc);
    Step(0.5f);
    SceneObject& again = SendEnemy(Orc2Hit);
    // The checks below mean something only for the same instance, because a fresh orc would have
    // these components enabled anyway.
    ASSERT_EQ(&again, &orc) << "the pool hands the same orc out again";
    EXPECT_TRUE(again.Get<EnemyTimeoutController>()->IsEnabled());
    EXPECT_TRUE(again.Get<OnRouteFinishedEnemyDestroyer>()->IsEnabled());
    EXPECT_FALSE(again.Get<CartAssailant>()->IsAttacking());
}

// The id belongs to an object that carries no attack target yet. HasTarget is already true because
// an id is set, while a blow finds nothing to strike.
TEST_F(CartAssault, ATargetThatThisClientLacksIsLookedUpAgainAtTheNextValue) {
    // Takes its id from the network view of the object it is added to, so it answers to the id
    // that was set before it existed.
    struct Post : Component, IAttackTarget {
        int GetPhotonID() const override { return Object().Get<NetworkView>()->Id(); }
        void GetHit(const AttackInfo& attackInfo) override { damage.push_back(attackInfo.Damage); }
        std::vector<float> damage;
    };
    AttackController& attack = *SendEnemy(Orc2Hit).Get<AttackController>();
    SceneObject& target = SendEnemy(Orc1HitNoArmor);
    const int id = target.Get<NetworkView>()->Id();

    attack.SetTargetID(id);
    EXPECT_TRUE(attack.HasTarget());
    attack.Hit(1);
    auto& post = target.Add<Post>();
    EXPECT_TRUE(post.damage.empty()) << "the blow without a target is skipped";

    // The value is the same as before, yet setting it must repeat the lookup, which now finds the
    // post.
    attack.SetTargetID(id);
    ASSERT_EQ(attack.Target(), Ref<IAttackTarget>(post));
    attack.Hit(0.5f);
    // The argument of Hit scales the damage: with a damage of 40, a factor of 0.5 records 20. A
    // single entry also shows that the skipped blow was not delivered late.
    EXPECT_EQ(post.damage, (std::vector<float>{attack.damage / 2}));
}

class CartOnAWaveMap : public CartAssault {
protected:
    CartOnAWaveMap() : CartAssault(GameType::Waves) {}
};

TEST_F(CartOnAWaveMap, OrcsLeaveItAloneAndTheirAttacksStayOff) {
    // Before any cart exists too: switched off, the assailant reads nothing more.
    SceneObject& early = SendEnemy(Orc2Hit);
    EXPECT_FALSE(early.Get<CartAssailant>()->IsEnabled());
    EXPECT_FALSE(early.Get<AttackController>()->IsEnabled());
    BuildCart();
    SceneObject& orc = SendEnemy(OrcAxeman);
    Step(12);
    EXPECT_FALSE(orc.Get<CartAssailant>()->IsAttacking());
    EXPECT_FALSE(orc.Get<AttackController>()->IsDuringAttack());
    EXPECT_EQ(hull->blows, 0);
    for (const EnemySlotGroup& group : slots->EnemySlotGroups()) {
        EXPECT_TRUE(group.slotsInfo.front()->IsEmpty());
    }

    // Nor does a cart's death concern them: they walk on, and those sent after it do too.
    int finished = 0;
    // Three moments are covered: one orc was sent before the cart was built, one after it, and a
    // third follows once its health is zero.
    for (SceneObject* enemy : {&early, &orc}) {
        enemy->Get<CartAssailant>()->OnFinishedAssault.Add(this, [&] { ++finished; });
    }
    hull->health->SetCurrentHealthPoints(0);
    SceneObject& late = SendEnemy(Orc2Hit);
    late.Get<CartAssailant>()->OnFinishedAssault.Add(this, [&] { ++finished; });
    const Vector3 before = late.Position();
    Step(2);
    EXPECT_EQ(finished, 0);
    EXPECT_GT(Distance(late.Position(), before), 1) << "an orc on its way to the gate stood still to celebrate";
}

TEST_F(CartAssault, AKamikazeSetsHisBarrelOffAtHisSlotAndItsBlastStrikesTheCartOnce) {
    BuildCart();
    SceneObject& body = cart->Object().AddChild("Body", Axis::Up * 1.5f);
    body.Add<Collider>(BoxShape{{4, 3, 6}}).SetTrigger();
    // Links the body's collider to the cart object, where the hull that receives the blast's hit
    // lives.
    body.Add<AttackTargetTrigger>().attackTargetObject = cart->Object();
    SceneObject& kamikaze = SendEnemy(OrcKamikaze);
    const ExplosiveBarrelController& barrel = *kamikaze.Get<ExplosiveBarrelController>();
    for (int frame = 0; frame < 30 * 90 && barrel.IsActive(); ++frame) {
        StepFrames();
    }
    ASSERT_FALSE(barrel.IsActive());
    EXPECT_LT(Distance(kamikaze.Position(), cart->Object().Position()), 6) << "at his slot";
    Step(1);
    EXPECT_EQ(hull->blows, 1);
    // A second strike by the same blast would leave 1000 minus twice the damage. The later wait of
    // three seconds catches a delayed one.
    EXPECT_EQ(hull->health->CurrentHealthPoints(), 1000 - barrel.attackTargetDamage);
    EXPECT_FALSE(kamikaze.Get<HealthStateController>()->IsAlive()) << "His own blast takes him";
    Step(3);
    EXPECT_EQ(hull->blows, 1);
}

TEST_F(CartAssault, WhenTheCartFallsTheFuseOfAKamikazeOnHisWayToItGoesOut) {
    BuildCart();
    SceneObject& kamikaze = SendEnemy(OrcKamikaze);
    const ExplosiveBarrelController& barrel = *kamikaze.Get<ExplosiveBarrelController>();
    const CartAssailant& assailant = *kamikaze.Get<CartAssailant>();
    // Stops as soon as the assault begins, while the barrel is still whole and its fuse burns, so
    // that the cart falls in between.
    for (int frame = 0; frame < 30 * 90 && !assailant.IsAttacking(); ++frame) {
        StepFrames();
    }
    ASSERT_TRUE(assailant.IsAttacking());
    EXPECT_TRUE(barrel.sparksParticleSystem->IsEmitting());
    hull->health->SetCurrentHealthPoints(0);
    Step(0.2f);
    EXPECT_FALSE(barrel.sparksParticleSystem->IsEmitting());
    EXPECT_FALSE(barrel.fuseBuringAudioSource->IsPlaying());
    Step(8);
    EXPECT_TRUE(barrel.IsActive()) << "It never went off";
}

} // namespace
} // namespace Halvesk
