/*
 * Runs once at start and leaves the text alone outside a room. The name is escaped so that it is
 * not read as markup.
 */
#include "foundation/rooms/RoomNameSetter.h"

#include "platform/network/Network.h"
#include "platform/widgets/Markup.h"
#include "platform/widgets/Text.h"
#include "ui/localization/LocalizedStringsCore.h"

namespace Halvesk {

void RoomNameSetter::Start() {
    if (const Ref<NetworkRoom> room = Network::CurrentRoom()) {
        Get<Text>()->text = LocalizedStringsCore::txtRoom + " " + EscapeMarkup(room->Name());
    }
}

} // namespace Halvesk
