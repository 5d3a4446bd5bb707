/*
 * Checks how the dwarf troop changes formation, keeps its spacing, takes damage and animates, on
 * flat straight routes where the expected places can be computed. The Troop fixture builds three
 * column routes, instantiates the troop and initialises its cart behaviour, which the tests then
 * drive with start and ground orders. Those orders set the formation, and the dwarfs' movement,
 * speed and animator flags are read back after stepping. Because the roads run along +Z, a dwarf's
 * x tells its column and its z the distance marched. The animator test at the end needs no troop
 * and works on a single figure.
 */
#include "archery/hits/HealthStateController.h"
#include "content/CollisionMatrix.h"
#include "content/models/escort/DwarfModel.h"
#include "content/templates/escort/CartTemplates.h"
#include "coop/escort/CartController.h"
#include "coop/escort/dwarfs/CartWithDwarfsBehaviourController.h"
#include "coop/escort/dwarfs/DwarfAnimatorController.h"
#include "coop/escort/dwarfs/DwarfController.h"
#include "coop/escort/dwarfs/DwarfFormationTransitionStates.h"
#include "coop/escort/dwarfs/DwarfOffsetSetter.h"
#include "coop/escort/dwarfs/DwarfsAttackTargetController.h"
#include "coop/escort/dwarfs/DwarfsColumnSpeedChanger.h"
#include "coop/escort/dwarfs/DwarfsFormationController.h"
#include "coop/match/WaveMatchController.h"
#include "coop/pause/PauseController.h"
#include "enemies/curves/SplineCreator.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/routes/RouteController.h"
#include "enemies/routes/RoutePoint.h"
#include "foundation/match/OnJoinSynchronizerController.h"
#include "platform/animation/Animator.h"
#include "platform/network/Network.h"
#include "platform/scene/Scenes.h"
#include "support/SceneTest.h"
#include "support/TemplatePool.h"

#include <set>

namespace Halvesk {
namespace {

// Long enough that the troop stays on the road in all the marches below.
constexpr float RoadLength = 200;

/// Three straight column routes side by side along +Z, tagged with their columns, and the troop at their start, in an
/// offline room before the match.
class Troop : public SceneTest {
protected:
    // The routes are added and listed before the troop is created, and the troop's behaviour is
    // initialised last, when the column starts can be handed to it. The match is left unstarted,
    // so the tests begin in the menu state.
    Troop() {
        SetUpCollisionMatrix();
        Network::SetOffline(true);
        Network::CreateRoom("Troop");
        NewObject("Services").Add<NetworkView>();
        NewObject("Synchronizer").Add<OnJoinSynchronizerController>();
        match = Spawn([](SceneObject& root) {
                    root.Add<NetworkView>();
                    root.Add<PauseController>();
                    root.Add<WaveMatchController>();
                }).Get<WaveMatchController>();
        Scenes::OnSceneLoaded(Scenes::Active(), LoadMode::Single);
        for (const auto& [column, x] : {std::pair{ColumnTag::LeftColumn, -TroopColumnSpacing},
                                        {ColumnTag::MiddleColumn, 0.0f},
                                        {ColumnTag::RightColumn, TroopColumnSpacing}}) {
            // Pushed left, middle, right; index 1 is therefore the middle column, which is passed
            // as the cart's own route.
            columnStarts.emplace_back(AddColumn(column, x));
        }
        RoutePoint::InitializeAllRoutePointsList();
        troop = Network::InstantiateRoomObject(DwarfTroopCartTemplate().Name(), {0, 0, 0});
        behaviour = troop->Get<CartWithDwarfsBehaviourController>();
        formation = troop->Get<DwarfsFormationController>();
        behaviour->Initialize(columnStarts[1], columnStarts);
    }

    static Ref<RoutePoint> AddColumn(ColumnTag column, float x) {
        SceneObject& end = NewObject("ColumnEnd", {x, 0, RoadLength});
        auto& last = end.Add<RoutePoint>();
        SceneObject& start = Spawn([&](SceneObject& root) {
            root.SetPosition({x, 0, 0});
            auto& spline = root.Add<SplineCreator>();
            // All four control points lie on one line, at z of 0, about 66.7, about 133.3 and 200,
            // so the curve is straight and x stays constant along it.
            spline.Spline.MovePoint(0, {x, 0, 0}, false);
            spline.Spline.MovePoint(1, {x, 0, RoadLength / 3}, false);
            spline.Spline.MovePoint(2, {x, 0, RoadLength * 2 / 3}, false);
            spline.Spline.MovePoint(3, {x, 0, RoadLength}, false);
            spline.Spline.UpdateEvenlySpacedPoints();
            auto& point = root.Add<RoutePoint>();
            point.splineCreator = spline;
            point.allNextRoutePoints = {last};
            root.Add<FormationColumnTag>().columnTag = column;
        });
        return start.Get<RoutePoint>();
    }

