#pragma once

#include "platform/math/Color.h"
#include "platform/network/NetworkedComponent.h"
#include "platform/scene/SceneService.h"

#include <string>

namespace Halvesk {

class EnemyInfo;
class FloatTextCanvas;
class Text;

/// Counts the points of the local player's hits, and floats everybody's points and the player's gold over the enemies.
class PlayerStatistics : public NetworkedComponent, public SceneService<PlayerStatistics> {
public:
    static inline Event<> OnHeadShot;
    static inline Event<> OnWindowShot;
    /// With the shooter's actor number.
    static inline Event<int> SniperShotDetected;

    /// A shot from further away than this is a long one.
    static constexpr float longDistance = 60;

    /// The board that shows the total offline. May be absent.
    Ref<Text> pointsText;
    /// The ends of the scale on which points are coloured offline.
    Color minColor;
    Color maxColor;
    Color goldColor;

    int PointsNumber() const { return pointsNumber; }
    void SetPointsNumber(int points);

    /// For the hitter's client. Returns what the hit is worth.
    float AddPoints(Ref<EnemyInfo> hitEnemy, bool isHeadshot, bool isWindowShot, bool isCriticalHit, float distance);

    static void DeclareCalls(RemoteCalls<PlayerStatistics>& calls);

private:
    void Enabled() override;
    void Exchange(Stream& stream) override { stream.Value(pointsNumber, this, &PlayerStatistics::SetPointsNumber); }

    void RpcAddPoints(int points, int enemyPhotonViewID, bool wasHeadshot, bool wasLongDistance, bool wasWindow,
                      bool wasCriticalHit, int colorIndex);
    void StartShowFloatingTextOfGold(int amount, const Vector3& hitEnemyPosition);
    FloatTextCanvas* ShowFloatingText(const Vector3& anchor, const std::string& message, const Color& color);

    int pointsNumber = 0;
    /// The points last floated, under which the gold of the same kill goes.
    struct ShownPoints {
        Ref<FloatTextCanvas> text;
        Vector3 anchor;
        Vector3 enemy;
        int lines = 0;
    } shownPoints;
};

} // namespace Halvesk
