/*
 * Formats a report as one line of text, in which letters before the placeholders tell the numbers
 * apart and the arguments must keep the order of the indexes.
 */
#include "progression/statistics/GameOverStatsCore.h"

#include "platform/system/Strings.h"

namespace Halvesk {

std::string GameOverStatsCore::GetNumbers() const {
    return Format("{0} {1} d{2} s{3} f{4} h{5} cc{6} m{7} dmg{8} aa{9}", LocalPlayerGameObjectID,
                  LocalPlayerDisplayName, AttacksDodgedCount, SniperShotCount, ArrowsFiredCount, ArrowsHitCount,
                  CloseCallKillCount, TotalMagicDmgDealt, TotalDmgDealt, AirUnitsHitCount);
}

} // namespace Halvesk
