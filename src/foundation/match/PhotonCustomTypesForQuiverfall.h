#pragma once

#include "platform/network/protocol/Bytes.h"
#include "progression/statistics/GameOverStatsPlayerFeat.h"

namespace Halvesk {

/// Tells the room service how a feat travels: as four bytes, the most significant first.
class PhotonCustomTypesForQuiverfall {
public:
    /// Calling it again changes nothing.
    static void Register();

    static void SerializePlayerFeats(ByteWriter& outStream, PlayerFeats feat);
    /// Fails the stream unless it holds exactly four bytes.
    static PlayerFeats DeserializePlayerFeats(ByteReader& inStream);
};

} // namespace Halvesk
