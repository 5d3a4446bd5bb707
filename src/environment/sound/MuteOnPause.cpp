/*
 * Ties the source on its own object to the single-player pause, pausing it when that opens and
 * resuming it when that closes.
 */
#include "environment/sound/MuteOnPause.h"

#include "coop/pause/SinglePlayerPauseController.h"
#include "platform/audio/AudioSource.h"

namespace Halvesk {

void MuteOnPause::Awake() {
    // Fetched before subscribing, so the handlers have their source from the first event on.
    soundToMute = Get<AudioSource>();
    SinglePlayerPauseController::OnPauseOpened.Add(this, &MuteOnPause::PauseSound);
    SinglePlayerPauseController::OnPauseClosed.Add(this, &MuteOnPause::UnPauseSound);
}

void MuteOnPause::PauseSound() const {
    soundToMute->Pause();
}

void MuteOnPause::UnPauseSound() const {
    soundToMute->Resume();
}

} // namespace Halvesk
