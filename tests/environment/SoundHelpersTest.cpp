/*
 * Tests the sound components by driving them with frames, triggers and collisions, then asking an
 * AudioSource whether it plays, how far into its clip it is or how loud. Each test builds its own
 * objects and wires their public fields by hand. Clips from Beep matter for their length alone, so
 * steps are chosen to fall before or after a clip's end.
 */
#include "archery/hits/HealthStateController.h"
#include "content/sounds/Synth.h"
#include "environment/sound/AudioItem.h"
#include "environment/sound/AudioSourceController.h"
#include "environment/sound/ImpactSounds.h"
#include "environment/sound/Sound_Manager.h"
#include "environment/sound/StepSounds.h"
#include "environment/sound/TimerSound.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "support/SceneTest.h"

namespace Halvesk {
namespace {

AudioClipRef Beep(float seconds) {
    return Synth::Clip("Beep", seconds, [] { return Synth::Sound(); });
}

using SoundHelpersTest = SceneTest;

// The walk clip lasts one second and has steps at 0.1 and 0.6, so two loops give the four starts
// expected in 180 frames.
TEST_F(SoundHelpersTest, StepsSoundOncePerMomentAndStartAsFarInAsTheyAreLate) {
    AnimatorGraph graph;
    AnimatorLayer& layer = graph.AddLayer();
    layer.State(AnimationClip("Walk", 1, AnimationClip::Loops));
    layer.State(AnimationClip("Idle", 1, AnimationClip::Loops));
    SceneObject& walker = NewObject();
    auto& animator = walker.Add<Animator>(graph.Build());
    auto& source = walker.Add<AudioSource>();
    auto& steps = walker.Add<StepSoundController>();
    steps.stepSounds = {{Beep(0.2f), {0.1f, 0.6f}, "Walk"}};
    steps.animator = animator;
    steps.stepAudioSource = source;
    const auto countSteps = [&](int frames) {
        int count = 0;
        for (; frames > 0; --frames) {
            // Silenced before each frame, so a source that plays afterwards was started in that
            // very frame and no step is counted twice.
            source.Stop();
            StepFrames();
            count += source.IsPlaying() ? 1 : 0;
        }
        return count;
    };

    EXPECT_EQ(countSteps(180), 4);
    animator.Play("Idle");
    EXPECT_EQ(countSteps(90), 0);
    // Entering the clip at 0.65 is 0.05 seconds past the step at 0.6, so the sound must begin 0.05
    // seconds in to stay in time with the foot.
    animator.Play("Walk", 0, 0.65f);
    StepFrames();
    EXPECT_NEAR(source.PlaybackTime(), 0.05f, 0.001f);
}

TEST_F(SoundHelpersTest, OnlyLivingFeetSoundAndOnlyOnTheirGround) {
    SceneObject& foot = NewObject();
    auto& sound = foot.Add<WalkSound>();
    sound.healthStateController = foot.Add<HealthStateController>();
    sound.walk = foot.Add<AudioSource>();
    sound.clips = {Beep(1)};
    auto& ground = NewObject().Add<Collider>();
    const auto isHeard = [&](const char* tag, float health) {
        // Without this, a sound left from an earlier call would be taken for this one's.
        sound.walk->Stop();
        ground.Object().tag = tag;
        sound.healthStateController->SetHealth(health);
        // The trigger is delivered by hand, so no physics step is needed.
        static_cast<Component&>(sound).TriggerEntered(ground);
        return sound.walk->IsPlaying();
    };
    EXPECT_TRUE(isHeard("Terrain", 1));
    EXPECT_FALSE(isHeard("Terrain", 0));
    EXPECT_FALSE(isHeard("Wood", 1));
}

TEST_F(SoundHelpersTest, ClockTicksOverlapAndEachRemovesItsOwnSource) {
    auto& clock = NewObject().Add<TimerSound>();
    clock.soundCountDown = Beep(1);
    clock.CreateDestroySoundLoop();
    Step(0.5f);
    clock.CreateDestroySoundLoop();
    // The ticks start at 0 and 0.5 seconds and last one second each. The looks come at 0.9, 1.3
    // and 1.7 seconds: both sound, then the second alone, then neither.
    for (const std::size_t expected : {2, 1, 0}) {
        Step(0.4f);
        EXPECT_EQ(clock.Object().GetAll<AudioSource>().size(), expected);
    }
}

TEST_F(SoundHelpersTest, AFixedPropIsAsLoudAsTheKnockAndWhatKnockedIt) {
    struct Case {
        float speed;
        std::optional<ObjectType> other;
        // Empty when no source may appear at all, which is not the same as a source at volume 0.
        std::optional<float> volume;
    };
    for (const Case& knock : {Case{4, ObjectType::book, 0.75f}, Case{4, ObjectType::papyrus, 0.0f},
                              Case{0.5f, ObjectType::book, {}}, Case{4, {}, {}}}) {
        // A fresh table for each case, since a source added by an earlier knock would hide that a
        // later one adds none.
        auto& table = NewObject().Add<SoundPickableController>();
        table.type = ObjectType::wood;
        table.hitClipsWood = {Beep(1)};
        SceneObject& other = NewObject();
        if (knock.other) {
            other.Add<SoundPickableController>().type = *knock.other;
        }
        static_cast<Component&>(table).CollisionEntered({.object = other, .relativeVelocity = {0, knock.speed, 0}});
        const Ref<AudioSource> source = table.Get<AudioSource>();
        EXPECT_EQ(source ? std::optional(source->volume) : std::nullopt, knock.volume);
    }
}

TEST_F(SoundHelpersTest, AShortOneShotDoesNotCutOffALongOne) {
    SceneObject& dwarf = NewObject();
    auto& sounds = dwarf.Add<AudioSourceController>();
    sounds.audioSource = dwarf.Add<AudioSource>();
    sounds.PlayRandomOneShoot({Beep(1)});
    sounds.PlayOneShot(Beep(0.1f));
    // At half a second the short clip is long over and the long one is halfway, so the source
    // plays only if the second call left the first alone.
    Step(0.5f);
    EXPECT_TRUE(sounds.audioSource->IsPlaying());
}

TEST_F(SoundHelpersTest, AnItemWithoutClipsSaysSoAndStaysSilent) {
    AudioItem item;
    // The source has a clip of its own, so silence shows that the item does not fall back on it.
    item.audioSource = NewObject().Add<AudioSource>(Beep(1));
    item.PlaySound();
    item.PlayOneShotSound();
    EXPECT_EQ(Logged("Missing audio clip"), 2);
    EXPECT_FALSE(item.audioSource->IsPlaying());
}

TEST_F(SoundHelpersTest, TheAxeFliesToTheCameraWhereItsFlightGivesWayToTheImpact) {
    SceneObject& axe = NewObject("Axe", {2, 0, 2});
    auto& flight = axe.AddChild("Flight").Add<AudioSource>(Beep(5));
    auto& impact = axe.AddChild("Impact").Add<AudioSource>(Beep(5));
    auto& manager = axe.Add<Sound_Manager>();
    manager.axe = axe;
    manager.playerCamera = NewObject("Camera", {0, 3, 0});
    flight.Play();
    StepFrames(10);
    // Halfway over the ground, from (2, 0, 2) to (1, 0, 1), with the height unchanged; the
    // camera's height of 3 is reached only in the second ten frames.
    EXPECT_THAT(axe.Position(), IsNear({1, 0, 1}));
    StepFrames(10);
    EXPECT_THAT(axe.Position(), IsNear({0, 3, 0}));
    EXPECT_FALSE(flight.IsPlaying());
    EXPECT_TRUE(impact.IsPlaying());
}

} // namespace
} // namespace Halvesk
