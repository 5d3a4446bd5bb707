/*
 * Steps a small scene and reads back the animator's state, the arm's position and the number of
 * blows. Parameters pick a state in a graph of two layers, its clip moves the arm, and cues in the
 * clip call the fighter. Two tests at the end check clip curves and name hashes without a scene.
 */
#include "platform/animation/Animator.h"
#include "support/SceneTest.h"

namespace Halvesk {
namespace {

class Fighter : public Component {
public:
    int blows = 0;
    std::function<void()> whenStriking;
    void Strike() {
        ++blows;
        if (whenStriking) {
            whenStriking();
        }
    }
};

AnimationClip Slide(const char* name, float from, float to, AnimationClip::Ending ending) {
    return AnimationClip(name, 1, ending).Move("Arm", {{0, {from, 0, 0}}, {1, {to, 0, 0}}}).Linear();
}

AnimatorGraphRef FighterGraph() {
    AnimatorGraph graph;
    AnimatorLayer& body = graph.AddLayer();
    body.State(Slide("Idle", 0, 0, AnimationClip::Loops));
    body.State(Slide("Run", 0, 10, AnimationClip::Loops).Call<&Fighter::Strike>(0)).SpeedFrom("Pace");
    body.State(Slide("Attack", 4, 4, AnimationClip::Holds).Call<&Fighter::Strike>(0.5f).Call<&Fighter::Strike>(1));
    body.State("Dead");
    body.FromAny("Dead").When("isDead");
    body.Transition("Idle", "Run").When("isRunning").Fade(0);
    body.Transition("Idle", "Attack").On("Attack").Fade(0.2f);
    body.Transition("Run", "Idle").Unless("isRunning").Fade(0);
    body.Transition("Attack", "Idle").Fade(0);
    AnimatorLayer& flinch = graph.AddLayer(AnimatorLayer::Adds);
    flinch.State("Calm");
    // The figure has no part called Absent, so this track checks that a missing target is
    // tolerated.
    flinch.State(Slide("Flinch", 1, 1, AnimationClip::Holds).Rotate("Arm", {{0, {90, 0, 0}}}).Swing("Absent", {}));
    graph.SetDefault("Pace", 1);
    return graph.Build();
}

class AnimatorTest : public SceneTest {
protected:
    SceneObject& figure = NewObject();
    SceneObject& arm = figure.AddChild("Torso").AddChild("Arm", {0, 3, 0}, Euler(0, 90, 0));
    Fighter& fighter = figure.Add<Fighter>();
    Animator& animator = figure.Add<Animator>(FighterGraph());
};

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionWhichFadesAndReturnsAtTheEnd) {
    animator.SetBool("isRunning", true);
    StepFrames();
    animator.SetTrigger(HashOfName("Attack"));
    Step(0.5f);
    EXPECT_TRUE(animator.CurrentState().Is("Run"));

    fighter.blows = 0;
    animator.SetBool("isRunning", false);
    // Nine frames of 1/90 s make 0.1 s, half of the 0.2 s fade, so the arm stands midway between
    // Idle's 0 and Attack's 4.
    StepFrames(1 + 9);
    EXPECT_TRUE(animator.CurrentState().Is("Attack"));
    EXPECT_THAT(arm.LocalPosition(), IsNear({2, 3, 0}, 0.1f));
    Step(3);
    EXPECT_TRUE(animator.CurrentState().Is("Idle"));
    EXPECT_EQ(fighter.blows, 2);
}

TEST_F(AnimatorTest, CuesComeOncePerCrossingHoweverLongTheFrame) {
    animator.SetBool("isRunning", true);
    animator.SetFloat("Pace", 10);
    Time::SetScale(20);
    // Ten frames of 1/90 s at scale 20 and pace 10 make 22.22 loops. The cue at 0 comes on entry
    // and at each of 22 wraps, hence 23 blows.
    StepFrames(10);
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 22.22f, 0.01f);
    EXPECT_EQ(fighter.blows, 23);
}

