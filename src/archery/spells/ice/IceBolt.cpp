/*
 * Gives the struck enemy a freezing hit, then opens an area for two seconds that freezes whoever
 * enters it.
 */
#include "archery/spells/ice/IceBolt.h"

#include "foundation/game/Quality.h"
#include "foundation/rooms/RoomPropertiesController.h"

namespace Halvesk {
namespace {

constexpr float FreezingWindowTimeInSeconds = 2;
/// On the mobile tier, outside escort matches.
constexpr std::size_t maxNumberOfFrozenEnemies = 3;

} // namespace

void IceBolt::Strike(const Collision& collision) {
    HitStruckEnemy(collision, DirectHit(KillType::FreezingArrow));
    ShowAt(collision.FirstPoint().point);
    StartRoutine(OpenArea(FreezingWindowTimeInSeconds));
}

void IceBolt::EnemyEntered(EnemyGetHitController& enemy, Collider&) {
    const bool isLimited = IsMobileQuality() && RoomPropertiesController::GetGameType() != GameType::Payload;
    // The size is read before the hit, so under the limit of 3 the sizes 0, 1 and 2 still pass.
    if (!isLimited || hitEnemies.size() < maxNumberOfFrozenEnemies) {
        HitOnce(enemy, AreaHit(0, KillType::Freeze));
    }
}

} // namespace Halvesk
