/*
 * Sends two sounds to all clients as remote calls and plays each after a short wait. The public
 * methods only send; the Rpc methods draw a clip on the client they run on, so clients may hear
 * different clips of the same list.
 */
#include "environment/sound/SpecialSoundEffects.h"

#include "enemies/spawning/SpawnController.h"
#include "environment/sound/GenericPlaySoundController.h"
#include "platform/audio/AudioSource.h"

namespace Halvesk {
namespace {

// Both are taken by value, because the routine goes on after its caller has returned and a
// reference could dangle.
Routine PlayShortly(Ref<AudioSource> source, AudioClipRef clip) {
    constexpr float Delay = 0.2f;
    // Set before the wait, so a second call on the same source within the delay replaces the clip
    // that the first is about to play.
    source->clip = std::move(clip);
    co_await Seconds(Delay);
    source->Play();
}

} // namespace

void SpecialSoundEffects::DeclareCalls(RemoteCalls<SpecialSoundEffects>& calls) {
    calls.Add<&SpecialSoundEffects::RpcPlayHornSound>("RpcPlayHornSound", From::Anyone);
    calls.Add<&SpecialSoundEffects::RpcPlayOrcEscaped>("RpcPlayOrcEscaped", From::Master);
}

void SpecialSoundEffects::Enabled() {
    WhileEnabled(SpawnController::Instance()->OnSpawningStart, &SpecialSoundEffects::PlayHornSound);
}

void SpecialSoundEffects::PlayHornSound() {
    Call<&SpecialSoundEffects::RpcPlayHornSound>(To::All);
}

void SpecialSoundEffects::PlayOrcEscaped() {
    Call<&SpecialSoundEffects::RpcPlayOrcEscaped>(To::All);
}

void SpecialSoundEffects::RpcPlayHornSound() {
    StartRoutine(PlayShortly(audioSourceHorns, GenericPlaySoundController::GetRandomClip(horns)));
}

void SpecialSoundEffects::RpcPlayOrcEscaped() {
    // The count starts at 0, so calls are also dropped in the first 20 seconds at the default
    // interval. A dropped call doesn't reset it.
    if (currentSound > minIntervalBetweenBrekingInScreams) {
        currentSound = 0;
        StartRoutine(PlayShortly(audioSourcePlayer, GenericPlaySoundController::GetRandomClip(orcEscape1)));
    }
}

} // namespace Halvesk
