/*
 * Tests the rules of the escort mode on small scenes built in code, without a real map. The first
 * group covers the slots round the cart that attackers occupy; the second runs a cart along a
 * straight road with three gates and follows stages, platforms, threats, the match's end and the
 * voice. Two last fixtures go online, one to count down to the map vote and one to receive slots
 * from another master. The escort tests mostly let simulated time pass with Step and then read the
 * state, so their waits depend on the cart's speed and the spacing of the gates.
 */
#include "archery/hits/HealthStateController.h"
#include "content/CollisionMatrix.h"
#include "coop/attacks/AttackController.h"
#include "coop/escort/CartController.h"
#include "coop/escort/CartParts.h"
#include "coop/escort/EnemiesSlotsController.h"
#include "coop/escort/PayloadController.h"
#include "coop/escort/PayloadFloatingTextsController.h"
#include "coop/escort/PayloadGameTimeController.h"
#include "coop/escort/PayloadGate.h"
#include "coop/escort/PayloadRules.h"
#include "coop/escort/PayloadSoundEffectsController.h"
#include "coop/escort/PayloadStageChanger.h"
#include "coop/escort/PayloadStageController.h"
#include "coop/escort/PayloadTeleportController.h"
#include "coop/escort/StageTeleporter.h"
#include "coop/gate/HordeController.h"
#include "coop/match/WaveMatchController.h"
#include "coop/pause/PauseController.h"
#include "coop/pause/SinglePlayerPauseController.h"
#include "coop/waves/WavesController.h"
#include "coop/waves/WavesProgressMessagess.h"
#include "enemies/identity/EnemyInfo.h"
#include "enemies/routes/RouteController.h"
#include "enemies/routes/RoutePoint.h"
#include "enemies/spawning/SpawnController.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/layers/LayerType.h"
#include "foundation/maps/Map.h"
#include "foundation/match/OnJoinSynchronizerController.h"
#include "foundation/objects/CollisionEvents.h"
#include "foundation/time/Timer.h"
#include "lobby/mapvote/MapVotingController.h"
#include "platform/audio/AudioSource.h"
#include "platform/network/Network.h"
#include "platform/network/NetworkFixture.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/rendering/Camera.h"
#include "platform/widgets/Text.h"
#include "player/rig/PlayerCameraController.h"
#include "player/teleport/TeleportCollider.h"
#include "player/teleport/TeleportsManager.h"
#include "support/SceneTest.h"
#include "support/TemplatePool.h"
#include "ui/floating/FloatingTextController.h"
#include "ui/floating/FloatingTextPool.h"
#include "ui/localization/LocalizedStringsCore.h"
#include "ui/match/WavesUI.h"

#include <cmath>
#include <map>

namespace Halvesk {
namespace {

using enum SlotsGroupDirection;

/// Degrees clockwise from the front, seen from above.
Vector3 Around(float degrees, float distance) {
    const float radians = degrees * Pi / 180;
    // Sine goes to X and cosine to Z, the reverse of the usual order, so that 0 degrees is +Z.
    // Around(90, 6) is about {6, 0, 0}, the right side.
    return {std::sin(radians) * distance, 0, std::cos(radians) * distance};
}

class EscortTest : public SceneTest {
protected:
    /// An enemy as the cart's rules see it: a kinematic body whose trigger carries its health.
    static SceneObject& NewEnemy(const Vector3& position) {
        return Spawn([&](SceneObject& root) {
            root.name = "Orc";
            root.SetPosition(position);
            root.SetLayer(LayerType::bodyPart);
            // The body is kinematic, so an enemy stays where a test puts it until the test moves
            // it.
            root.Add<RigidBody>(RigidBody::Kinematic);
            root.Add<Collider>(CapsuleShape{.radius = 0.5f, .height = 2}).SetTrigger();
            root.Add<HealthStateController>().SetHealth(10);
            root.Add<EnemyInfo>();
            root.Add<AttackController>();
        });
    }

    // Death comes through the health controller, so whoever watches that health is told. The
    // object itself isn't destroyed here and can still be moved or looked at.
    static void Kill(SceneObject& enemy) { enemy.Get<HealthStateController>()->SetCurrentHealthPoints(0); }
};

/// Four sides of slots round a cart at the origin that faces +Z, each side with its neighbours.
class AttackSlots : public EscortTest {
protected:
    // A slot to be built: a lower priority number is taken first, and the places are the steps of
    // its route in the order of walking, beginning with the one where the route starts.
    struct SlotSpec {
        const char* name;
        int priority;
        std::vector<Vector3> places;
    };

    AttackSlots() {
        Network::SetOffline(true);
        Network::CreateRoom("Test");
        SceneObject& cart = NewObject("Cart");
        slots = cart.Add<EnemiesSlotsController>();
        slots->formationCenter = cart;
        // The front runs from 315 through 0 to 45, so its lower limit is the larger number. It is
        // the one side whose range wraps round.
        AddGroup(cart, Forward, 315, 45, Left, Right,
                 {{"front left", 0, {{-2, 0, 4}}}, {"front right", 0, {{2, 0, 4}}}});
        AddGroup(cart, Right, 45, 135, Forward, Back,
                 {{"right near", 1, {{4, 0, 1}}}, {"right far", 0, {{4, 0, -1}, {4, 0, -3}}}});
        AddGroup(cart, Back, 135, 225, Right, Left, {{"back", 0, {{0, 0, -4}}}});
        AddGroup(cart, Left, 225, 315, Back, Forward, {{"left", 0, {{-4, 0, 0}}}});
        std::deque<Ref<RoutePoint>> spares;
        // One spare for each transform that needs a route point: 4 sides with 2 borders each, and
        // 7 steps, 1 + 1 for the front, 1 + 2 for the right, 1 for the back and 1 for the left.
        // They start at X 100, far from the cart.
        for (int i = 0; i < 4 * 2 + 7; ++i) {
            spares.emplace_back(NewObject("Spare", {100, 0, static_cast<float>(i)}).Add<RoutePoint>());
        }
        // This comes after the last group, as the spares are counted for the complete set of
        // borders and steps.
        slots->SetRoutes(spares);
    }

