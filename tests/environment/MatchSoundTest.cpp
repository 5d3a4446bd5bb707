/*
 * Plays whole matches and judges them by ear: by the gain of each recorded clip and the loudness
 * of the recorded samples. A SoundRecorder is constructed just before the stretch of play that
 * matters, game time is stepped, and the clips are then looked up by name through GainOf or the
 * samples measured through Loudness. Where a recorder is created is therefore part of what a test
 * asserts, since what sounded earlier is meant to stay out of it. Most tests switch the music off
 * first, so that it cannot mix with the effect under test.
 */
#include "backends/openal/SoundRecorder.h"
#include "coop/gate/GateController.h"
#include "enemies/routes/RoutePoint.h"
#include "enemies/spawning/RandomRouteSpawner.h"
#include "enemies/spawning/SpawnController.h"
#include "environment/sound/BellRinger.h"
#include "environment/sound/StepSounds.h"
#include "environment/weather/RainController.h"
#include "environment/weather/Thunders.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/network/Network.h"
#include "platform/rendering/Atmosphere.h"
#include "player/teleport/TeleportCollider.h"
#include "support/GameTest.h"
#include "support/Loudness.h"
#include "support/PlayerActs.h"
#include "ui/health/GateBlowJolt.h"

namespace Halvesk {
namespace {

class MatchSoundTest : public GameTest {
protected:
    /// The highest gain of the clips whose names begin like that.
    static float GainOf(const SoundRecorder& recorder, std::string_view name) {
        // Starting from zero makes a clip that was not recorded read as 0, so the tests can use
        // "equals 0" for "not heard". Matching by prefix takes the loudest of several clips that
        // share a beginning.
        float highest = 0;
        for (const auto& [clip, gain] : recorder.Gains()) {
            highest = clip.starts_with(name) ? std::max(highest, gain) : highest;
        }
        return highest;
    }
};

TEST_F(MatchSoundTest, HasMusicShotsHitsAndTheHornAtSensibleLevels) {
    GoToMainMenu();
    EnterMatch();
    const SoundRecorder recorder;
    Step(3);
    // Measured before Start is clicked, so it holds the level without a fight, against which the
    // whole recording is compared below.
    const Loudness calm(recorder.Samples());
    Click("Start");
    Do("autoplay on");
    // The match may end only after an orc has died, or the clips of hits and deaths would be
    // absent from the list below.
    ASSERT_TRUE(StepUntil([&] { return GainOf(recorder, "OrcDeath") > 0; }, 90));
    GateController::Instance()->SetEnemiesThatCanEnter(0);
    Step(5);

    for (const char* sound :
         {"MatchMusic", "WarHorn", "Twang", "ArrowInFlesh", "OrcDeath", "GateBlast", "Blaze", "GameOverMusic"}) {
        EXPECT_GT(GainOf(recorder, sound), 0.05f) << sound;
    }
    // Each channel is measured by itself, so a peak on one side cannot hide behind a quieter other
    // side.
    for (const std::size_t channel : {0, 1}) {
        const Loudness whole(recorder.Samples(), channel);
        EXPECT_LT(whole.peak, 0.9f) << "the limiter had to step in";
        // With a calm peak of 0.2, for example, the peak of the whole has to lie between 0.4 and
        // 0.9.
        EXPECT_GT(whole.peak, 2 * calm.peak) << "the music drowns the fight";
    }
    EXPECT_GT(calm.mean, 0.01f);
    // GainOf never goes below 0, so a sum of 0 means that neither was heard.
    EXPECT_EQ(GainOf(recorder, "Rain") + GainOf(recorder, "Thunder"), 0);
}

TEST_F(MatchSoundTest, EachEnemyThroughTheGateIsABlowHeardAndSeenOnTheFurthestPlatform) {
    StartMatch();
    SettingsUtility::SetIsMusicEnabled(false);
    const Ref<GateController> gate = GateController::Instance();
    const std::vector<Ref<TeleportCollider>> platforms = Scenes::FindAll<TeleportCollider>();
    const Ref<TeleportCollider> furthest = *std::ranges::max_element(platforms, {}, [&](const auto& platform) {
        return Distance(platform->Object().Position(), gate->Object().Position());
    });
    ShootAtPlatform(*this, *furthest);
    const std::vector<Ref<GateBlowJolt>> displays = Scenes::FindAll<GateBlowJolt>();
    EXPECT_EQ(displays.size(), platforms.size() + 1) << "the board over the gate, and a plaque on each platform";

    const SoundRecorder recorder;
    // Setting the count to the value it already has must not pass for a blow: what counts is a
    // fall in the number, not the call.
    gate->SetEnemiesThatCanEnter(gate->EnemiesThatCanEnter());
    Step(1);
    EXPECT_EQ(GainOf(recorder, "GateBlow"), 0) << "no enemy came through";
    for (int blow = 0; blow < 2; ++blow) {
        // Each pass lets one enemy in, looks at the jolt after 0.1 seconds while it is strong, and
        // again after 1.5 more, when it must be exactly 0. The second pass thus starts from
        // displays at rest.
        gate->SetEnemiesThatCanEnter(gate->EnemiesThatCanEnter() - 1);
        Step(0.1f);
        for (const Ref<GateBlowJolt>& display : displays) {
            EXPECT_GT(display->Strength(), 0.5f) << display->Object().Path();
        }
        Step(1.5f);
        for (const Ref<GateBlowJolt>& display : displays) {
            EXPECT_EQ(display->Strength(), 0) << "it settles";
        }
    }
    EXPECT_GT(GainOf(recorder, "GateBlow"), 0.1f);
}

TEST_F(MatchSoundTest, TheSettingsSilenceIt) {
    StartMatch();
    Do("autoplay on");
    SettingsUtility::SetAreSoundsEnabled(false);
    {
        // Created after the sounds are switched off, so that earlier effects do not count. The
        // matcher wants exactly one recorded clip, the music.
        const SoundRecorder musicOnly;
        Step(10);
        EXPECT_THAT(musicOnly.Gains(), testing::ElementsAre(testing::Key("MatchMusic")));
    }
    SettingsUtility::SetIsMusicEnabled(false);
    const SoundRecorder nothing;
    Step(5);
    // The match is brought to its end as well, so the silence also covers what is played when the
    // gate falls.
    GateController::Instance()->SetEnemiesThatCanEnter(0);
    Step(5);
    EXPECT_LT(Loudness(nothing.Samples()).peak, 0.001f);
}

TEST_F(MatchSoundTest, ARainyRoomHasRainAndThunderUnderADarkSky) {
    GoToMainMenu();
    const Referable owner;
    // Added before EnterMatch, so that the handler is in place when the room is created and the
    // match already finds the property set.
    Network::OnCreatedRoom.Add(&owner, [] { Network::CurrentRoom()->SetProperty(RoomKeys::isRain, true); });
    SettingsUtility::SetIsMusicEnabled(false);
    EnterMatch();
    EXPECT_EQ(Find("RainController").size(), 1u);
    EXPECT_GT(Atmosphere::Current().cloudCover, 0.9f);

    const Ref<SceneObject> lightning = Scenes::Find<Thunders>()->lightingBoltParticle;
    ASSERT_TRUE(StepUntil([&] { return lightning->IsActive(); }, 40));
    EXPECT_GT(Atmosphere::Current().exposure, 1);
    // Recording begins at the flash. Nothing may be heard 0.45 seconds later, but the thunder must
    // have sounded by 1.05 seconds, when the bolt is gone and the exposure is back at 1.
    const SoundRecorder recorder;
    Step(0.45f);
    EXPECT_EQ(GainOf(recorder, "Thunder"), 0) << "the thunder follows the flash";
    Step(0.6f);
    EXPECT_GT(GainOf(recorder, "Thunder"), 0.1f);
    EXPECT_GT(GainOf(recorder, "Rain"), 0.05f);
    EXPECT_FALSE(lightning->IsActive());
    EXPECT_EQ(Atmosphere::Current().exposure, 1);
}

TEST_F(MatchSoundTest, AnArmouredGiantClanksAndStompsAtEveryStep) {
    StartMatch();
    const auto spawner = SpawnController::Instance()->EnemySpawners.front().As<RandomRouteSpawner>();
    SceneObject& giant = *spawner->InstantiateEnemy(*Scenes::Find<RoutePoint>(), EnemyPoolType::OrcGnur10hit);
    const std::vector<Ref<WalkSound>> feet = giant.GetAllInChildren<WalkSound>();
    // The order matters for the expected counts: one source for each foot, then the one shared by
    // both feet, which starts twice as often.
    const Ref<AudioSource> sources[] = {feet.at(0)->walk, feet.at(1)->walk,
                                        giant.GetInChildren<StepSoundController>()->stepAudioSource};
    int starts[] = {0, 0, 0};

    // At its pace, this is ten steps with each foot.
    for (int frame = 0; frame < 1215; ++frame) {
        // One frame at 90 a second, so the 1215 frames make 13.5 seconds.
        Step(1.0f / 90);
        for (std::size_t index = 0; index < std::size(sources); ++index) {
            // A source found playing is counted and stopped at once. Left running, one step's
            // sound would be counted again in every frame it lasts.
            starts[index] += sources[index]->IsPlaying() ? 1 : 0;
            sources[index]->Stop();
        }
    }
    // Allows two either way, as the walk need not begin or end on a full step: 8 to 12 for a foot,
    // 18 to 22 for both.
    const auto about = [](int count) { return testing::AllOf(testing::Ge(count - 2), testing::Le(count + 2)); };
    EXPECT_THAT(starts, testing::ElementsAre(about(10), about(10), about(20)));
}

TEST_F(MatchSoundTest, AnArrowRingsTheAlarmBell) {
    StartMatch();
    SettingsUtility::SetIsMusicEnabled(false);
    const SoundRecorder recorder;
    // Aimed below the ringer's own position, not at it.
    Shoot(Scenes::Find<BellRinger>()->Object().Position() + Axis::Down);
    EXPECT_TRUE(StepUntil([&] { return GainOf(recorder, "AlarmBell") > 0.1f; }, 3));
}

} // namespace
} // namespace Halvesk
