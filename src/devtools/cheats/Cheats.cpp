#include "devtools/cheats/Cheats.h"

#include "archery/spellbook/SpellsMenuController.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/settings/HalveskPrefs.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/ScreenButtons.h"
#include "progression/equipment/PlayerEquipment.h"
#include "progression/experience/PlayerExperience.h"
#include "progression/experience/PlayerExperienceGiver.h"
#include "progression/experience/ProgressBarController.h"
#include "progression/shop/ShopController.h"
#include "progression/storage/SaturatedSum.h"
#include "progression/storage/TypedPrefs.h"

namespace Halvesk {
namespace {

/// When the daily sack was last taken.
constexpr std::string_view DailyRewardTimeKey = "DailyRewardTime";

} // namespace

void CheatObject::Start() {
    if (GameInfoCore::isReleaseBuild) {
        Object().SetActive(false);
    }
}

void SpellsGiver::UnlockAllSpells() {
    if (spellController) {
        spellController->UnlockAllSpellsForTestingPurposes();
    }
}

void ExpGiver::Start() {
    CheatObject::Start();
    ShowLevel();
}

void ExpGiver::GiveExp(int amount) {
    PlayerExperienceGiver::AddToStoredExperience(amount);
    if (spellController) {
        spellController->UpdatePlayerExp();
    }
    ShowLevel();
}

void ExpGiver::ShowLevel() {
    if (levelIndicator) {
        levelIndicator->level = static_cast<unsigned>(PlayerExperience::Level());
        levelIndicator->mySliderInt = PlayerExperience::NextLevelProgress();
    }
}

void GoldGiver::GiveGold() {
    // Gold picked up in a match that was left before its end is shown but not stored yet, and stays shown.
    const int shown = PlayerEquipment::CachedPlayerGold();
    PlayerEquipment::SetGold(SaturatedSum(PlayerEquipment::Gold(), GoldGiven));
    PlayerEquipment::SetCachedPlayerGold(SaturatedSum(shown, GoldGiven));
    if (shopController) {
        shopController->UpdatePlayerGoldInShopInfoBoard(PlayerEquipment::CachedPlayerGold());
    }
}

void FortuneReseter::Start() {
    if (oculusFortuneResetBall) {
        oculusFortuneResetBall->SetActive(GameInfoCore::CurrentPlatform == TargetPlatform::Oculus);
    }
    CheatObject::Start();
}

void FortuneReseter::ResetFortune() {
    Preferences::Delete(DailyRewardTimeKey);
    // Where the daily sack keeps the day on which it was taken.
    TypedPrefs::Delete(DailyRewardTimeKey);
}

void ResetFirstTime::Start() {
    // Unlike the other shortcuts, nothing in a release build ever shows it.
    if (GameInfoCore::isReleaseBuild) {
        Object().SetActive(false);
    }
}

void ResetFirstTime::Update() {
    if (ScreenButtons::Button({10, 10}, {150, 100}, Label)) {
        HalveskPrefs::SetBool("firstTime", false);
    }
}

} // namespace Halvesk