    void AddGroup(SceneObject& cart, SlotsGroupDirection direction, float minAngle, float maxAngle,
                  SlotsGroupDirection left, SlotsGroupDirection right, const std::vector<SlotSpec>& specs) {
        EnemySlotGroup& group = slots->enemySlotGroup.emplace_back();
        group.slotDirection = direction;
        group.minAngle = minAngle;
        group.maxAngle = maxAngle;
        group.leftNextSlotDirection = left;
        group.rightNextSlotDirection = right;
        // Borders stand 6 units out at the ends of the side's range, so the right border of one
        // side shares its place with the left border of the next.
        group.leftBorder = cart.AddChild("Left border", Around(minAngle, 6));
        group.rightBorder = cart.AddChild("Right border", Around(maxAngle, 6));
        for (const SlotSpec& spec : specs) {
            SceneObject& object = cart.AddChild(spec.name);
            auto& slot = object.Add<EnemySlotInfo>();
            slot.priority = spec.priority;
            for (const Vector3& place : spec.places) {
                slot.transforms.emplace_back(object.AddChild("Step", place));
            }
            group.slotsInfo.emplace_back(slot);
            // The names are keys, so they must differ across all four sides; a repeated name would
            // hide the earlier slot from Slot and Named.
            slotsByName[spec.name] = slot;
        }
    }

    Ref<RoutePoint> Slot(const std::string& name) const {
        // A slot is recognised by the route point of its first step, because that is the point
        // which GetRoute hands to an attacker.
        return slots->RoutePointAt(slotsByName.at(name)->transforms.front());
    }

    Ref<RoutePoint> Border(SlotsGroupDirection direction, bool isRight) const {
        EnemySlotGroup* group = slots->GetGroup(direction);
        return slots->RoutePointAt(isRight ? group->rightBorder : group->leftBorder);
    }

    /// Sends an attacker from that direction, and returns the start of the route that it is given.
    Ref<RoutePoint> Arrive(float degrees, Ref<AttackController>* attacker = nullptr) {
        // 10 units out is beyond the borders, which stand at 6, so the attacker comes from outside
        // the ring.
        const Ref<AttackController> enemy = NewEnemy(Around(degrees, 10)).Get<AttackController>();
        if (attacker) {
            *attacker = enemy;
        }
        return slots->GetRoute(enemy);
    }

    /// A name for a route start, so that a failure reads well.
    std::string Named(const Ref<RoutePoint>& point) const {
        for (const auto& [name, slot] : slotsByName) {
            // The check on the point itself matters: a missing point could otherwise equal a slot
            // that has no route point, and "none" would be reported as that slot.
            if (point && point == Slot(name)) {
                return name;
            }
        }
        for (const EnemySlotGroup& group : slots->EnemySlotGroups()) {
            for (const bool isRight : {false, true}) {
                if (point && point == Border(group.slotDirection, isRight)) {
                    return fmt::format("{} {} border", static_cast<int>(group.slotDirection),
                                       isRight ? "right" : "left");
                }
            }
        }
        return point ? "elsewhere" : "none";
    }

