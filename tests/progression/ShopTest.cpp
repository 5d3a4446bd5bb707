#include "progression/equipment/PlayerEquipment.h"
#include "support/GameTest.h"

namespace Halvesk {
namespace {

using ShopTest = GameTest;

TEST_F(ShopTest, ChecksAndTakesTheOneBalanceItShows) {
    GoToMainMenu();
    PlayerEquipment::SetGold(100);
    // Gold picked up in a match that was left before its end is shown, but not stored yet.
    PlayerEquipment::SetCachedPlayerGold(1400);
    Click("Shop");
    for (const char* button : {"NextItem", "NextItem", "NextItem", "Buy"}) {
        Click(button);
    }
    EXPECT_TRUE(Shows("Equipped"));
    EXPECT_EQ(PlayerEquipment::CachedPlayerGold(), 0);
    EXPECT_EQ(PlayerEquipment::Gold(), 0);
}

} // namespace
} // namespace Halvesk