TEST_F(AnimatorTest, AParameterThatACueSetsTakesItsTransitionInTheSameFrame) {
    animator.SetBool("isRunning", true);
    StepFrames();
    ASSERT_EQ(fighter.blows, 1);
    fighter.whenStriking = [&] { animator.SetBool("isDead", true); };
    while (fighter.blows < 2) {
        ASSERT_TRUE(animator.CurrentState().Is("Run"));
        StepFrames();
    }
    EXPECT_TRUE(animator.CurrentState().Is("Dead"));
}

TEST_F(AnimatorTest, AnInterruptedClipRaisesNoCue) {
    // The cue at 0.5 is nearer than one frame, so the change to Dead has to be taken before the
    // clip advances. Dead has no clip, which puts the arm back at rest.
    animator.Play("Attack", 0, 0.499f);
    animator.SetBool("isDead", true);
    Step(2);
    EXPECT_EQ(fighter.blows, 0);
    EXPECT_THAT(arm.LocalPosition(), IsNear({0, 3, 0}));
}

TEST_F(AnimatorTest, ScrubsToTheVeryEndAndAddsLayersToTheRestPoseEvenInAPause) {
    Time::SetScale(0);
    animator.Play("Run");
    animator.Scrub(1);
    animator.Play("Flinch", 1);
    StepFrames(3);
    // Run ends at 10 instead of wrapping to 0, and Flinch adds 1. Its pitch acts within the arm's
    // rest rotation: up tips to local forward, which the yaw of 90 turns to the right.
    EXPECT_THAT(arm.LocalPosition(), IsNear({11, 3, 0}));
    EXPECT_THAT(arm.Up(), IsNear(Axis::Right));
    EXPECT_EQ(fighter.blows, 0);
}

TEST_F(AnimatorTest, DisablingFreezesAndReactivatingStartsOver) {
    animator.SetBool("isRunning", true);
    Step(0.5f);
    animator.SetEnabled(false);
    Step(0.2f);
    EXPECT_THAT(arm.LocalPosition(), IsNear({5, 3, 0}, 0.01f));

    figure.SetActive(false);
    animator.SetEnabled(true);
    figure.SetActive(true);
    StepFrames();
    // Run would follow at once if isRunning were still set, so Idle shows that parameters start
    // over too.
    EXPECT_TRUE(animator.CurrentState().Is("Idle"));
    EXPECT_THAT(arm.LocalPosition(), IsNear({0, 3, 0}));
}

TEST(AnimationClipTest, CurvesPassThroughTheirKeysWithoutOvershootAndCloseTheirLoop) {
    AnimationClip clip("Nod", 1, AnimationClip::Loops);
    clip.Pose(0.2f, {{"Head", {0, 0, 0}}}).Pose(0.3f, {{"Head", {40, 0, 0}}}).Pose(0.8f, {{"Head", {41, 0, 0}}});
    const auto at = [&](float time) { return clip.Evaluate(clip.Tracks()[0], time).x; };
    EXPECT_FLOAT_EQ(at(0.3f), 40);
    // The loop leads from 41 at 0.8 to 0 at 1.2. Both keys are extremes and flat, so time 0 lies
    // midway, at 20.5.
    EXPECT_NEAR(at(0), 20.5f, 0.01f);
    EXPECT_NEAR(at(1), at(0), 0.01f);
    for (int i = 0; i <= 100; ++i) {
        EXPECT_THAT(at(static_cast<float>(i) / 100), testing::AllOf(testing::Ge(0), testing::Le(41.001f)));
    }
}

TEST(NameHashTest, IsFixedBecauseItIsSentToOtherClients) {
    EXPECT_EQ(HashOfName("foobar"), static_cast<int>(0xBF9CF968));
}

} // namespace
} // namespace Halvesk