    Ref<EnemiesSlotsController> slots;
    std::map<std::string, Ref<EnemySlotInfo>> slotsByName;
};

TEST_F(AttackSlots, AnAttackerTakesTheFirstFreeSlotByPriorityThenByDistanceOnItsSide) {
    struct Case {
        float degrees;
        const char* slot;
    };
    const Case cases[] = {
        {20, "front right"}, {340, "front left"},
        {80, "right far"}, // the nearer slot has a higher number
        {180, "back"},       {270, "left"},
        {45, "none"}, // on the edge between two sides: no side, and no new route
        {135, "none"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.degrees);
        // Frees the slots, so each attacker meets an empty ring and the cases don't depend on
        // their order.
        slots->Clear();
        EXPECT_EQ(Named(Arrive(each.degrees)), each.slot);
    }
    EXPECT_EQ(slots->GetAttackerAngle(Around(90, 3)), 90);
    EXPECT_NEAR(slots->GetAttackerAngle(Around(300, 3)), 300, 0.01f);
    EXPECT_EQ(slots->GetAttackerAngle({}), 0) << "one at the centre counts as ahead";
}

TEST_F(AttackSlots, AFullSideSendsAttackersRoundTheCartUntilOneFindsAFreeSlot) {
    // These two fill both front slots, which leaves the front without room for the next arrivals.
    Arrive(20);
    Arrive(340);
    Ref<AttackController> fromRightOfFront;
    Ref<AttackController> fromLeftOfFront;
    // At 10 degrees the attacker is nearer the right end of the front, so it goes to the corner at
    // 45, the left border of the right side. At 350 it is nearer the other end and goes to the
    // corner at 315.
    EXPECT_EQ(Named(Arrive(10, &fromRightOfFront)), Named(Border(Right, false)));
    EXPECT_EQ(Named(Arrive(350, &fromLeftOfFront)), Named(Border(Left, true)));
    EXPECT_TRUE(slots->WasSendToBorderRoute(fromRightOfFront));

    // At the border the first one finds the right side free; the record is gone.
    EXPECT_EQ(Named(slots->GetNextRoute(fromRightOfFront)), "right far");
    EXPECT_FALSE(slots->WasSendToBorderRoute(fromRightOfFront));

    // With the right and the back full, one that came in at the right side's left border walks on, always in at the
    // next side's left border, until the left side has room.
    Arrive(100);
    Arrive(180);
    Ref<AttackController> walker;
    EXPECT_EQ(Named(Arrive(10, &walker)), Named(Border(Right, false)));
    EXPECT_EQ(Named(slots->GetNextRoute(walker)), Named(Border(Back, false)));
    EXPECT_EQ(Named(slots->GetNextRoute(walker)), Named(Border(Left, false)));
    EXPECT_EQ(Named(slots->GetNextRoute(walker)), "left");
}

TEST_F(AttackSlots, ASlotIsFreedWhenItsOccupantDiesOrLeavesPlayButNotWhenItWalksAway) {
    struct Case {
        const char* what;
        std::function<void(SceneObject&)> happen;
        bool isFreed;
    };
    const Case cases[] = {
        {"dies", Kill, true},
        {"is taken off alive, as by its timeout", [](SceneObject& enemy) { enemy.SetActive(false); }, true},
        {"walks away",
         [](SceneObject& enemy) {
             enemy.SetPosition({0, 0, -60});
         },
         false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        slots->Clear();
        Ref<AttackController> occupant;
        // The back has a single slot, so whether a second arrival gets it shows directly whether
        // it was freed.
        ASSERT_EQ(Named(Arrive(180, &occupant)), "back");
        each.happen(occupant->Object());
        // If the slot is still held, the newcomer is sent elsewhere and the name differs from
        // "back".
        EXPECT_EQ(Named(Arrive(180)) == "back", each.isFreed);
    }
}

TEST_F(AttackSlots, SlotRoutesAreChainsOfSparePointsThatStandOnTheGroundWhereThereIsGround) {
    const Ref<EnemySlotInfo> far = slotsByName.at("right far");
    const Ref<RoutePoint> first = slots->RoutePointAt(far->transforms[0]);
    const Ref<RoutePoint> last = slots->RoutePointAt(far->transforms[1]);
    ASSERT_TRUE(first && last);
    EXPECT_EQ(first->allNextRoutePoints, (std::vector<Ref<RoutePoint>>{last}));
    EXPECT_THAT(last->Object().Position(), IsNear({4, 0, -3}));

    // A slab under the right side, 30 units down; none under the left. Rays reach 40 units below a slot.
    SceneObject& slab = NewObject("Slab", {6, -31, 0});
    slab.SetLayer(LayerType::terrain);
    slab.Add<Collider>(BoxShape{{8, 2, 20}});
    // The top of this one is at -44, beyond the 40 units that a ray reaches, so the left slot must
    // keep its height of 0 although there is ground below it.
    SceneObject& deep = NewObject("Deep", {-6, -45, 0});
    deep.SetLayer(LayerType::terrain);
    deep.Add<Collider>(BoxShape{{8, 2, 20}});
    slots->AdjustAllEnemiesSlotsPositions();
    EXPECT_THAT(last->Object().Position(), IsNear({4, -30, -3})) << "the route point rides on its slot";
    EXPECT_THAT(slotsByName.at("left")->transforms[0]->Position(), IsNear({-4, 0, 0}));
}

/// A cart that rolls straight ahead while it runs.
class RollingCart : public Component, public ICartBehaviour {
public:
    // In units per second. With gates 100 apart, each stretch of road takes 10 seconds, from which
    // the tests work out their waits.
    static constexpr float Speed = 10;

    int starts = 0;
    int stops = 0;
    bool isRolling = false;
    float reached = 0;

    float ReachedDistance() const override { return reached; }
    void Initialize(Ref<RoutePoint>, const std::vector<Ref<RoutePoint>>&) override {}
    void GroundCart() override {
        ++stops;
        isRolling = false;
    }
    void StartCart() override {
        ++starts;
        isRolling = true;
    }
    // The end of the route halts the cart without counting as a stop.
    void OnFinishedRoute() override { isRolling = false; }

private:
    void Update() override {
        if (isRolling) {
            // Distance and position advance by the same step, so the reported distance agrees with
            // the length of straight road covered.
            reached += Speed * Time::Delta();
            Object().Move(Object().Forward() * Speed * Time::Delta());
        }
    }
};

Template TestCartTemplate() {
    return {"TestCart", [](SceneObject& root) {
                root.Add<NetworkView>();
                root.Add<RigidBody>(RigidBody::Kinematic);
                auto& cart = root.Add<CartController>();
                cart.cartBehaviour = root.Add<RollingCart>();
                cart.cartHealthState = root.Add<HealthStateController>();
                cart.cartHealthState->SetHealth(100);
                cart.routeController = root.Add<RouteController>();
                cart.enemiesSlotsController = root.Add<EnemiesSlotsController>();
                cart.enemiesSlotsController->formationCenter = root;

                // The sphere that notices enemies sits on a child with a layer of its own, which
                // keeps its contacts apart from those of the gate trigger.
                SceneObject& threat = root.AddChild("Threat");
                threat.SetLayer(LayerType::OrcCartTrigger);
                // The sphere starts at the default radius. The controller widens it while a threat
                // is near and narrows it again afterwards, as the threat tests below expect.
                cart.threatSphereCollider =
                    threat.Add<Collider>(SphereShape{CartController::DefaultColliderRadius}).SetTrigger();
                cart.threatCollisionEvents = threat.Add<CollisionEvents>();

                SceneObject& front = root.AddChild("Gate trigger");
                // Reaches 1 unit ahead of the cart's middle. A gate's box is 1 deep, so the two
                // meet when the cart is still 1.5 short of the gate, about 9.85 seconds after
                // setting out for the first one.
                front.Add<Collider>(BoxShape{{2, 2, 2}}).SetTrigger();
                front.Add<PayloadGateTrigger>();
            }};
}

/// A small escort: a straight road along +Z with three stages, a gate at the end of each and one platform beside
/// each, and the cart at the start. Alone, offline.
class Escort : public EscortTest {
protected:
    static constexpr float GateSpacing = 100;

    Escort() {
        SetUpCollisionMatrix();
        escortMap.GameType = GameType::Payload;
        GameInfoCore::MapInfo = &escortMap;
        Network::SetOffline(true);
        Network::CreateRoom("Escort");
        Spawn([this](SceneObject& root) { Build(root); });
        // The cart isn't part of Build; the spawn controller creates it from the template. This
        // short wait lets that happen, as tests ask for Cart() right away.
        Step(0.1f);
    }

    // The static pointer refers to a member of this fixture and would dangle once the fixture is
    // gone, so it is cleared here.
    ~Escort() override { GameInfoCore::MapInfo = nullptr; }

    void Build(SceneObject& root) {
        root.name = "Rules";
        root.Add<NetworkView>();
        root.Add<HordeController>();
        root.Add<PauseController>();
        root.Add<SpawnController>();
        root.Add<FloatingTextController>();
        root.AddChild("Texts").Add<FloatingTextPool>().poolSize = 0;
        match = root.Add<WaveMatchController>();
        stages = root.Add<PayloadStageController>();

        auto& platforms = root.Add<TeleportsManager>();
        for (int i = 0; i < 3; ++i) {
            // Gates stand at Z 100, 200 and 300.
            const float z = GateSpacing * static_cast<float>(i + 1);
            SceneObject& gateObject = root.AddChild("Gate", {0, 0, z});
            gateObject.Add<Collider>(BoxShape{{20, 10, 1}}).SetTrigger();
            // Each platform is 30 units before its gate and 25 to the side, clear of the road.
            SceneObject& platformObject = root.AddChild("Platform", {25, 5, z - 30});
            platformObject.Add<NetworkView>();
            auto& platform = platformObject.Add<TeleportCollider>();
            platform.teleportCollider = platformObject.Add<Collider>(SphereShape{1}).SetTrigger();
            platform.visualEffects = platformObject.AddChild("Marker");
            // Platforms are listed in the order of the stages, so index i in the manager belongs
            // to stage i. Tests rely on this when they compare open platforms or pick one by
            // index.
            platforms.teleportColliders.emplace_back(platform);
            stages->payloadStages.push_back({.teleports = {platform}, .gate = gateObject.Add<PayloadGate>()});
        }

        auto& spawnPoint = root.AddChild("Road start").Add<RoutePoint>();
        auto& carts = root.Add<CartSpawnController>();
        // The same template is in the pool below, from which the cart can be made while the test
        // runs.
        carts.cartPrefab = cartTemplate;
        carts.spawnRoutePoint = spawnPoint;

        stages->matchSceneController = nullptr;
        stages->payloadStageChanger = root.Add<PayloadStageChanger>();
        stages->payloadStageChanger->payloadStageController = stages;
        auto& teleports = root.Add<PayloadTeleportController>();
        teleports.payloadStageController = stages;
        stages->payloadStageChanger->payloadTeleportController = teleports;
        stages->payloadFloatingTextsController = root.Add<PayloadFloatingTextsController>();
        stages->payloadFloatingTextsController->floatingTextController = root.Get<FloatingTextController>();

        auto& waves = root.Add<WavesController>();
        // Left disabled: the tests place their enemies themselves, and the conditions and the
        // break time are only wired up below.
        waves.SetEnabled(false);
        auto& survived = root.Add<PayloadWavesSpawningConditions>();
        survived.payloadStageController = stages;
        auto& next = root.Add<PayloadNextWaveCondition>();
        next.payloadStageController = stages;
        waves.wavesSpawningConditions = survived;
        waves.siegeWaveBreakTimeCalculator = root.Add<PayloadWaveBreakTimeCalculator>();
        waves.canStartNextWaveCondition = next;

        SceneObject& clock = root.AddChild("Clock");
        time = clock.Add<PayloadGameTimeController>();
        time->timer = clock.Add<Timer>();
        time->gameRestartTimer = clock.AddChild("Restart").Add<Timer>();
        time->timeToRestartGameText = clock.AddChild("Countdown").Add<Text>();
        // Hidden from the start. A match played alone must leave it so, which the first test
        // checks at the end.
        time->timeToRestartGameText->SetEnabled(false);
        time->mapVotingController = clock.AddChild("Vote").Add<MapVotingController>();

        escort = root.Add<PayloadController>();
        escort->payloadStageController = stages;
        // The match and the clock share one timer, so the duration shown by the clock is the one
        // that the controller runs.
        escort->gameDurationTimer = time->timer;
        escort->cartSpawnController = carts;
    }

    // Looked up on each call, as the cart doesn't exist yet while the fixture is being built.
    Ref<CartController> Cart() const { return CartController::Instance(); }
    RollingCart& Rolling() const { return *Cart()->Object().Get<RollingCart>(); }

    /// An enemy far off the road keeps the stage's wave going until the gate opens.
    void StartMatch() {
        // 500 units to the side is far outside the cart's threat sphere, so this enemy keeps the
        // wave alive without stopping the cart.
        straggler = NewEnemy({500, 0, 0});
        escort->StartPayloadMatch();
        StepFrames(2);
    }

    // Must be declared before the pool: members are initialised in this order, and the pool's
    // initialiser reads the template.
    Template cartTemplate = TestCartTemplate();
    TemplatePool pool{{cartTemplate}};
    Map escortMap;
    Ref<WaveMatchController> match;
    Ref<PayloadStageController> stages;
    Ref<PayloadGameTimeController> time;
    Ref<PayloadController> escort;
    Ref<SceneObject> straggler;
};

TEST_F(Escort, TheCartWaitsForTheStartAndTheLastGateEndsTheMatchWithoutAVoteAlone) {
    ASSERT_TRUE(Cart());
    EXPECT_EQ(stages->CurrentStageIndex(), -1);
    Step(1);
    EXPECT_EQ(Rolling().reached, 0) << "grounded until the match starts";

    std::vector<int> changes;
    int finishes = 0;
    // Listening begins before StartMatch, so the change to stage 0 is recorded too.
    stages->OnStageChanged.Add(stages, [&](int index) { changes.push_back(index); });
    stages->OnLastStageFinished.Add(stages, [&] { ++finishes; });
    StartMatch();
    EXPECT_EQ(stages->CurrentStageIndex(), 0);
    EXPECT_TRUE(Cart()->IsRunning());

    // 3 x 100 / 10 + 2 = 32 seconds, enough for the whole road with a little to spare.
    Step(GateSpacing * 3 / RollingCart::Speed + 2);
    // Passing the third gate adds no further change; it raises the event for the last stage
    // instead.
    EXPECT_EQ(changes, (std::vector<int>{0, 1, 2}));
    for (const PayloadStage& stage : stages->PayloadStages()) {
        EXPECT_TRUE(stage.Gate()->IsOpen());
    }
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(match->State(), GameStateWave::Over);
    // Alone there is no vote to count down to: the game-over window stays.
    EXPECT_FALSE(time->IsOver());
    EXPECT_FALSE(time->timeToRestartGameText->IsEnabled());
    // The drive takes about 30 seconds, so the clock must have run for more than 29 of them.
    EXPECT_GT(time->GameDurationTime(), GateSpacing * 3 / RollingCart::Speed - 1);
}

TEST_F(Escort, TheWaveNumberOfTheGameOverWindowIsTheStageTheCartHasReached) {
    const WavesUI& display = *Spawn([](SceneObject& root) {
                                  root.Add<NetworkView>();
                                  auto& waves = root.Add<WavesUI>();
                                  waves.waveNumberText = root.AddChild("Number").Add<Text>();
                                  root.Add<WavesProgressMessagess>().wavesUI = waves;
                              }).Get<WavesUI>();
    StartMatch();
    // Halfway to each gate, and past the last one.
    std::vector<int> shown;
    // Offsets the samples by half a stretch, so each is taken well away from a gate: at about 50,
    // 150 and 250 units, and at last after the road's end.
    Step(GateSpacing / RollingCart::Speed / 2);
    for (int stretch = 0; stretch < 4; ++stretch) {
        shown.push_back(display.WaveNumber());
        Step(GateSpacing / RollingCart::Speed);
    }
    // The number is the stage index plus 1. The fourth sample repeats 3, because no stage follows
    // the last gate.
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 3}));
    EXPECT_EQ(match->State(), GameStateWave::Over);
}

