#pragma once

#include "platform/network/protocol/RoomInfo.h"

#include <string_view>

namespace Halvesk {

/// A listed room's password. Only the joining client checks it, so it keeps out strangers but not attackers.
class RoomInfoExtensions {
public:
    static bool IsPasswordProtected(const RoomInfo& room);
    /// Also true for a room that lists no password.
    static bool CheckPasswordCorrect(const RoomInfo& room, std::string_view passwordToCheck);
};

} // namespace Halvesk
