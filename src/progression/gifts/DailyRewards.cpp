/*
 * Ties the daily sack's visibility and its payment to one stored day of the year. The menu's
 * controller compares that day with today to show or hide the sack, and picking the sack up writes
 * today's day before paying.
 */
#include "platform/system/DateTime.h"
#include "platform/system/Log.h"
#include "player/items/PickableInteracter.h"
#include "progression/gifts/DailyRewardController.h"
#include "progression/gifts/GoldGiftController.h"
#include "progression/gifts/SackWithDailyReward.h"
#include "progression/storage/TypedPrefs.h"

namespace Halvesk {
namespace {

constexpr std::string_view DailyRewardTimeKey = "DailyRewardTime";

} // namespace

void DailyRewardController::ActivateReward() {
    if (reward) {
        reward->SetActive(!WasDailyRewardTakenToday());
    }
}

bool DailyRewardController::WasDailyRewardTakenToday() {
    return DateTime::Now().DayOfYear() == SackWithDailyReward::LastDayRewardWasTaken();
}

int SackWithDailyReward::LastDayRewardWasTaken() {
    // No day of the year is -1, so a player without a stored day is offered the sack.
    return TypedPrefs::GetInt(DailyRewardTimeKey, -1);
}

bool SackWithDailyReward::SetLastDayRewardWasTaken(int dayOfYear) {
    return TypedPrefs::SetInt(DailyRewardTimeKey, dayOfYear, TypedPrefs::Secrecy::Encrypted);
}

void SackWithDailyReward::Enabled() {
    if (pickableInteracter) {
        WhileEnabled(pickableInteracter->OnPickedUp, &SackWithDailyReward::PickUp);
    }
}

void SackWithDailyReward::PickUp(Ref<SceneObject> /*hand*/) {
    // The day is stored before the gold is added. If that fails, the method leaves early and the
    // sack stays active, unpaid.
    if (!SetLastDayRewardWasTaken(DateTime::Now().DayOfYear())) {
        Log::Error("The daily sack's day was not stored, so it pays nothing");
        return;
    }
    if (goldGiftController) {
        goldGiftController->AddGold();
        goldGiftController->ShowAmountOfGold();
    }
    Object().SetActive(false);
}

} // namespace Halvesk