TEST_F(Escort, OnlyTheStagesPlatformsAcceptPlayersAndTheOldOnesCloseAfterTheWait) {
    StartMatch();
    const auto open = [] {
        std::vector<bool> states;
        for (const Ref<TeleportCollider>& platform : TeleportsManager::Instance()->teleportColliders) {
            states.push_back(platform->IsPlatformEnabled());
        }
        return states;
    };
    EXPECT_EQ(open(), (std::vector<bool>{true, false, false}));
    // 10.5 seconds takes the cart just through the first gate, and the check below comes soon
    // after, before the wait for closing has run out.
    Step(GateSpacing / RollingCart::Speed + 0.5f);
    ASSERT_EQ(stages->CurrentStageIndex(), 1);
    EXPECT_EQ(open(), (std::vector<bool>{true, true, false})) << "both while the players are moved";
    // Stops the cart beside an enemy, so it can't roll on to the second gate during the wait,
    // whatever the length of the delay.
    NewEnemy(Cart()->Object().Position() + Vector3{5, 0, 0});
    Step(PayloadStageChanger::teleportChangeDelay);
    EXPECT_EQ(open(), (std::vector<bool>{false, true, false}));

    // Out-of-range and repeated stages change nothing.
    int changes = 0;
    stages->OnStageChanged.Add(stages, [&](int) { ++changes; });
    // Below the first stage, the current stage, and one past the last, as valid indices run from 0
    // to 2.
    for (const int index : {-1, 1, 3}) {
        stages->StartStage(index);
    }
    EXPECT_EQ(changes, 0);
}

