/*
 * Fills the indicator with a speaker's name and colour, then shows it; calling it again replaces
 * the owner.
 */
#include "ui/voice/VoiceChatRemotePlayerIndicator.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/Markup.h"
#include "platform/widgets/Text.h"

namespace Halvesk {

void VoiceChatRemotePlayerIndicator::Enable(const std::string& ownerName, int ownerActorNumber,
                                            const Color& ownerColor) {
    OwnerName = ownerName;
    OwnerActorNumber = ownerActorNumber;
    OwnerColor = ownerColor;
    speakerImage->color = ownerColor;
    playerNameText->color = ownerColor;
    // Escaped so that markup characters in a player's name appear as text; OwnerName keeps the raw
    // name.
    playerNameText->text = EscapeMarkup(ownerName);
    Object().SetActive(true);
}

} // namespace Halvesk
