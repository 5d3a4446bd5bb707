#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

#include <string>

namespace Halvesk {

class Image;
class Text;

/// The name of another player who is speaking.
class VoiceChatRemotePlayerIndicator : public Component {
public:
    // Set by the template.
    Ref<Image> speakerImage;
    Ref<Text> playerNameText;

    int OwnerActorNumber = -1;
    std::string OwnerName;
    Color OwnerColor;

    /// Whether it is shown.
    bool IsEnabled() const { return Object().IsActiveSelf(); }
    void Enable(const std::string& ownerName, int ownerActorNumber, const Color& ownerColor);
    /// Hides it. Its name is not a misspelt Disabled.
    void Disable() { Object().SetActive(false); } // NOLINT(bugprone-virtual-near-miss)
};

} // namespace Halvesk
