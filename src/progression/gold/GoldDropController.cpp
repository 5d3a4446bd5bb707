/*
 * Lets a killed enemy pay gold outside arcade mode. The master draws the chance and calls the
 * killer's client, which draws the amount, applies the item bonus and raises OnPlayerGetGold. The
 * gold is not stored here; that is left to the event's listeners.
 */
#include "progression/gold/GoldDropController.h"

#include "archery/hits/EnemyGetKilledController.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/math/Random.h"
#include "platform/system/Log.h"
#include "progression/bonuses/ItemBonusController.h"

#include <algorithm>

namespace Halvesk {

void GoldDropController::SetDefaultValues() {
    defaultMinGold = minGold;
    defaultMaxGold = maxGold;
    defaultGoldDropChance = goldDropChance;
}

void GoldDropController::BringDefaultSettings() {
    minGold = defaultMinGold;
    maxGold = defaultMaxGold;
    goldDropChance = defaultGoldDropChance;
}

// Repeated calls add up, and BringDefaultSettings undoes them together with the raised chance.
void GoldDropController::AddGoldTester(int goldToAdd) {
    goldDropChance = 100;
    minGold += goldToAdd;
    maxGold += goldToAdd;
}

void GoldDropController::DeclareCalls(RemoteCalls<GoldDropController>& calls) {
    calls.Add<&GoldDropController::RpcDropGold>("RpcDropGold", From::Master);
}

void GoldDropController::Enabled() {
    if (!SettingsUtility::IsArcadeModeEnabled()) {
        WhileEnabled(enemyGetKilledController->OnEnemyGotKilled, &GoldDropController::TryToDropGold);
    }
}

void GoldDropController::TryToDropGold(Ref<NetworkPlayer> killer) {
    // Drawing on the master alone gives one draw per kill instead of one per client. A kill
    // without a killer drops nothing.
    if (Network::IsMaster() && killer && DrawPercentChance(goldDropChance)) {
        Call<&GoldDropController::RpcDropGold>(killer);
    }
}

// The range's upper end is excluded, hence the + 1: limits of 2 and 5 can draw 5. A draw of 4 with
// a multiplier of 2 pays 8.
void GoldDropController::RpcDropGold() {
    // A tester's amount below 0 must not take gold from the killer.
    const int drawn = std::max(Random.Range(minGold, maxGold + 1), 0);
    const int amount = drawn * ItemBonusController::GetBonusMultiplier(ItemBonusType::GoldIncrease);
    Log::Banner("Player gets {} gold", amount);
    OnPlayerGetGold(amount, Object().Position());
}

} // namespace Halvesk
