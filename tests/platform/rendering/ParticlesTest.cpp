/*
 * Runs particle systems and trails through time and checks how many particles or points are left.
 * The expected counts follow from rate, lifetime and time run, and the tolerances allow for one
 * particle on the border of a frame.
 */
#include "platform/rendering/ParticleSystem.h"
#include "platform/rendering/TrailRenderer.h"
#include "support/SceneTest.h"

namespace Halvesk {
namespace {

using ParticlesTest = SceneTest;

TEST_F(ParticlesTest, ABurstPlaysUntilItsLastParticleDiesAndAgainWhenReactivated) {
    SceneObject& object = NewObject();
    auto& burst =
        object.Add<ParticleSystem>(ParticleSettings{.isLooping = false, .duration = 0.1f, .rate = 0, .burst = 5});
    EXPECT_TRUE(burst.IsPlaying());
    Step(0.9f);
    // Emission ended after 0.1 s, but a system counts as playing while its particles live.
    EXPECT_TRUE(burst.IsPlaying() && !burst.IsEmitting());

    Time::SetScale(0);
    // Particles age by scaled time, so a second in a pause takes nothing from their lives.
    Step(1);
    EXPECT_EQ(burst.ParticleCount(), 5);
    Time::SetScale(1);
    Step(0.2f);
    EXPECT_FALSE(burst.IsPlaying());
    // Particles emitted into an idle system age like any.
    burst.Emit(3);
    Step(1.5f);
    EXPECT_EQ(burst.ParticleCount(), 0);

    object.SetActive(false);
    object.SetActive(true);
    StepFrames();
    EXPECT_EQ(burst.ParticleCount(), 5);
}

TEST_F(ParticlesTest, StoppingLeavesLiveParticlesAndReachesChildrenOnlyIfAsked) {
    const ParticleSettings fountain{.playsWhenEnabled = false, .rate = 20, .lifetime = 5};
    SceneObject& object = NewObject();
    auto& parent = object.Add<ParticleSystem>(fountain);
    // The object between has no system of its own, so the calls must reach past it to the
    // grandchild.
    auto& child = object.AddChild("Between").AddChild("Child").Add<ParticleSystem>(fountain);
    parent.Play();
    Step(1);
    parent.Stop(WithChildren::No);
    Step(1);
    EXPECT_FALSE(parent.IsPlaying());
    // At 20 a second the parent has emitted for one second and the child for two. With a lifetime
    // of 5 s none has died.
    EXPECT_NEAR(parent.ParticleCount(), 20, 1);
    EXPECT_NEAR(child.ParticleCount(), 40, 1);

    parent.Clear();
    EXPECT_EQ(parent.ParticleCount() + child.ParticleCount(), 0);
    EXPECT_TRUE(child.IsPlaying());
}

TEST_F(ParticlesTest, ATrailForgetsItsOldPointsUnlessItIsEndless) {
    SceneObject& arrow = NewObject();
    auto& brief = arrow.Add<TrailRenderer>();
    auto& endless = arrow.Add<TrailRenderer>();
    // The half frame keeps rounding from deciding whether a point is still alive.
    brief.lifetime = 10.5f * FrameTime;
    endless.lifetime = Infinity;
    for (int frame = 0; frame < 100; ++frame) {
        arrow.Move(Axis::Right);
        StepFrames();
    }
    // The newest point is at 100 and the oldest kept is 10 frames older, at 90.
    EXPECT_THAT(brief.Points().front(), IsNear({90, 0, 0}));
    EXPECT_EQ(endless.Points().size(), 100u);
}

} // namespace
} // namespace Halvesk
