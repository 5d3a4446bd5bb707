/*
 * Keeps four lifetime counters in the preferences and logs when one reaches a tier. Headshots and
 * window shots arrive as local events, and fired arrows by a direct call. Orc kills take a detour:
 * the master sees the kill and calls the killer's client, which counts it in its own preferences.
 * All four end in CountOne, and AchivementsPrefs reads and writes the same keys.
 */
#include "progression/achievements/Achivements.h"

#include "archery/hits/EnemyGetKilledController.h"
#include "enemies/identity/EnemyInfo.h"
#include "enemies/identity/EnemyType.h"
#include "foundation/game/GameInfoCore.h"
#include "platform/network/Network.h"
#include "platform/storage/Preferences.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Log.h"
#include "progression/achievements/AchivementsPrefs.h"
#include "progression/points/PlayerStatistics.h"

#include <array>

namespace Halvesk {
namespace {

// Counts are stored under these names, so renaming a key would leave a player's earlier count
// behind. The same text also names the counter in the log.
constexpr std::string_view OrcKilledKey = "KilledOrcs";
constexpr std::string_view HeadShotsKey = "HeadShots";
constexpr std::string_view WindowShotsKey = "WindowShots";
constexpr std::string_view FiredArrowsKey = "FiredArrows";

/// The kind text of the enemies whose kills count.
const std::string_view OrcKind = EnumName(EnemyType::Orc);

// Equality is enough because CountOne raises a counter by one at a time and so cannot step over a
// tier. The 50th orc logs tier 1, the 51st logs nothing, and the 500th logs tier 2.
template <class Tiers, std::size_t N>
void CompareWithTiers(std::string_view counter, int count, const std::array<Tiers, N>& tiers) {
    for (std::size_t index = 0; index < N; ++index) {
        if (count == static_cast<int>(tiers[index])) {
            // Reaching a tier unlocks nothing yet.
            Log::Info("{} reached tier {} with {}", counter, index + 1, count);
        }
    }
}

/// Nothing is counted on the standalone headsets.
bool IsCounting() {
    return GameInfoCore::VRPlatform() != VRSDK::Oculus && GameInfoCore::VRPlatform() != VRSDK::PicoVR;
}

template <class Tiers, std::size_t N>
void CountOne(std::string_view key, const std::array<Tiers, N>& tiers) {
    if (!IsCounting()) {
        return;
    }
    // The count is read afresh each time, so a value written through AchivementsPrefs is continued
    // from: a stored 99 fired arrows becomes 100 and reaches tier 1.
    const int count = Preferences::GetInt(key) + 1;
    Preferences::SetInt(key, count);
    CompareWithTiers(key, count, tiers);
}

using Fired = Achivements::FiredArrowsAchivementValues;
using Orcs = Achivements::OrcsKilledAchivementValues;
using Heads = Achivements::HeadShotsAchivementValues;
using Windows = Achivements::WindowShotsAchivementValues;
// The order matters in these arrays, because the logged tier number is the index plus one. A tier
// added to an enum is not compared until it is listed here as well.
constexpr std::array FiredTiers{Fired::Tier1, Fired::Tier2, Fired::Tier3, Fired::Tier4, Fired::Tier5};
constexpr std::array OrcTiers{Orcs::Tier1, Orcs::Tier2, Orcs::Tier3, Orcs::Tier4, Orcs::Tier5, Orcs::Tier6};
constexpr std::array HeadTiers{Heads::Tier1, Heads::Tier2, Heads::Tier3, Heads::Tier4, Heads::Tier5, Heads::Tier6};
constexpr std::array WindowTiers{Windows::Tier1, Windows::Tier2, Windows::Tier3, Windows::Tier4};

} // namespace

int AchivementsPrefs::OrcKilled() {
    return Preferences::GetInt(OrcKilledKey);
}

// Writes the number as it is, without the tier comparison or the platform check that counting goes
// through.
void AchivementsPrefs::SetOrcKilled(int count) {
    Preferences::SetInt(OrcKilledKey, count);
}

int AchivementsPrefs::HeadShots() {
    return Preferences::GetInt(HeadShotsKey);
}

void AchivementsPrefs::SetHeadShots(int count) {
    Preferences::SetInt(HeadShotsKey, count);
}

int AchivementsPrefs::WindowShots() {
    return Preferences::GetInt(WindowShotsKey);
}

void AchivementsPrefs::SetWindowShots(int count) {
    Preferences::SetInt(WindowShotsKey, count);
}

int AchivementsPrefs::FiredArrows() {
    return Preferences::GetInt(FiredArrowsKey);
}

void AchivementsPrefs::SetFiredArrows(int count) {
    Preferences::SetInt(FiredArrowsKey, count);
}

void Achivements::DeclareCalls(RemoteCalls<Achivements>& calls) {
    // Only the master judges kills; the master's own call to itself passes too.
    calls.Add<&Achivements::RpcRegisterKilledOrc>("RpcRegisterKilledOrc", From::Master);
}

// These subscriptions last only while the component is enabled, so shots and kills in between are
// not counted.
void Achivements::Enabled() {
    WhileEnabled(EnemyGetKilledController::OnEnemyGotKilledStatic, &Achivements::OnEnemyKilled);
    WhileEnabled(PlayerStatistics::OnHeadShot, &Achivements::RegisterHeadShot);
    WhileEnabled(PlayerStatistics::OnWindowShot, &Achivements::RegisterWindowShot);
}

void Achivements::OnEnemyKilled(Ref<NetworkPlayer> killer, Ref<EnemyInfo> enemy) {
    // The master test keeps one kill from being counted several times when more than one client
    // hears of it. A kill without a killer, or without enemy data, counts for nobody.
    if (Network::IsMaster() && killer && enemy && enemy->EnemyType() == OrcKind) {
        // Addressed to the killer alone, whose preferences hold the count. When the master is the
        // killer, the call comes back to itself.
        Call<&Achivements::RpcRegisterKilledOrc>(killer);
    }
}

void Achivements::RpcRegisterKilledOrc() {
    CountOne(OrcKilledKey, OrcTiers);
}

void Achivements::RegisterHeadShot() {
    CountOne(HeadShotsKey, HeadTiers);
}

void Achivements::RegisterWindowShot() {
    CountOne(WindowShotsKey, WindowTiers);
}

void Achivements::RegisterFiredArrow() {
    CountOne(FiredArrowsKey, FiredTiers);
}

int Achivements::GetStat(const std::string& /*statName*/) const {
    return 0;
}

} // namespace Halvesk