TEST_F(Escort, EnemiesStopTheCartUntilHalfASecondAfterTheLastThreatHasGone) {
    StartMatch();
    // Works out the place at each call, because the cart rolls on between the cases.
    const auto ahead = [this] { return Cart()->Object().Position() + Vector3{0, 0, 10}; };
    struct Case {
        const char* what;
        std::function<void(Escort&)> act;
        bool isRunningAfterASecond;
    };
    // Each case starts with one enemy beside the stopped cart, and does something while the restart is pending.
    const Case cases[] = {
        {"nothing", [](Escort&) {}, true},
        {"an arrow passes through the sphere",
         [&](Escort&) {
             // The arrow shares the enemies' layer and is a moving trigger like them, but it
             // carries no health. Its coming and going must neither hold the cart nor disturb the
             // pending restart.
             SceneObject& arrow = Spawn([&](SceneObject& root) {
                 root.SetPosition(ahead());
                 root.SetLayer(LayerType::bodyPart);
                 root.Add<RigidBody>(RigidBody::Kinematic);
                 root.Add<Collider>(SphereShape{0.1f}).SetTrigger();
             });
             // Long enough for the sphere to notice the arrow before it goes. Together with the
             // 0.2 seconds already waited this makes 0.3, still within the half second before the
             // restart.
             Step(0.1f);
             arrow.Destroy();
         },
         true},
        {"a dead enemy falls into it",
         [&](Escort&) {
             // It dies far down the road and is moved into the sphere afterwards, so the cart
             // meets it already dead.
             SceneObject& body = NewEnemy({0, 0, 500});
             Kill(body);
             body.SetPosition(ahead());
         },
         true},
        {"another enemy comes", [&](Escort&) { NewEnemy(ahead()); }, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        SceneObject& enemy = NewEnemy(ahead());
        Step(0.1f);
        ASSERT_FALSE(Cart()->IsRunning());
        EXPECT_EQ(Cart()->ThreatSphereRadius(), CartController::ExtendedColliderRadius);
        Kill(enemy);
        // Less than the half second of the restart delay, so the case acts while the restart is
        // pending; the full second afterwards takes it past the moment when the cart would start.
        Step(0.2f);
        each.act(*this);
        Step(1);
        EXPECT_EQ(Cart()->IsRunning(), each.isRunningAfterASecond);
        // Walks over a copy, because a killed enemy leaves the cart's own list while the loop
        // runs. The next case needs a cart that is free of threats.
        for (const Ref<HealthStateController>& threat : std::vector(Cart()->Enemies())) {
            Kill(threat->Object());
        }
        Step(1);
        ASSERT_TRUE(Cart()->IsRunning());
        EXPECT_EQ(Cart()->ThreatSphereRadius(), CartController::DefaultColliderRadius);
    }
}

TEST_F(Escort, AThreatIsReleasedWhenItLeavesTheWideSphereOrLeavesPlayAlive) {
    StartMatch();
    const Vector3 cart = Cart()->Object().Position();
    SceneObject& enemy = NewEnemy(cart + Vector3{10, 0, 0});
    Step(0.1f);
    ASSERT_FALSE(Cart()->IsRunning());
    // 30 is outside the default radius but inside the extended one. The sphere was widened when
    // the enemy came, so this distance doesn't yet count as leaving.
    enemy.SetPosition(cart + Vector3{30, 0, 0});
    Step(1);
    EXPECT_FALSE(Cart()->IsRunning()) << "between the two radii it still holds the cart";
    enemy.SetPosition(cart + Vector3{60, 0, 0});
    // Covers the half second of the restart delay once the enemy is out at 60 units, beyond the
    // wide sphere.
    Step(1);
    EXPECT_TRUE(Cart()->IsRunning());

    SceneObject& timedOut = NewEnemy(Cart()->Object().Position() + Vector3{5, 0, 0});
    Step(0.1f);
    ASSERT_FALSE(Cart()->IsRunning());
    // Switched off without dying and without moving out of the sphere, so the cart must notice
    // this in some way other than death or distance.
    timedOut.SetActive(false);
    Step(1);
    EXPECT_TRUE(Cart()->IsRunning()) << "an enemy gone alive must not hold the cart for good";
    EXPECT_TRUE(Cart()->Enemies().empty());
}

TEST_F(Escort, NothingRestartsADeadCartOrOneWhoseMatchIsOver) {
    StartMatch();
    int starts = 0;
    CartController::OnCartStart.Add(stages, [&] { ++starts; });
    Cart()->SetIsRunning(true);
    EXPECT_EQ(starts, 0) << "setting the current value raises nothing";

    SceneObject& enemy = NewEnemy(Cart()->Object().Position() + Vector3{5, 0, 0});
    Step(0.1f);
    // The match ends while the enemy still holds the cart. Its death then would normally lead to a
    // restart half a second later, and the full second waited below shows that none comes.
    match->GameOver();
    Kill(enemy);
    Step(1);
    EXPECT_FALSE(Cart()->IsRunning());
    EXPECT_EQ(starts, 0);
}

TEST_F(Escort, TheCartsDeathEndsTheMatchAtAnyStage) {
    int deaths = 0;
    CartController::OnCartDied.Add(stages, [&] { ++deaths; });
    StartMatch();
    // The cart has covered about 10 of the 100 units to the first gate, so it dies during stage 0
    // and the match can't have ended by a delivery.
    Step(1);
    Cart()->CartHealthState()->SetCurrentHealthPoints(0);
    StepFrames(2);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(match->State(), GameStateWave::Over);
    EXPECT_EQ(stages->CurrentStageIndex(), 0);
}

TEST_F(Escort, TheSkipAidClearsTheCartsWayAndRunsTheGameFastUntilItsGateOpens) {
    StartMatch();
    NewEnemy(Cart()->Object().Position() + Vector3{5, 0, 0});
    Step(0.1f);
    ASSERT_FALSE(Cart()->IsRunning());

    const std::vector<PayloadStage>& road = stages->PayloadStages();
    // Aims at the second gate. The cart isn't set down there at once: it keeps rolling, with the
    // game speeded up, and opens the first gate on its way.
    Cart()->TeleportCart(road[1].Gate());
    EXPECT_TRUE(Cart()->Enemies().empty());
    EXPECT_TRUE(Cart()->IsSkip());
    EXPECT_EQ(Time::Scale(), CartController::TeleportSpeed);
    // A few frames, in which an enemy that still counted would have stopped the cart again.
    StepFrames(10);
    EXPECT_TRUE(Cart()->IsRunning()) << "the enemy still beside it holds it no more";

    // The offline pause puts the normal pace back; closing it makes the game fast again.
    Time::SetScale(1);
    SinglePlayerPauseController::OnPauseClosed();
    EXPECT_EQ(Time::Scale(), CartController::TeleportSpeed);

    ASSERT_TRUE(StepFramesUntil([&] { return road[0].Gate()->IsOpen(); }));
    EXPECT_TRUE(Cart()->IsSkip()) << "an earlier gate is not the one aimed at";
    ASSERT_TRUE(StepFramesUntil([&] { return road[1].Gate()->IsOpen(); }));
    EXPECT_FALSE(Cart()->IsSkip());
    EXPECT_EQ(Time::Scale(), 1);
    // Once the skip is over, closing the pause must not bring the high speed back.
    SinglePlayerPauseController::OnPauseClosed();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(road[2].Gate()->IsOpen());
}

TEST_F(Escort, EnemiesComeEverMoreSlowlyTowardsTheEndOfAStage) {
    auto& delays = NewObject().Add<PayloadOrcSpawnTimeDelayCalculator>();
    delays.InitializeSpawnDelayStep(4, 1, 5);
    std::vector<float> seen;
    for (int k = 0; k < 4; ++k) {
        seen.push_back(delays.CalculateSpawnDelayStep());
    }
    // Four enemies between 1 and 5 give a step of (5 - 1) / 4 = 1. The step is added before the
    // value is returned, so the first delay is 2, the last is the maximum of 5, and 1 itself never
    // appears.
    EXPECT_EQ(seen, (std::vector<float>{2, 3, 4, 5}));
}

TEST_F(Escort, AStageCountdownEndsOnTimeForAPlayerOnAnotherStagesPlatform) {
    auto& countdown = NewObject().Add<StageTeleporter>();
    int teleported = 0;
    StageTeleporter::OnPlayerTeleported.Add(stages, [&] { ++teleported; });
    // The target is the second stage's platform, on which the player isn't standing. The countdown
    // has to run out all the same.
    countdown.TeleportAfterDelay(3, {TeleportsManager::Instance()->teleportColliders[1]});
    EXPECT_TRUE(countdown.IsPlayerOnWrongPlatform());
    // Just short of the 3 seconds; the next step takes it to 3.1. The further 3 seconds at the end
    // show that the countdown doesn't begin again.
    Step(2.9f);
    EXPECT_EQ(teleported, 0);
    Step(0.2f);
    EXPECT_EQ(teleported, 1);
    Step(3);
    EXPECT_EQ(teleported, 1);
}

TEST_F(Escort, TheVoiceSpeaksAtItsChancesAndKeepsQuietDuringItsCooldown) {
    const auto clip = [](const char* name) {
        // 64 zero samples are enough, since the test asks which list was chosen and not how it
        // sounds.
        return std::make_shared<AudioClip>(name, 0.5f, 1, [] { return std::vector<float>(64); });
    };
    SceneObject& voiceObject = NewObject("Voice");
    auto& voice = voiceObject.Add<PayloadSoundEffectsController>();
    // Switched off while its source, rates and clips are filled in, and on again when they are
    // complete, so it doesn't start work with half of them set.
    voice.SetEnabled(false);
    voice.audioSource = voiceObject.Add<AudioSource>();
    // A rate of 1 makes a draw certain, which takes chance out of the expectations below.
    voice.soundRatesData = {.percentageForShortEffect = 1,
                            .defaultPercentage = 1,
                            .percentageForNoCooldownEffect = 1,
                            .percentageForOnDiedClip = 1,
                            .percentageForNearPlayerClip = 1,
                            .percentageForCartStoppedClip = 1,
                            .percentageForCartStartedClip = 1,
                            .percentageForStagePerfectClip = 1};
    // Only the short lists get clips. The long ones stay empty, which the last part of the test
    // makes use of.
    voice.cartStoppedClipsShort = {clip("Halt")};
    voice.cartStartClipsShort = {clip("Onwards")};
    voice.dwarfGetHitClipsShort = {clip("Ouch")};
    voice.stageFinishedPerfectlyClipsShort = {clip("Flawless")};
    voice.SetEnabled(true);

    // A stage without a stop may earn praise; the first stage never does.
    stages->OnStageChanged(0);
    EXPECT_EQ(voice.CurrentClips(), nullptr);
    stages->OnStageChanged(1);
    // Compares addresses: CurrentClips points at the list last drawn from, so a list is recognised
    // whatever it contains.
    EXPECT_EQ(voice.CurrentClips(), &voice.stageFinishedPerfectlyClipsShort);
    Step(PayloadSoundEffectsController::waitForCooldown + 0.1f);

    // The match hasn't started and the cart is at rest, so it must be set running first; setting
    // it to a value that it already has raises nothing.
    Cart()->SetIsRunning(true);
    Cart()->SetIsRunning(false);
    EXPECT_EQ(voice.CurrentClips(), &voice.cartStoppedClipsShort);
    EXPECT_TRUE(voice.IsCooldown());
    Cart()->SetIsRunning(true);
    EXPECT_EQ(voice.CurrentClips(), &voice.cartStoppedClipsShort) << "the cooldown holds the next call back";
    // Raised during the cooldown on purpose: the list must change all the same, which the start of
    // the cart just above couldn't bring about.
    AttackControllerCore::OnDwarfGetHit();
    EXPECT_EQ(voice.CurrentClips(), &voice.dwarfGetHitClipsShort) << "blows need no cooldown";

    Step(PayloadSoundEffectsController::waitForCooldown + 0.1f);
    EXPECT_FALSE(voice.IsCooldown());
    // By now the cooldown is over, so it can't be the reason for the silence. The stop since the
    // last stage change is what rules out the praise.
    stages->OnStageChanged(2);
    EXPECT_EQ(voice.CurrentClips(), &voice.dwarfGetHitClipsShort) << "the cart stopped during this stage";

    // An empty list, once drawn, plays nothing and starts no cooldown.
    Cart()->SetIsRunning(false);
    Cart()->SetIsRunning(true);
    EXPECT_EQ(voice.CurrentClips(), &voice.cartStoppedClipsShort);
    Step(PayloadSoundEffectsController::waitForCooldown + 0.1f);
    // At 0 the short list is never drawn, so the stop turns to the long one, which is empty. It
    // becomes the current list, yet no cooldown begins.
    voice.soundRatesData.percentageForShortEffect = 0;
    Cart()->SetIsRunning(false);
    EXPECT_EQ(voice.CurrentClips(), &voice.cartStoppedClips);
    EXPECT_FALSE(voice.IsCooldown());
}

TEST_F(Escort, TheCartOvertakesThePlayerOncePerPass) {
    SceneObject& rig = NewObject("Rig");
    auto& eye = rig.AddChild("Eye", {0, 0, 5});
    rig.Add<PlayerCameraController>().cameraEye = eye.Add<Camera>();
    // The detector stands still at the origin and the eye moves past it, which is the same to the
    // rule as a cart that passes a player.
    NewObject("Escort front").Add<PayloadNearPlayerDetector>();
    int overtakes = 0;
    PayloadNearPlayerDetector::OnPlayerOvertake.Add(stages, [&] { ++overtakes; });
    StepFrames(3);
    // The eye begins at Z 5, ahead of the detector. -5 is the first overtaking, -6 changes
    // nothing, 4 puts the player ahead again, and -2 is the second.
    for (const float z : {-5.0f, -6.0f, 4.0f, -2.0f}) {
        eye.SetPosition({0, 0, z});
        StepFrames(3);
    }
    EXPECT_EQ(overtakes, 2) << "behind, still behind, ahead again, behind again";
}

/// The master of an online escort whose match has just ended.
class EscortClock : public NetworkFixture {
protected:
    EscortClock() {
        // The wording is set here, so the expected lines don't depend on a loaded language.
        LocalizedStringsCore::lbMapVotingWillStartIn = "Map voting will start in";
        LocalizedStringsCore::lbSeconds = "seconds";
        LocalizedStringsCore::lbSecond = "second";
        Scenes::Register("Escort", [this](Scene& scene) {
            SceneObject& clock = scene.Add("Clock");
            clock.Add<NetworkView>();
            time = clock.Add<PayloadGameTimeController>();
            time->timer = clock.Add<Timer>();
            time->gameRestartTimer = clock.AddChild("Restart").Add<Timer>();
            time->timeToRestartGameText = clock.AddChild("Countdown").Add<Text>();
            auto& vote = clock.AddChild("Vote").Add<MapVotingController>();
            vote.MapVoteWindow = clock.AddChild("Vote window");
            vote.timerText = clock.AddChild("Vote timer").Add<Text>();
            time->mapVotingController = vote;
        });
        EnterCamp();
        Network::LoadLevel("Escort");
        Settle();
    }

    const std::string& Shown() const { return time->timeToRestartGameText->text; }

    Ref<PayloadGameTimeController> time;
};

TEST_F(EscortClock, CountsTheSecondsDownToTheVoteAndOpensItOnce) {
    time->StartGameRestartCountdown();
    StepFrames();
    EXPECT_EQ(Shown(), "Map voting will start in 15 seconds");
    // One frame has already passed, so this brings the total to 14.2 seconds. The 0.8 left are
    // shown rounded up, as "01", with the singular word.
    Step(14.2f - FrameTime);
    EXPECT_EQ(Shown(), "Map voting will start in 01 second");
    EXPECT_EQ(Logged("Map Voting started"), 0);
    // At 15.2 seconds the countdown has run out. Two more seconds must not open a second vote.
    Step(1);
    EXPECT_EQ(Logged("Map Voting started"), 1);
    Step(2);
    EXPECT_EQ(Logged("Map Voting started"), 1);
    EXPECT_FALSE(time->IsOver());
}

/// This client has joined the escort of another master; a third player is in the room too.
class SlotsJoiner : public NetworkFixture {
protected:
    SlotsJoiner() {
        Scenes::Register("Escort", [this](Scene& scene) {
            SceneObject& rules = scene.Add("Rules");
            rules.Add<NetworkView>();
            rules.Add<OnJoinSynchronizerController>();
            SceneObject& cart = scene.Add("Cart");
            cart.Add<NetworkView>();
            slots = cart.Add<EnemiesSlotsController>();
            slots->formationCenter = cart;
            // Two groups of 2 and 1 slots. Their different sizes let the test send lists that have
            // the wrong number of groups or the wrong number of slots in a group.
            for (const int count : {2, 1}) {
                EnemySlotGroup& group = slots->enemySlotGroup.emplace_back();
                for (int i = 0; i < count; ++i) {
                    group.slotsInfo.emplace_back(cart.AddChild("Slot").Add<EnemySlotInfo>());
                }
            }
            for (int i = 0; i < 2; ++i) {
                SceneObject& orc = scene.Add("Orc");
                orc.Add<NetworkView>();
                orc.Add<HealthStateController>().SetHealth(10);
                // The attack controllers are kept because their view ids are what the network call
                // uses to name an occupant.
                orcs.emplace_back(orc.Add<AttackController>());
            }
        });
        EnterCamp();
        Network::LoadLevel("Escort");
        Settle();
    }

    std::vector<bool> Occupied() const {
        std::vector<bool> occupied;
        // Flattens the groups in order: both slots of the first, then the one of the second.
        for (const EnemySlotGroup& group : slots->EnemySlotGroups()) {
            for (const Ref<EnemySlotInfo>& slot : group.slotsInfo) {
                occupied.push_back(!slot->IsEmpty());
            }
        }
        return occupied;
    }

    // Members are initialised before the constructor's body runs, so both other players exist
    // before this client enters the camp and loads the level.
    WireClient master = OtherPlayer();
    WireClient ordinary = OtherPlayer();
    Ref<EnemiesSlotsController> slots;
    std::vector<Ref<AttackController>> orcs;
};

TEST_F(SlotsJoiner, TakesTheSlotsOnlyFromTheMasterAndInTheirShapeAndWatchesTheOccupants) {
    const int first = orcs[0]->ViewId();
    const int second = orcs[1]->ViewId();
    using Ids = std::vector<std::vector<int>>;
    const struct {
        WireClient* sender;
        Ids ids;
    } refused[] = {
        {&ordinary, {{first, -1}, {second}}},
        {&master, {{first, -1}}},
        {&master, {{first, -1, 7}, {second}}},
        {&master, {{first}, {second}}},
    };
    for (const auto& each : refused) {
        CallFrom(*each.sender, slots->ViewId(), "SynchronizeSlots", each.ids);
    }
    // Lets the calls arrive before the slots are read; otherwise they would look empty merely
    // because nothing had been delivered.
    Settle();
    EXPECT_EQ(Occupied(), (std::vector<bool>{false, false, false}));

    // No object has the id 424242. That slot stays empty while the rest of the list is still
    // taken, unlike a list of the wrong shape, which is dropped whole.
    CallFrom(master, slots->ViewId(), "SynchronizeSlots", Ids{{first, 424242}, {second}});
    Settle();
    EXPECT_EQ(Occupied(), (std::vector<bool>{true, false, true})) << "an occupant that is not here is skipped";

    // Should this client become master, a slot must free up when its occupant dies.
    orcs[1]->Object().Get<HealthStateController>()->SetCurrentHealthPoints(0);
    EXPECT_EQ(Occupied(), (std::vector<bool>{true, false, false}));
}

} // namespace
} // namespace Halvesk
