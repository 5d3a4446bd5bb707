/*
 * Opens small scenes with the menu or match music and follows volume, muting and playback time as
 * settings, scene fades and menus change. Open has to come first in each test, since it waits
 * until the scene's components can be found.
 */
#include "content/scenes/environment/EnvironmentPieces.h"
#include "environment/music/GameOverMusic.h"
#include "environment/music/MusicAndSoundsEnabler.h"
#include "foundation/scenes/EnviroLoader.h"
#include "foundation/scenes/FadeCameraController.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "support/SceneTest.h"

namespace Halvesk {
namespace {

class MusicTest : public SceneTest {
protected:
    // Both settings outlive a single scene, so each test begins with them switched on.
    MusicTest() {
        SettingsUtility::SetIsMusicEnabled(true);
        SettingsUtility::SetAreSoundsEnabled(true);
    }

    static void Open(const std::function<void(Scene&)>& build) {
        Scenes::Register("Stage", build);
        Scenes::Load("Stage");
        // The scene is not there at once after Load, so frames are stepped until its enabler
        // exists, and then one more.
        while (!Scenes::Find<MusicAndSoundsEnabler>()) {
            StepFrames();
        }
        StepFrames();
    }
};

TEST_F(MusicTest, MenuMusicFadesInAndHeedsOnlyTheMusicSetting) {
    Open(AddMenuMusic);
    AudioSource& music = *Scenes::Find<MusicAndSoundsEnabler>()->menuMusic;
    Step(1.23f);
    const float halfway = music.volume;
    Step(2);
    // By 3.23 seconds the fade must be over, so the last volume is the full one. At 1.23 seconds
    // it has to be 0.48 to 0.52 of that.
    EXPECT_NEAR(halfway / music.volume, 0.5f, 0.02f);

    SettingsUtility::SetAreSoundsEnabled(false);
    EXPECT_EQ(AudioListener::volume, 0);
    // With the listener's volume at 0, the music stays audible only because its source ignores
    // that volume.
    EXPECT_TRUE(music.ignoreListenerVolume);
    EXPECT_GT(music.PlaybackTime(), 3) << "it was restarted";
    SettingsUtility::SetIsMusicEnabled(false);
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(MusicTest, EffectsAreSilentFromTheFadeOutUntilTheNextSceneryHasLoaded) {
    Open(AddMenuMusic);
    FadeCameraController::OnFadedOut();
    Step(1);
    EXPECT_EQ(AudioListener::volume, 0);
    EnviroLoader::OnEnviroLoad();
    EXPECT_EQ(AudioListener::volume, 1);
}

TEST_F(MusicTest, TheLamentSwellsFromItsBeginningWhileItsMenuIsShown) {
    Open([](Scene& scene) {
        SceneObject& menu = scene.Add("Menu");
        menu.SetActive(false);
        AddMatchMusic(scene, menu);
    });
    const GameOverMusic& lament = *Scenes::Find<GameOverMusic>();
    const AudioSource& source = *lament.gameoverMusic;
    // The second showing proves that the lament starts over: its playback time must again be about
    // 5 seconds, not 10.
    for (int showing = 0; showing < 2; ++showing) {
        Step(5);
        EXPECT_EQ(source.volume, 0);
        lament.gameoverMenu->SetActive(true);
        Step(5);
        EXPECT_FLOAT_EQ(source.volume, lament.maxVolume);
        EXPECT_NEAR(source.PlaybackTime(), 5, 0.05f);
        lament.gameoverMenu->SetActive(false);
    }
    SettingsUtility::SetIsMusicEnabled(false);
    StepFrames();
    EXPECT_TRUE(source.mute);
}

} // namespace
} // namespace Halvesk
