/*
 * Scores the local player's hits and shows points and gold as floating texts. AddPoints runs on
 * the hitter's client, adds to the total there and sends RpcAddPoints to everyone, which draws the
 * text and leaves the total alone. Both kinds of text go through ShowFloatingText and come from a
 * pool. RpcAddPoints leaves the place and line count of its last text in shownPoints, from which
 * the gold handler works out where the gold of the same kill goes.
 */
#include "progression/points/PlayerStatistics.h"

#include "enemies/identity/EnemyFloatingTextOnHitPosition.h"
#include "enemies/identity/EnemyInfo.h"
#include "foundation/match/OnJoinSynchronizerController.h"
#include "foundation/match/PlayersColorsController.h"
#include "platform/system/Strings.h"
#include "platform/widgets/Text.h"
#include "player/PlayerControllerCore.h"
#include "player/PlayersManager.h"
#include "player/model/PlayerColorSettings.h"
#include "progression/bonuses/ItemBonusController.h"
#include "progression/gold/GoldDropController.h"
#include "ui/floating/FloatTextCanvas.h"
#include "ui/floating/FloatingTextPool.h"
#include "ui/localization/LocalizedStringsCore.h"

#include <algorithm>

namespace Halvesk {
namespace {

constexpr int ordinaryHitPoints = 1;
constexpr int headshotPoints = 2;
constexpr int longDistancePoints = 2;
constexpr int windowShotPoints = 3;
/// The points at which the offline colour scale ends.
constexpr float pointsOfMaxColor = 9;
constexpr float floatingTextHeight = 5.5f;
constexpr float floatingTextLifetime = 1;

std::string LineIf(bool isShown, const std::string& label) {
    return isShown ? label + '\n' : "";
}

} // namespace

// Online the total is stored without touching the board.
void PlayerStatistics::SetPointsNumber(int points) {
    pointsNumber = points;
    if (Network::IsOffline() && pointsText) {
        pointsText->text = ToText(points);
    }
}

// The bonuses add up and replace the ordinary point instead of joining it: a headshot from 70 away
// is 2 + 2 = 4, while a plain hit is 0 raised to 1. The item bonus multiplies the result. A
// critical hit changes the text but not the points. The enemy must sit under a NetworkView,
// because the call names it by that view's id.
float PlayerStatistics::AddPoints(Ref<EnemyInfo> hitEnemy, bool isHeadshot, bool isWindowShot, bool isCriticalHit,
                                  float distance) {
    const bool isLongDistance = distance > longDistance;
    int points = isLongDistance ? longDistancePoints : 0;
    if (isHeadshot) {
        points += headshotPoints;
        OnHeadShot();
    }
    if (isWindowShot) {
        points += windowShotPoints;
        OnWindowShot();
    }
    points = std::max(points, ordinaryHitPoints) * ItemBonusController::GetBonusMultiplier(ItemBonusType::ExpIncrease);

    const Ref<PlayerControllerCore> player = PlayersManager::Instance()->LocalPlayer();
    Call<&PlayerStatistics::RpcAddPoints>(To::All, points, hitEnemy->Object().GetInParents<NetworkView>()->Id(),
                                          isHeadshot, isLongDistance, isWindowShot, isCriticalHit,
                                          player ? player->PlayerId() : PlayerControllerCore::NoPlayerId);
    SetPointsNumber(pointsNumber + points);
    return static_cast<float>(points);
}

void PlayerStatistics::DeclareCalls(RemoteCalls<PlayerStatistics>& calls) {
    calls.Add<&PlayerStatistics::RpcAddPoints>("RpcAddPoints", From::Anyone);
}

void PlayerStatistics::Enabled() {
    WhileEnabled(GoldDropController::OnPlayerGetGold, &PlayerStatistics::StartShowFloatingTextOfGold);
}

void PlayerStatistics::RpcAddPoints(int points, int enemyPhotonViewID, bool wasHeadshot, bool wasLongDistance,
                                    bool wasWindow, bool wasCriticalHit, int colorIndex) {
    const Ref<NetworkView> enemy = Network::FindView(enemyPhotonViewID);
    // The enemy may be gone on this client by the time the call arrives, which leaves no place for
    // the text.
    if (!enemy || !OnJoinSynchronizerController::Instance()->IsGameSynchronized()) {
        return;
    }
    // Offline, 3 points lie 3 / 9, or a third, of the way from minColor to maxColor. Online the
    // hitter's colour replaces this one.
    Color color = Lerp(minColor, maxColor, static_cast<float>(points) / pointsOfMaxColor);
    if (!Network::IsOffline()) {
        const PlayerColorSettings* slot = PlayersColorsController::Instance()->ColorSettingsOfSlot(colorIndex);
        if (!slot) {
            return;
        }
        color = slot->playerColor;
    }

    // Each label brings its own line break, so the points stand on the last line. Two labels and
    // "+4" hold two breaks, which shownPoints records as three lines.
    const std::string message = LineIf(wasWindow, LocalizedStringsCore::txtThroughWindows) +
                                LineIf(wasHeadshot, LocalizedStringsCore::txtHeadshot) +
                                LineIf(wasLongDistance, LocalizedStringsCore::txtLongDistance) +
                                LineIf(wasCriticalHit, LocalizedStringsCore::txtCriticalHit) +
                                (points > 0 ? "+" + ToText(points) : "");
    const auto onHit = enemy->Get<EnemyFloatingTextOnHitPosition>();
    const Vector3 anchor = onHit ? onHit->FloatingTextOnHitPosition() : enemy->Object().Position();
    if (FloatTextCanvas* shown = ShowFloatingText(anchor, message, color)) {
        shownPoints = {shown, anchor, enemy->Object().Position(),
                       static_cast<int>(std::ranges::count(message, '\n')) + 1};
    }
}

void PlayerStatistics::StartShowFloatingTextOfGold(int amount, const Vector3& hitEnemyPosition) {
    // Under the points of the same kill, on their anchor and a line below their last, however many lines they have:
    // centred on the same place, each text keeps clear of the other.
    constexpr float sameEnemy = 1;
    const bool isUnderPoints = shownPoints.text && shownPoints.text->Object().IsActive() &&
                               Distance(shownPoints.enemy, hitEnemyPosition) < sameEnemy;
    const Vector3 anchor = isUnderPoints ? shownPoints.anchor : hitEnemyPosition;
    // A centred text grows both ways, hence the extra break. Under 3 lines of points, 4 breaks
    // make a text of 5 lines, whose last line begins 1.5 lines below the centre, just where the
    // points end. The 2 breaks used otherwise leave room for a single line.
    const std::string above(isUnderPoints ? shownPoints.lines + 1 : 2, '\n');
    ShowFloatingText(anchor, above + Format("+ {0} {1}", amount, LocalizedStringsCore::lbGold), goldColor);
}

// Returns null when there is no main camera, and RpcAddPoints then keeps its earlier shownPoints.
FloatTextCanvas* PlayerStatistics::ShowFloatingText(const Vector3& anchor, const std::string& message,
                                                    const Color& color) {
    const Ref<SceneObject> playerCamera = FloatTextCanvas::MainCamera();
    if (!playerCamera) {
        return nullptr;
    }
    FloatTextCanvas& text = FloatingTextPool::Instance()->GetFloatingText()->Initialize(color);
    text.StartMovingText(anchor + Axis::Up * floatingTextHeight, {}, playerCamera->Position() - anchor, message,
                         floatingTextLifetime);
    text.Object().SetActive(true);
    return &text;
}

} // namespace Halvesk