    // The order is that of the child search, and the tests that index into the result rely on it
    // staying the same between calls.
    std::vector<Ref<DwarfController>> Dwarfs() const { return troop->GetAllInChildren<DwarfController>(); }

    // Six seconds is enough for the side dwarfs to leave the shield line and for the whole troop
    // to be running.
    void StartMarching() {
        behaviour->StartCart();
        Step(6);
    }

    // Its initializer runs before the constructor's body, which instantiates the troop by its
    // template's name.
    TemplatePool pool{{DwarfTroopCartTemplate()}};
    Ref<WaveMatchController> match;
    std::vector<Ref<RoutePoint>> columnStarts;
    Ref<SceneObject> troop;
    Ref<CartWithDwarfsBehaviourController> behaviour;
    Ref<DwarfsFormationController> formation;
};

// No time has been stepped since the troop was initialised, so the distances are the starting ones
// and can be compared closely.
TEST_F(Troop, StartsInItsColumnsWithTheFrontDwarfsAheadBeforeTheMatch) {
    ASSERT_EQ(match->State(), GameStateWave::Menu);
    for (const Ref<DwarfController>& dwarf : Dwarfs()) {
        const int order = dwarf->formationColumnTag->OrderInCollumn();
        // The order counts from the front. In a column of three, orders 1, 2 and 3 would stand at
        // 2, 1 and 0 spacings from the start of the road, so the last dwarf is at the very
        // beginning and the cart's reached distance is that of the front one.
        const float expected = TroopDwarfSpacing * static_cast<float>(TroopDwarfsInColumn - order);
        SCOPED_TRACE(testing::Message() << "order " << order);
        EXPECT_NEAR(dwarf->RouteController()->CurrentDistanceOnSpline, expected, 0.001f);
        EXPECT_THAT(dwarf->Object().Position(),
                    IsNear(dwarf->RouteController()->Spline()->GetPointAtDistance(expected)));
    }
    EXPECT_NEAR(behaviour->ReachedDistance(), TroopDwarfSpacing * (TroopDwarfsInColumn - 1), 0.001f);
}

TEST_F(Troop, HoldsAShieldLineWhileTheCartStandsAndMarchesInColumnsWhenItGoes) {
    // Grounded by its cart when it came, the troop forms its shield line round the mine cart.
    Step(5);
    ASSERT_EQ(formation->FormationState(), DwarfFormationState::Defensive);
    for (const Ref<SideDwarfDefensiveFormationTransitionState>& side :
         troop->GetAllInChildren<SideDwarfDefensiveFormationTransitionState>()) {
        const SceneObject& dwarf = side->Object();
        const Ref<DwarfController> controller = dwarf.Get<DwarfController>();
        // The model, not the dwarf's root, stands on the spot, facing out.
        EXPECT_THAT(controller->ModelTransform()->Position(), IsNear(side->defensiveSpot->Position(), 0.05f));
        EXPECT_LT(Angle(dwarf.Rotation(), side->defensiveSpot->Rotation()), 1);
        EXPECT_TRUE(controller->DwarfAnimatorController()->IsShieldIdling());
        EXPECT_FALSE(controller->dwarfMovementController->CanMove());
    }

    // The side dwarfs set out one by one, and the troop is between formations until the last is on the road.
    behaviour->StartCart();
    // The state is sampled after every step, because a look at the end alone would show only the
    // final one and miss the transition.
    std::set<DwarfFormationState> seen;
    for (int frame = 0; frame < 540; ++frame) {
        StepFrames();
        seen.insert(formation->FormationState());
    }
    EXPECT_TRUE(seen.contains(DwarfFormationState::DuringTransition));
    ASSERT_EQ(formation->FormationState(), DwarfFormationState::Running);
    const float front = behaviour->ReachedDistance();
    // The front dwarf started at one spacing less than the column's length in dwarfs, so the extra
    // 3 shows that the column really moved on.
    EXPECT_GT(front, TroopDwarfSpacing * (TroopDwarfsInColumn - 1) + 3);
    for (const Ref<DwarfController>& dwarf : Dwarfs()) {
        EXPECT_TRUE(dwarf->dwarfMovementController->CanMove());
        EXPECT_TRUE(dwarf->DwarfAnimatorController()->IsRunning());
        // Back on its own column, heading along the road.
        const Vector3 place = dwarf->Object().Position();
        // Turns the column tag into an x position: left is 0 and gives minus one spacing, middle
        // is 1 and gives 0, right is 2 and gives plus one spacing.
        const float column = static_cast<float>(static_cast<int>(dwarf->_ColumnTag()) - 1) * TroopColumnSpacing;
        EXPECT_NEAR(place.x, column, 0.01f);
        EXPECT_LT(Angle(dwarf->Object().Forward(), Axis::Forward), 1);
    }

    // A stop as the side dwarfs set out again is overtaken by the newest order.
    behaviour->GroundCart();
    StepFrames(3);
    behaviour->StartCart();
    Step(6);
    EXPECT_EQ(formation->FormationState(), DwarfFormationState::Running);
    EXPECT_GT(behaviour->ReachedDistance(), front + 3);
}

// Displaces one dwarf and follows its speed multiplier until it has caught up, then checks that
// leaving the march clears any correction still under way.
TEST_F(Troop, KeepsEachDwarfAtItsPlaceInItsColumnWhileMarching) {
    StartMarching();
    const Ref<DwarfsColumnSpeedChanger> speeds = troop->Get<DwarfsColumnSpeedChanger>();
    ASSERT_TRUE(speeds->IsEnabled());
    const DwarfsColumnSpeedChanger::dwarf& last = speeds->Dwarfs().back();
    // The last of a column falls behind: it speeds up, and goes back to its pace once it has passed its place.
    last.Transform->Move(Axis::Back * 3);
    last.DwarfController->RouteController()->CurrentDistanceOnSpline -= 3;
    StepFrames();
    EXPECT_TRUE(last.DwarfController->CanChangeSpeed);
    EXPECT_GT(last.DwarfController->SpeedFactorOvertime, 0);
    float fastest = 1;
    // The frame limit makes a dwarf that does not catch up fail the check below instead of looping
    // for ever. The highest multiplier is kept because it is back at 1 by the time the loop ends.
    for (int frame = 0; frame < 2000 && last.DwarfController->CanChangeSpeed; ++frame) {
        StepFrames();
        fastest = std::max(fastest, last.EnemyMovementController->LocalSpeedMultiplier);
    }
    EXPECT_GT(fastest, 1.1f);
    EXPECT_FALSE(last.DwarfController->CanChangeSpeed);
    // Compared exactly: the multiplier has to be restored to 1, not merely come near it, or the
    // dwarf would slowly drift from its place.
    EXPECT_EQ(last.EnemyMovementController->LocalSpeedMultiplier, 1);

    // Into the shield line, every dwarf goes at its own pace again.
    last.DwarfController->ChangeDwarfSpeedOverTime(0.5f);
    behaviour->GroundCart();
    EXPECT_FALSE(speeds->IsEnabled());
    EXPECT_FALSE(last.DwarfController->CanChangeSpeed);
}

// Sends two hits through the troop's shared target: one to see which dwarf answers, one to bring
// the health to zero.
TEST_F(Troop, BlowsLowerTheTroopsHealthAndTheNearestDwarfBlocksThem) {
    StartMarching();
    const Ref<DwarfsAttackTargetController> target = troop->Get<DwarfsAttackTargetController>();
    const Ref<HealthStateController> health = troop->Get<HealthStateController>();
    const std::vector<Ref<DwarfController>> dwarfs = Dwarfs();
    EXPECT_EQ(target->GetPhotonID(), troop->Get<NetworkView>()->Id());

    // The blow comes from just beside and above dwarf 2, so that dwarf is the nearest and dwarf 1,
    // further away, must not react.
    const Vector3 beside = dwarfs[2]->ModelTransform()->Position() + Vector3{0.6f, 3, 0.2f};
    target->GetHit({.Damage = 100, .AttackerPosition = beside});
    // The damage is taken within the call, before any frame; the block animation needs the few
    // frames stepped next. It is looked up on the animator's layer 1.
    EXPECT_EQ(health->CurrentHealthPoints(), health->FullHealthPoints() - 100);
    StepFrames(3);
    EXPECT_EQ(dwarfs[2]->DwarfAnimatorController()->animator->CurrentState(1).nameHash, HashOfName("Block"));
    EXPECT_NE(dwarfs[1]->DwarfAnimatorController()->animator->CurrentState(1).nameHash, HashOfName("Block"));

    // Health stops at nothing, and then the troop kneels, each dwarf in its own time.
    target->GetHit({.Damage = 1e6f, .AttackerPosition = beside});
    EXPECT_EQ(health->CurrentHealthPoints(), 0);
    // The dwarfs do not kneel at the same moment, so a full second passes before all of them are
    // checked.
    Step(1);
    for (const Ref<DwarfController>& dwarf : dwarfs) {
        EXPECT_TRUE(dwarf->DwarfAnimatorController()->IsKneeling());
    }
}

// With no distance to cover and no time passing, a division by either would give a value that is
// not finite and would spoil the dwarf's pose for good. The finite checks look for that both
// during the pause and after it.
TEST_F(Troop, APausedFrameLeavesEveryPoseAsItWas) {
    // A side dwarf told to go where it already stands has nothing to turn and nowhere to go.
    const Ref<SideDwarfRunningFormationTransitionState> side =
        troop->GetInChildren<SideDwarfRunningFormationTransitionState>();
    StartMarching();
    side->Initialize();
    ASSERT_EQ(side->distanceToMove, 0);
    // A scale of zero lets frames run with no time passing. The transition is then forced while
    // paused, so its first updates see a zero time step.
    Time::SetScale(0);
    side->Object().Get<DwarfFormationController>()->SetFormationState(DwarfFormationState::DuringTransition);
    StepFrames(3);
    Time::SetScale(1);
    EXPECT_TRUE(IsFinite(side->Object().Position()));
    EXPECT_TRUE(IsFinite(side->Object().Forward()));
    // With time running again, the transition has nothing left to do and must end in the running
    // state within three frames.
    StepFrames(3);
    EXPECT_TRUE(IsFinite(side->Object().Position()));
    EXPECT_EQ(side->Object().Get<DwarfFormationController>()->FormationState(), DwarfFormationState::Running);
}

using DwarfAnimator = SceneTest;

TEST_F(DwarfAnimator, EachStateLeavesOneFlagSetAndARunIsNotRestartedInStep) {
    SceneObject& dwarf = NewObject("Dwarf");
    const DwarfFigure figure = AddDwarfFigure(dwarf, 0);
    auto& animation = dwarf.Add<DwarfAnimatorController>();
    animation.animator = figure.animator;
    using Play = void (DwarfAnimatorController::*)();
    // Each number is the index in `flags` of the one flag that must be set after the call, so the
    // two lists have to keep the same order.
    const std::vector<std::pair<Play, int>> cases{
        {&DwarfAnimatorController::PlayRunningAnim, 0},       {&DwarfAnimatorController::PlayShieldingAnim, 1},
        {&DwarfAnimatorController::PlayRunningBackAnim, 2},   {&DwarfAnimatorController::PlayRotatingLeftAnim, 3},
        {&DwarfAnimatorController::PlayRotatingRightAnim, 4}, {&DwarfAnimatorController::PlayIdleAnim, 5}};
    const std::array<int, 6> flags{DwarfAnimatorController::isRunning,       DwarfAnimatorController::isBlockIdling,
                                   DwarfAnimatorController::isRunningBack,   DwarfAnimatorController::isRotatingLeft,
                                   DwarfAnimatorController::isRotatingRight, DwarfAnimatorController::isIdling};
    // All cases run on the same dwarf in turn, so each call also has to clear the flag its
    // predecessor set: after the shielding call only index 1 is true and the running flag from
    // index 0 is gone.
    for (const auto& [play, expected] : cases) {
        (animation.*play)();
        StepFrames(30);
        for (std::size_t flag = 0; flag < flags.size(); ++flag) {
            EXPECT_EQ(figure.animator->GetBool(flags[flag]), static_cast<int>(flag) == expected)
                << "after case " << expected << ", flag " << flag;
        }
    }

    animation.PlayRunningAnim();
    StepFrames(30);
    ASSERT_TRUE(figure.animator->CurrentState().Is("Shield_Run"));
    // The run has been playing for a while, so its time differs from that of a fresh start. No
    // frame is stepped before it is read again, so an equal value means that setting the flag
    // twice did not restart the clip.
    const float time = figure.animator->CurrentState().normalizedTime;
    animation.SetIsRunning(true);
    EXPECT_EQ(figure.animator->CurrentState().normalizedTime, time);
}

} // namespace
} // namespace Halvesk
