#include "content/templates/escort/EscortIndicators.h"
#include "archery/hits/HealthStateController.h"
#include "content/CollisionMatrix.h"
#include "content/templates/escort/CartTemplates.h"
#include "coop/escort/CartController.h"
#include "coop/escort/EnemiesSlotsController.h"
#include "coop/escort/PayloadGameTimeController.h"
#include "coop/escort/PayloadStageController.h"
#include "coop/escort/indicators/CartDirectionIndicator.h"
#include "coop/escort/indicators/PayloadProgressDisplayController.h"
#include "coop/match/WaveMatchController.h"
#include "coop/pause/PauseController.h"
#include "coop/waves/WavesController.h"
#include "enemies/curves/SplineCreator.h"
#include "enemies/routes/RouteController.h"
#include "foundation/layers/LayerType.h"
#include "foundation/objects/CollisionEvents.h"
#include "foundation/pools/PrefabPoolController.h"
#include "platform/network/Network.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "support/SceneTest.h"
#include "ui/localization/LocalizedStringsCore.h"

namespace Halvesk {
namespace {

/// Stands for the cart's way of moving: only how far it has come is read.
class StandingCart : public Component, public ICartBehaviour {
public:
    // Written directly by the tests; the arrow bursts start from this distance.
    float reached = 0;

    float ReachedDistance() const override { return reached; }
    // This and the other orders do nothing, so the distance changes only when a test sets it.
    void Initialize(Ref<RoutePoint>, const std::vector<Ref<RoutePoint>>&) override {}
    void GroundCart() override {}
    void StartCart() override {}
    void OnFinishedRoute() override {}
};

/// A straight road of 40 units along +Z, ground under its first 30, a cart at its start and the local pool.
class RoadArrows : public SceneTest {
protected:
    static constexpr float RoadLength = 40;

    // The cart and spawner are built last because the spawner needs the road, the ground and the
    // pool that its arrows come from.
    RoadArrows() {
        SetUpCollisionMatrix();
        Network::SetOffline(true);
        Network::CreateRoom("Arrows");
        NewObject("Pool").Add<PrefabPoolController>();
        // The box is 2 high and centred 1 below its object, which is placed at height 1 and z 15.
        // Its top is therefore at height 1 and it spans z from 0 to 30, leaving the last 10 units
        // of the road without ground.
        Template("Ground", [](SceneObject& root) {
            root.SetLayer(LayerType::terrain);
            root.Add<Collider>(BoxShape{{20, 2, 30}}, Vector3{0, -1, 0});
        }).Instantiate({0, 1, 15});
        road = NewObject("Road").Add<SplineCreator>();
        // The four control points lie at z of 0, about 13.3, about 26.7 and 40, on a straight line
        // at height 0.
        for (int point = 0; point < 4; ++point) {
            road->Spline.MovePoint(point, {0, 0, RoadLength * static_cast<float>(point) / 3}, false);
        }
        road->Spline.UpdateEvenlySpacedPoints();
        // The controller's references are filled inside the spawn callback, so it has its
        // behaviour, health, route, slots and threat sphere from the outset. The health makes it a
        // living cart.
        cart = Spawn([](SceneObject& root) {
                   root.Add<NetworkView>();
                   auto& controller = root.Add<CartController>();
                   controller.cartBehaviour = root.Add<StandingCart>();
                   controller.cartHealthState = root.Add<HealthStateController>();
                   controller.cartHealthState->SetHealth(100);
                   controller.routeController = root.Add<RouteController>();
                   controller.enemiesSlotsController = root.Add<EnemiesSlotsController>();
                   controller.threatSphereCollider = root.Add<Collider>(SphereShape{20}).SetTrigger();
                   controller.threatCollisionEvents = root.Add<CollisionEvents>();
               }).Get<StandingCart>();
        spawner = Spawn([this](SceneObject& root) {
                      auto& arrows = root.Add<CartDirectionIndicatorsSpawner>();
                      arrows.splineCreator = road;
                      // With a growth of 0.25 and a maximum of 1 a burst has four arrows. At 0.1
                      // Hz a burst is due every 10 seconds, longer than the 4.5 seconds the first
                      // test lets pass before the cart is grounded, so it sees a single burst.
                      arrows.alphaGrowth = 0.25f;
                      arrows.maxAlpha = 1;
                      arrows.distanceBetweenIndicators = 3;
                      arrows.spawningFrequencyHz = 0.1f;
                      arrows.indicatorPrefab = CartDirectionIndicatorTemplate();
                  }).Get<CartDirectionIndicatorsSpawner>();
    }

