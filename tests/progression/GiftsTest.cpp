/*
 * Takes the daily sack and the present from the main menu, by a tracked hand or by direct calls,
 * and compares the stored gold before and after. The tests across launches start separate game
 * processes on one shared folder with a chosen date, so what one visit stores decides what the
 * next is offered. The fixture's tests run the game in this process instead, where they can look
 * into the gift objects and make the storing fail.
 */
#include "platform/scene/Scenes.h"
#include "platform/system/DateTime.h"
#include "player/gestures/GestureHand.h"
#include "player/hands/MenuHand.h"
#include "progression/equipment/PlayerEquipment.h"
#include "progression/gifts/GoldGiftController.h"
#include "progression/gifts/PresentGiftController.h"
#include "progression/gifts/PresentGiftEnabler.h"
#include "progression/gifts/SackWithDailyReward.h"
#include "progression/storage/TypedPrefs.h"
#include "support/GameTest.h"
#include "support/Party.h"

namespace Halvesk {
namespace {

/// The main platform stands unturned at the origin, so a point of the world is the play area's point there.
void TakeWithRightHand(Client& player, const Vector3& point) {
    // A world point is twice the tracked position, so a gift at (1, 2, 3) is reached with the pose
    // 0.5, 1, 1.5.
    const Vector3 metres = point / 2;
    player.Do(fmt::format("pose right {} {} {} 0 0 0", metres.x, metres.y, metres.z));
    player.Step(0.3f);
    // The waits keep the arrival, the press and the release of the grip apart, so that the game
    // can notice them one after another.
    player.Do("input right.grip 1");
    player.Step(0.3f);
    player.Do("input right.grip 0");
    player.Step(0.3f);
}

// A folder in which no gold was ever stored lacks the key, and that counts as 0.
int StoredGold(Client& player) {
    const Json values = player.Do("prefs")["values"];
    return values.contains("PlayerGoldKey") ? values["PlayerGoldKey"].get<int>() : 0;
}

/// Launches the game on that folder and day, and goes to the main menu.
struct Visit {
    Visit(const TemporaryFolder& folder, const std::string& date) : game(folder.Path(), {"--date", date}) {
        game.GoToMainMenu();
    }

    std::vector<FoundObject> Offered(const std::string& gift) { return game.Find(gift); }

    DriverProcess game;
};

// Noon, so that the day is the same in every time zone from UTC-11 to UTC+11.
TEST(GiftsAcrossLaunches, TheDailySackPaysTwentyOnceADayAndComesBackOnAnotherDayOfTheYear) {
    const TemporaryFolder folder;
    {
        // The inner block destroys this visit before the later ones start on the same folder.
        Visit first(folder, "2026-03-05T12:00:00Z");
        const std::vector<FoundObject> sacks = first.Offered("SackWithDailyReward");
        ASSERT_EQ(sacks.size(), 1u);
        // Gold is compared with what was there before, so the test does not depend on the starting
        // amount.
        const int before = StoredGold(first.game);
        TakeWithRightHand(first.game, sacks.front().position);
        EXPECT_TRUE(first.game.Shows("+20 gold"));
        EXPECT_EQ(StoredGold(first.game), before + 20);
        EXPECT_THAT(first.Offered("SackWithDailyReward"), testing::IsEmpty());
    }
    const struct {
        const char* date;
        bool isOffered;
    } laterVisits[] = {
        {"2026-03-05T14:00:00Z", false},
        {"2026-03-06T12:00:00Z", true},
        // Taken on day 65 of 2026, which day 65 of 2027 is not told apart from.
        {"2027-03-06T12:00:00Z", false},
    };
    // At most one later visit takes the sack. That is the one on 2026-03-06, day 31 + 28 + 6 = 65,
    // and its taking is what the visit a year later runs into, since 2027 is no leap year either
    // and has the same day 65.
    bool isTakenAgain = false;
    for (const auto& later : laterVisits) {
        Visit visit(folder, later.date);
        const std::vector<FoundObject> sacks = visit.Offered("SackWithDailyReward");
        EXPECT_EQ(sacks.size(), later.isOffered ? 1u : 0u) << later.date;
        if (!sacks.empty() && !isTakenAgain) {
            const int before = StoredGold(visit.game);
            TakeWithRightHand(visit.game, sacks.front().position);
            EXPECT_EQ(StoredGold(visit.game), before + 20) << later.date;
            isTakenAgain = true;
        }
    }
}

TEST(GiftsAcrossLaunches, ThePresentPaysAHundredOnceUntilItsLastDay) {
    const TemporaryFolder folder;
    {
        // The last day on which the present is still offered; the fresh folder below is refused it
        // one day later.
        Visit opening(folder, "2017-09-20T12:00:00Z");
        const std::vector<FoundObject> presents = opening.Offered("PresentGiftController");
        ASSERT_EQ(presents.size(), 1u);
        EXPECT_EQ(opening.game.Logged("Present gold value: 100"), 1);
        const int before = StoredGold(opening.game);
        TakeWithRightHand(opening.game, presents.front().position);
        EXPECT_TRUE(opening.game.Shows("+100 gold"));
        EXPECT_EQ(StoredGold(opening.game), before + 100);
    }
    // This date lies before the opening, within the present's time, so the present can be absent
    // only because the folder remembers the taking.
    EXPECT_THAT(Visit(folder, "2017-09-19T12:00:00Z").Offered("PresentGiftController"), testing::IsEmpty());

    // Nothing was taken in this new folder, which leaves the date as the reason for the absence.
    const TemporaryFolder late;
    EXPECT_THAT(Visit(late, "2017-09-21T12:00:00Z").Offered("PresentGiftController"), testing::IsEmpty());
}

class GiftsTest : public GameTest {
protected:
    // The date lies within the present's time, so that both gifts are in the menu. A failed
    // assertion here keeps the test bodies from running with null references.
    void SetUp() override {
        Launch({"--date", "2017-09-01T12:00:00Z"});
        GoToMainMenu();
        present = Scenes::Find<PresentGiftController>();
        sack = Scenes::Find<SackWithDailyReward>();
        ASSERT_TRUE(present && sack);
    }

