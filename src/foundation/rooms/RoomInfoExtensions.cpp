/*
 * Answers from the listed properties alone: a missing flag reads as unprotected, and the typed
 * password is hashed before it is compared with the listed hash.
 */
#include "foundation/rooms/RoomInfoExtensions.h"

#include "foundation/rooms/RoomPropertiesController.h"
#include "foundation/text/StringHasher.h"

namespace Halvesk {

bool RoomInfoExtensions::IsPasswordProtected(const RoomInfo& room) {
    return RoomPropertiesController::GetCustomProperty(room, RoomKeys::isPassworded, false);
}

bool RoomInfoExtensions::CheckPasswordCorrect(const RoomInfo& room, std::string_view passwordToCheck) {
    return !room.properties.Contains(RoomKeys::password) ||
           room.properties.Get<std::string>(RoomKeys::password) == StringHasher::GetStringSha256Hash(passwordToCheck);
}

} // namespace Halvesk