    static std::vector<Ref<CartDirectionIndicator>> Arrows() {
        std::vector<Ref<CartDirectionIndicator>> arrows;
        for (const Ref<CartDirectionIndicator>& arrow : Scenes::FindAll<CartDirectionIndicator>()) {
            // Arrows returned to the pool are inactive and are left out, so an empty result means
            // that none is on the road.
            if (arrow->Object().IsActive()) {
                arrows.push_back(arrow);
            }
        }
        // Sorted by distance along the road: the front is the arrow nearest its start and the back
        // the one furthest on.
        std::ranges::sort(arrows, {}, &CartDirectionIndicator::CurrentDistance);
        return arrows;
    }

    Ref<SplineCreator> road;
    Ref<StandingCart> cart;
    Ref<CartDirectionIndicatorsSpawner> spawner;
};

// Follows one burst from its creation, through the fade-in and past the edge of the ground, to its
// return to the pool.
TEST_F(RoadArrows, ABurstRunsFromTheCartOnwardsEachArrowMoreOpaqueAndFadesIn) {
    cart->reached = 5;
    CartController::OnCartStart();
    const std::vector<Ref<CartDirectionIndicator>> arrows = Arrows();
    ASSERT_EQ(arrows.size(), 4u);
    for (std::size_t index = 0; index < arrows.size(); ++index) {
        // From a cart at 5 the arrows stand at 5, 8, 11 and 14 with target opacities of 0.25, 0.5,
        // 0.75 and 1. No frame has been stepped, so all of them are still fully transparent.
        EXPECT_NEAR(arrows[index]->CurrentDistance(), 5 + 3 * static_cast<float>(index), 1e-4f);
        EXPECT_EQ(arrows[index]->TargetAlpha(), 0.25f * static_cast<float>(index + 1));
        EXPECT_EQ(arrows[index]->CurrentAlpha(), 0);
        EXPECT_TRUE(arrows[index]->IsAppearing());
    }
    // Over the ground they glide just above it; beyond it, at the road's own height.
    EXPECT_NEAR(arrows[0]->Object().Position().y, 1.25f, 1e-3f);
    // Two seconds cover the whole fade-in; the opacity must then equal its target exactly and have
    // reached the renderer as well.
    Step(2);
    for (const Ref<CartDirectionIndicator>& arrow : arrows) {
        EXPECT_EQ(arrow->CurrentAlpha(), arrow->TargetAlpha());
        EXPECT_EQ(arrow->renderer->Properties().color->a, arrow->TargetAlpha());
        EXPECT_FALSE(arrow->IsAppearing());
    }
    // After 4.5 seconds in all, the foremost arrow is past z 30, where the ground ends, and must
    // have come down to the road's own height of 0.
    Step(2.5f);
    ASSERT_FALSE(Arrows().empty());
    EXPECT_GT(Arrows().back()->CurrentDistance(), 30);
    EXPECT_NEAR(Arrows().back()->Object().Position().y, 0, 1e-3f);

    // They go back to the pool at the end of the road, still fading in or not, and stopping leaves them be.
    CartController::OnCartGrounded();
    EXPECT_FALSE(Arrows().empty());
    Step(5);
    EXPECT_TRUE(Arrows().empty());
}

TEST_F(RoadArrows, ACartBeyondTheRoadsEndPutsItsBurstThereAndItIsGoneTheNextFrame) {
    // 50 on a road of 40: the start of the burst has to be held at the spline's length, not placed
    // beyond it.
    cart->reached = RoadLength + 10;
    CartController::OnCartStart();
    const std::vector<Ref<CartDirectionIndicator>> arrows = Arrows();
    ASSERT_EQ(arrows.size(), 4u);
    EXPECT_NEAR(arrows.front()->CurrentDistance(), road->Spline.Length(), 1e-4f);
    StepFrames();
    EXPECT_TRUE(Arrows().empty());
    // Taken again from the pool, an arrow starts clear.
    cart->reached = 0;
    spawner->SpawnVizualizer();
    EXPECT_EQ(Arrows().front()->CurrentAlpha(), 0);
    EXPECT_FALSE(Arrows().front()->IsVanishing());
}

/// Three stages, a clock and the board, before the match.
class StageBoard : public SceneTest {
protected:
    // The board is made last, from the clock and the stage controller it reads, and a frame is
    // stepped so that its widgets are filled before a test looks at them. The waves controller is
    // disabled; the tests raise its wave change themselves.
    StageBoard() {
        Network::SetOffline(true);
        Network::CreateRoom("Board");
        NewObject("Synchronizer").Add<NetworkView>();
        match = Spawn([](SceneObject& root) {
                    root.Add<NetworkView>();
                    root.Add<PauseController>();
                    root.Add<WaveMatchController>();
                    root.Add<WavesController>().SetEnabled(false);
                }).Get<WaveMatchController>();
        Scenes::OnSceneLoaded(Scenes::Active(), LoadMode::Single);
        SceneObject& services = Spawn([](SceneObject& root) {
            root.Add<NetworkView>();
            root.Add<PayloadStageController>().payloadStages.resize(3);
            root.Add<PayloadGameTimeController>();
            root.Add<HealthStateController>().SetHealth(10);
        });
        clock = services.Get<PayloadGameTimeController>();
        cartHealth = services.Get<HealthStateController>();
        board = AddPayloadProgressBoard(NewObject("Board"), *clock, *services.Get<PayloadStageController>());
        StepFrames();
    }

