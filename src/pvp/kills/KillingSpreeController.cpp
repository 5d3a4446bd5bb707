/*
 * Counts kills on the owner's copy and shows the streak as particle effects on every copy. The
 * kill and death events drive the count; the flag and the tier then travel by the stream, while
 * the end of a streak goes out as a remote call. All ways of lighting the effects meet in
 * TierEffect, and RPCKillStreakEnded undoes it. Start has to save the template's emission rates
 * before any tier overwrites them.
 */
#include "pvp/kills/KillingSpreeController.h"

#include "platform/rendering/ParticleSystem.h"
#include "player/PlayerControllerCore.h"

namespace Halvesk {
namespace {

constexpr float secondsBeforeEffectsGoOut = 1;

} // namespace

void KillingSpreeController::DeclareCalls(RemoteCalls<KillingSpreeController>& calls) {
    // Only the streaker's own client ends his streak.
    calls.Add<&KillingSpreeController::RPCKillStreakEnded>("RPCKillStreakEnded", From::Owner);
    // Every copy asks as it starts.
    calls.Add<&KillingSpreeController::RPCCheckIfPlayerHasKillStreak>("RPCCheckIfPlayerHasKillStreak", From::Anyone);
}

void KillingSpreeController::Start() {
    for (const Ref<ParticleSystem>& effect : effects) {
        startingEmissionValues.push_back(effect->rate);
    }
    if (!effects.empty()) {
        // The first effect's parent stands for all of them: switching it hides only what hangs
        // below it.
        effectsParent = effects.front()->Object().Parent();
        effectsParent->SetActive(false);
    }
    Call<&KillingSpreeController::RPCCheckIfPlayerHasKillStreak>(To::All);
}

// Only the owner's copy listens. killsInRow is not streamed, so other copies learn the flag and
// the tier but not the count.
void KillingSpreeController::Enabled() {
    if (IsMine()) {
        WhileEnabled(vivePlayerPhotonObserver->OnLocalPlayerKillsNumberChange,
                     &KillingSpreeController::IncreaseKillStreak);
        WhileEnabled(vivePlayerPhotonObserver->OnLocalPlayerDeathsNumberChange, &KillingSpreeController::EndKillStreak);
    }
}

void KillingSpreeController::Exchange(Stream& stream) {
    stream.Value(isOnKillStreak);
    stream.Value(ownKillStreakTier);
    if (stream.IsReading() && isOnKillStreak) {
        TierEffect(ownKillStreakTier);
    }
}

void KillingSpreeController::IncreaseKillStreak() {
    ++killsInRow;
    // With five kills per tier, kills 1 to 4 only count, the fifth lights tier 1 and the tenth
    // tier 2.
    if (killsInRow % killsPerTier != 0) {
        return;
    }
    isOnKillStreak = true;
    TierEffect(++ownKillStreakTier);
    KillingSpreeTierReached(vivePlayerPhotonObserver, killsInRow);
}

void KillingSpreeController::EndKillStreak() {
    if (isOnKillStreak) {
        // The call and the event both carry killsInRow, so it is cleared after them. A death after
        // three kills announces nothing but still sets the count back to 0.
        Call<&KillingSpreeController::RPCKillStreakEnded>(To::All, killsInRow);
        KillingSpreeEnded(vivePlayerPhotonObserver, killsInRow);
    }
    isOnKillStreak = false;
    ownKillStreakTier = 0;
    killsInRow = 0;
}

void KillingSpreeController::TierEffect(int tier) {
    // A new tier may come within the second that follows a streak's end; the pending routine would
    // then switch off the parent of the newly lit effects.
    switchingOff.Stop();
    if (effectsParent) {
        effectsParent->SetActive(true);
    }
    // With the default values tier 2 gives a highest rate of 50 * 2 = 100, and each effect draws
    // its own between 88 and 100.
    const float highest = emissionRateIncreaseFactor * static_cast<float>(tier);
    for (const Ref<ParticleSystem>& effect : effects) {
        effect->rate = flicker.Range(highest - deltaEffectValue, highest);
        effect->Play();
    }
}

void KillingSpreeController::RPCKillStreakEnded(Sender, int) {
    for (std::size_t i = 0; i < effects.size(); ++i) {
        effects[i]->Stop();
        // The saved rates share their order with the effects. Before Start has run there are none,
        // and the rate is left as it is.
        if (i < startingEmissionValues.size()) {
            effects[i]->rate = startingEmissionValues[i];
        }
    }
    if (effectsParent) {
        switchingOff = StartRoutine(SwitchOffParent());
    }
}

Routine KillingSpreeController::SwitchOffParent() {
    co_await Seconds(secondsBeforeEffectsGoOut);
    effectsParent->SetActive(false);
}

void KillingSpreeController::RPCCheckIfPlayerHasKillStreak() {
    if (isOnKillStreak) {
        TierEffect(ownKillStreakTier);
    }
}

} // namespace Halvesk
