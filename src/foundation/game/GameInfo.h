#pragma once

#include "platform/system/GameState.h"

namespace Halvesk {

/// The environments of the tournament web service.
enum class AWSEndpointType { Prod, Stage, Dev };

/// The build's switches for the game's own features. InitGameInfo writes them.
struct GameInfo {
    static inline bool isFreeItemsInShop = false;
    static inline bool isTournamentBuild = false;
    static inline bool IsSpellsTestingBuild = false;
    static inline bool isBowSpellsBuild = false;
    static inline bool IsOrcCaptainEnabled = false;
    static inline bool IsEquipmentBonusEnabled = false;
    static inline bool isTorsoCoopBuild = false;
    static inline AWSEndpointType awsEndpointType = AWSEndpointType::Prod;
    static inline const auto kept =
        GameState::Initial(isFreeItemsInShop, isTournamentBuild, IsSpellsTestingBuild, isBowSpellsBuild,
                           IsOrcCaptainEnabled, IsEquipmentBonusEnabled, isTorsoCoopBuild, awsEndpointType);
};

} // namespace Halvesk
