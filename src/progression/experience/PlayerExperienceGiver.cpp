/*
 * Moves earned experience into the stored total. When a wave ends, a remote call has the players
 * save their own points; when the game finishes, the handler saves directly, without a call. Both
 * ways meet in SaveEarnedExp.
 */
#include "progression/experience/PlayerExperienceGiver.h"

#include "coop/match/WaveMatchController.h"
#include "coop/waves/WavesController.h"
#include "progression/experience/PlayerExperience.h"
#include "progression/storage/LocalStorageController.h"
#include "progression/storage/OculusCloudStorage2Controller.h"
#include "progression/storage/SaturatedSum.h"

#include <utility>

namespace Halvesk {

void PlayerExperienceGiver::DeclareCalls(RemoteCalls<PlayerExperienceGiver>& calls) {
    calls.Add<&PlayerExperienceGiver::RpcSaveEarnedExp>("RpcSaveEarnedExp", From::Master);
}

void PlayerExperienceGiver::Enabled() {
    WhileEnabled(WavesController::OnWaveEnded, &PlayerExperienceGiver::AskAllToSave);
    WhileEnabled(WaveMatchController::OnGameFinished, &PlayerExperienceGiver::SaveEarnedExp);
}

void PlayerExperienceGiver::AskAllToSave() {
    Call<&PlayerExperienceGiver::RpcSaveEarnedExp>(To::All);
}

void PlayerExperienceGiver::SaveEarnedExp() {
    // Taking the points and clearing the counter in one step lets a wave's save and the match's
    // save follow each other: the second adds 0 instead of the same points again.
    AddToStoredExperience(std::exchange(PlayerExperience::notSynchronizedExperience, 0));
}

void PlayerExperienceGiver::AddToStoredExperience(int amount) {
    const bool usesFile = OculusCloudStorage2Controller::IsInUse();
    // The save file's total takes precedence when it is in use. The preferences are then
    // overwritten with the new total, not added to separately.
    const int stored = usesFile ? OculusCloudStorage2Controller::Experience() : LocalStorageController::Experience();
    const int total = SaturatedSum(stored, amount);
    if (usesFile) {
        OculusCloudStorage2Controller::SetExperience(total);
    }
    LocalStorageController::SetExperience(total);
    PlayerExperience::cachedExperience = total;
}

} // namespace Halvesk