    std::string Shown() const { return board->stageProgressText->text; }
    // Builds the expected text from the localized label, so the tests do not depend on the wording
    // of one language.
    std::string Stage(const std::string& count) const {
        return std::string(LocalizedStringsCore::lbStage) + " " + count;
    }

    Ref<WaveMatchController> match;
    Ref<PayloadGameTimeController> clock;
    Ref<HealthStateController> cartHealth;
    Ref<PayloadProgressDisplayController> board;
};

// Goes from no stage to the second of three, then ends the match with no cart in the scene.
TEST_F(StageBoard, CountsTheStagesFromNoneAndKeepsTheLastOneReachedByACartThatDied) {
    EXPECT_EQ(board->StagesCount(), 3);
    EXPECT_EQ(Shown(), Stage("0/3"));
    EXPECT_EQ(board->stateProgressSlider->maxValue, 3);

    match->StartWaveMatch();
    // The wave index counts from 0. Index 1 is the second stage, so the text shows 2/3, while the
    // slider shows the one stage already completed.
    WavesController::OnActiveWaveIndexChange(1);
    EXPECT_EQ(Shown(), Stage("2/3"));
    EXPECT_EQ(board->stateProgressSlider->Value(), 1);
    // 75 seconds is 1 minute and 15 seconds, shown with both parts padded to two digits.
    clock->SetGameDurationTime(75);
    EXPECT_EQ(board->scoreboardTimeText->text, "01:15");
    EXPECT_EQ(board->gameTimeText->text, std::string(LocalizedStringsCore::txtGameTime));

    // Without a living cart the finished match leaves the stage that was reached.
    WaveMatchController::OnGameFinished();
    EXPECT_EQ(Shown(), Stage("2/3"));
}

TEST_F(StageBoard, AWonMatchFillsTheBoard) {
    NewObject("Cart").Add<StandingCart>();
    Ref<CartController> cart = Spawn([this](SceneObject& root) {
                                   root.Add<NetworkView>();
                                   auto& controller = root.Add<CartController>();
                                   controller.cartBehaviour = root.Add<StandingCart>();
                                   // Shares the health component on the services object, which the
                                   // fixture set to 10, so the cart counts as alive; the assertion
                                   // below makes sure of that before the match ends.
                                   controller.cartHealthState = cartHealth;
                                   controller.routeController = root.Add<RouteController>();
                                   controller.enemiesSlotsController = root.Add<EnemiesSlotsController>();
                                   controller.threatSphereCollider = root.Add<Collider>(SphereShape{20}).SetTrigger();
                                   controller.threatCollisionEvents = root.Add<CollisionEvents>();
                               }).Get<CartController>();
    ASSERT_TRUE(cart->IsAlive());
    match->StartWaveMatch();
    // The last index of three already brings the text to 3/3. It is the slider, which counts
    // completed stages, that tells whether the win filled the board: it must end at 3.
    WavesController::OnActiveWaveIndexChange(2);
    WaveMatchController::OnGameFinished();
    EXPECT_EQ(Shown(), Stage("3/3"));
    EXPECT_EQ(board->stateProgressSlider->Value(), 3);
}

} // namespace
} // namespace Halvesk