    Ref<PresentGiftController> present;
    Ref<SackWithDailyReward> sack;
};

TEST_F(GiftsTest, AHandWithinThePresentsReachOpensOnceAndTheOpenedPresentPaysOnce) {
    const Vector3 place = present->Object().Position();
    // World coordinates are halved as in TakeWithRightHand, and the hand is held 0.1 above the
    // present's centre: within reach without touching the exact point.
    Do(fmt::format("pose right {} {} {} 0 0 0", place.x / 2, place.y / 2 + 0.1f, place.z / 2));
    Step(0.3f);
    ASSERT_EQ(present->menuHandsHolding.size(), 1u);
    const Ref<MenuHand> hand = present->menuHandsHolding.front();
    EXPECT_TRUE(hand->gestureHand->Object().IsActive());
    EXPECT_EQ(hand->gestureHand->GestureType(), Gesture::GestureType::Open);
    Step(0.3f);
    EXPECT_EQ(present->menuHandsHolding.size(), 1u) << "a hand that stays is listed once";

    // Far from the present, the hand must leave the list and its gesture hand must be hidden
    // again.
    Do("pose right 0.3 0.6 0.2 0 0 0");
    Step(0.3f);
    EXPECT_TRUE(present->menuHandsHolding.empty());
    EXPECT_FALSE(hand->gestureHand->Object().IsActive());

    const int before = PlayerEquipment::Gold();
    // The direct calls pass by the hand and its grip, so the second one tests the present's own
    // memory of having paid: 100 more gold, not 200.
    present->PickupGift();
    present->PickupGift();
    EXPECT_EQ(PlayerEquipment::Gold(), before + 100);
    EXPECT_EQ(PlayerEquipment::CachedPlayerGold(), before + 100);
    EXPECT_TRUE(PresentGiftEnabler::RewardWasTakenZAZ());
}

TEST_F(GiftsTest, AGiftWhoseTakingCannotBeStoredPaysNothingAndIsOfferedAgain) {
    const int before = PlayerEquipment::Gold();
    TypedPrefs::passphrase.clear();
    present->PickupGift();
    TakeWithRightHand(*this, sack->Object().Position());
    EXPECT_EQ(PlayerEquipment::Gold(), before);
    EXPECT_FALSE(Shows("+100 gold") || Shows("+20 gold"));
    // One refusal from the present and one from the sack.
    EXPECT_EQ(Logged("pays nothing"), 2);
    EXPECT_TRUE(sack->Object().IsActive()) << "still offered";

    // The same day again: if either taking had been recorded in spite of the failure, that gift
    // would be missing from the new menu.
    Launch({"--date", "2017-09-01T12:00:00Z"});
    GoToMainMenu();
    EXPECT_TRUE(Scenes::Find<PresentGiftController>());
    EXPECT_TRUE(Scenes::Find<SackWithDailyReward>());
}

} // namespace
} // namespace Halvesk
