#include "enemies/identity/EnemyInfo.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Text.h"
#include "progression/gold/GoldDropController.h"
#include "progression/points/PlayerStatistics.h"
#include "support/GameTest.h"
#include "ui/floating/FloatTextCanvas.h"
#include "ui/localization/LocalizedStringsCore.h"

#include <algorithm>

namespace Halvesk {
namespace {

using FloatingEarningsTest = GameTest;

/// The shown floating text that holds the one and not the other, or nothing.
Ref<FloatTextCanvas> FloatingWith(const std::string& part, const std::string& without = "\t") {
    for (const Ref<FloatTextCanvas>& text : Scenes::FindAll<FloatTextCanvas>()) {
        const std::string shown = text->TextComponent ? text->TextComponent->text : "";
        if (shown.find(part) != std::string::npos && shown.find(without) == std::string::npos) {
            return text;
        }
    }
    return nullptr;
}

int LinesOf(const std::string& text) {
    return static_cast<int>(std::ranges::count(text, '\n')) + 1;
}

TEST_F(FloatingEarningsTest, TheGoldOfAKillFloatsBelowItsPointsHoweverManyLinesTheyHave) {
    StartMatch();
    ASSERT_TRUE(StepUntil([] { return !Scenes::FindAll<EnemyInfo>().empty(); }, 60));
    const std::vector<Ref<EnemyInfo>> enemies = Scenes::FindAll<EnemyInfo>();
    for (const bool isHeadshot : {false, true}) {
        const Ref<EnemyInfo> enemy = enemies.front();
        PlayerStatistics::Instance()->AddPoints(enemy, isHeadshot, false, false, 10);
        ASSERT_TRUE(StepUntil([] { return FloatingWith("+", LocalizedStringsCore::lbGold); }, 1));
        // The kill's gold comes with its points.
        GoldDropController::OnPlayerGetGold(7, enemy->Object().Position());
        const Ref<FloatTextCanvas> points = FloatingWith("+", LocalizedStringsCore::lbGold);
        const Ref<FloatTextCanvas> gold = FloatingWith(LocalizedStringsCore::lbGold);
        ASSERT_TRUE(points && gold && points != gold) << isHeadshot;
        // Centred on one place and as large, the gold's line stays below the points' last line as both rise; the
        // points have risen for a frame.
        const Vector3 apart = points->Object().Position() - gold->Object().Position();
        EXPECT_LT(Length(Flat(apart)), 1e-3f) << isHeadshot;
        EXPECT_NEAR(apart.y, 0, 0.1f) << isHeadshot;
        EXPECT_NEAR(points->Object().LocalScale().x, gold->Object().LocalScale().x, 1e-4f) << isHeadshot;
        const std::string& goldText = gold->TextComponent->text;
        const int blankAbove = static_cast<int>(goldText.find_first_not_of('\n'));
        EXPECT_GE(blankAbove, LinesOf(points->TextComponent->text) + 1) << isHeadshot;
        Step(2);
    }
}

} // namespace
} // namespace Halvesk
