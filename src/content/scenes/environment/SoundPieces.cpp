/*
 * Builds the audio objects of the menu and the match. Music hangs under one "Music" root that
 * carries the volume settings and the enabler, with a looping child for each track that sounds the
 * same from everywhere. The special sounds instead stand at places relative to the gate and carry
 * a long way. Links between the parts are plain field assignments made here, so each source must
 * exist before the component that refers to it is filled in.
 */
#include "content/scenes/environment/EnvironmentPieces.h"
#include "content/sounds/environment/EnvironmentSounds.h"
#include "content/sounds/music/Music.h"
#include "coop/match/WaveMatchController.h"
#include "environment/music/GameOverMusic.h"
#include "environment/music/MusicAndSoundsEnabler.h"
#include "environment/music/SoundVolumeInitializer.h"
#include "environment/sound/SpecialSoundEffects.h"
#include "platform/audio/AudioSource.h"
#include "platform/network/NetworkView.h"
#include "platform/scene/Scene.h"

namespace Halvesk {
namespace {

/// Leaves room for a volley, a horn and the music at once.
constexpr float MasterDecibels = -2;
/// Its small speakers need what room there is.
constexpr float PicoMasterDecibels = 0;

/// The enabler starts it, if the settings allow.
AudioSource& AddMusicSource(SceneObject& parent, const AudioClipRef& clip, float volume) {
    auto& source = parent.AddChild(clip->Name()).Add<AudioSource>(clip, volume);
    source.spatialBlend = 0;
    source.loop = true;
    return source;
}

// Returns the enabler rather than the root, since callers fill in its tracks and can reach the
// root through Object().
MusicAndSoundsEnabler& AddMusicRoot(Scene& scene) {
    SceneObject& root = scene.Add("Music");
    auto& master = root.Add<SoundVolumeInitializer>();
    master.defaultVolume = MasterDecibels;
    master.picoVolume = PicoMasterDecibels;
    return root.Add<MusicAndSoundsEnabler>();
}

// The clip given here is only the one the source starts out with; the effects component holds the
// whole list beside it.
AudioSource& AddCarryingSource(SceneObject& parent, std::string name, const Vector3& position, AudioClipRef first,
                               float volume) {
    auto& source = parent.AddChild(std::move(name), position).Add<AudioSource>(std::move(first), volume);
    source.minDistance = 150;
    source.maxDistance = 1000;
    return source;
}

} // namespace

void AddMenuMusic(Scene& scene) {
    MusicAndSoundsEnabler& enabler = AddMusicRoot(scene);
    enabler.menuMusic = AddMusicSource(enabler.Object(), Music::Menu(), 0.4f);
    AddFairDaySounds(enabler.Object());
}

void AddMatchMusic(Scene& scene, SceneObject& gameOverMenu) {
    MusicAndSoundsEnabler& enabler = AddMusicRoot(scene);
    SceneObject& root = enabler.Object();
    AudioSource& march = AddMusicSource(root, Music::Match(), 0.22f);
    enabler.gameMusic = march;

    auto& lament = root.Add<GameOverMusic>();
    // Made at volume 0, unlike the other tracks; the level it may reach is set apart, in
    // maxVolume.
    lament.gameoverMusic = AddMusicSource(root, Music::GameOver(), 0);
    lament.gameoverMenu = gameOverMenu;
    lament.maxVolume = 0.4f;
    lament.volumeSwellMultiplier = 0.3f;
    // The handler holds the march by reference, so it must not run after that source is gone.
    WaveMatchController::OnGameFinished.Add(&march, [&march] { march.mute = true; });
}

SpecialSoundEffects& AddSpecialSounds(Scene& scene, const Pose& gate) {
    SceneObject& root = scene.Add("SpecialSounds", gate);
    root.Add<NetworkView>();
    auto& sounds = root.Add<SpecialSoundEffects>();
    sounds.horns = EnvironmentSounds::WarHorns();
    // Taking the first horn as the starting clip needs a list with at least one entry, as does the
    // line for the screams.
    sounds.audioSourceHorns = AddCarryingSource(root, "Horn", {0, 10, 90}, sounds.horns[0], 0.55f);
    sounds.orcEscape1 = EnvironmentSounds::Screams();
    sounds.audioSourcePlayer = AddCarryingSource(root, "Screams", {0, 3, -20}, sounds.orcEscape1[0], 0.35f);
    return sounds;
}

} // namespace Halvesk
