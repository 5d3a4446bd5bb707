/*
 * Tests scene effects by stepping time and reading the state of particles, sounds and lights. The
 * burning town runs in a sequence, where the blast is seen at once but its sound waits for the
 * setting and the fire's sound waits for the blast's. The fader and the wandering light are
 * checked for an even course and for their limits.
 */
#include "content/models/ParticlePresets.h"
#include "content/scenes/environment/EnvironmentPieces.h"
#include "environment/effects/FlickeringLights.h"
#include "environment/effects/GateExplosionController.h"
#include "environment/effects/Particle_Controller.h"
#include "environment/effects/ParticlesFader.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/audio/AudioSource.h"
#include "platform/rendering/Light.h"
#include "support/SceneTest.h"

namespace Halvesk {
namespace {

using EffectsTest = SceneTest;

TEST_F(EffectsTest, TheTownExplodesOnceSoundsAreOnAndThenBurns) {
    SettingsUtility::SetAreSoundsEnabled(false);
    const std::array<Vector3, 1> roofs{};
    GateExplosionController& town = AddBurningTown(Scenes::Active(), {}, roofs);
    Step(1);
    town.DestroyCity();
    Step(1);
    // The particles do not wait for the sound setting, only the two audio sources do.
    EXPECT_TRUE(Particle_Controller::ParticlePlaying(*town.particleObject));
    EXPECT_FALSE(town.particleObjectMobile->IsActive());
    EXPECT_FALSE(town.ExplosionAudioSource->IsPlaying() || town.FireAudioSource->IsPlaying());

    SettingsUtility::SetAreSoundsEnabled(true);
    Step(1);
    EXPECT_TRUE(town.ExplosionAudioSource->IsPlaying());
    // The fire stays silent while the explosion is heard and takes over once that has ended, here
    // within the next 20 s.
    EXPECT_FALSE(town.FireAudioSource->IsPlaying());
    Step(20);
    EXPECT_FALSE(town.ExplosionAudioSource->IsPlaying());
    EXPECT_TRUE(town.FireAudioSource->IsPlaying());
    EXPECT_FALSE(town.particleObject->FindChild("Blast")) << "the finished blast removes itself";
}

TEST_F(EffectsTest, ParticlesFadeEvenlyAndAResetRestoresThem) {
    ParticleSystem& smoke = AddParticles(NewObject(), "Smoke", {.color = Colors::White.WithAlpha(0.8f)});
    auto& fader = smoke.Object().Add<ParticlesFader>();
    fader.Particles = {smoke};
    fader.fadeTime = 2;
    Step(1);
    // Half of the 2 s fade has passed, so the alpha is 0.8 * (1 - 1 / 2) = 0.4, relative to the
    // starting value and not to 1.
    EXPECT_NEAR(smoke.color.a, 0.4f, 0.01f);
    fader.ResetElement();
    // Another second after the reset shows that the fade does not run on.
    Step(1);
    EXPECT_EQ(smoke.color.a, 0.8f);
}

TEST_F(EffectsTest, AWanderingLightKeepsToItsSquareEvenOneOfNoSizeInAPause) {
    // The second pair joins a square of no size with a frame time of zero, where a ratio of
    // distance to time would have no value.
    for (const auto& [radius, timeScale] : {std::pair(0.5f, 1.0f), std::pair(0.0f, 0.0f)}) {
        Time::SetScale(timeScale);
        SceneObject& lamp = NewObject("Lamp", {3, 2, 1});
        const auto& light = lamp.Add<Light>();
        lamp.Add<LightLerp>().lerpRadius = radius;
        for (int frame = 0; frame < 500; ++frame) {
            StepFrames();
            // The corner of a square is √2 times its half side from the centre, hence 1.42: up to
            // 0.71 for a radius of 0.5, and no movement at all for 0.
            ASSERT_THAT(lamp.Position(), IsNear({3, 2, 1}, radius * 1.42f));
        }
        EXPECT_NEAR(light.intensity, 1, 0.1f);
    }
}

} // namespace
} // namespace Halvesk
