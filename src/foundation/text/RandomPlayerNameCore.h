#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Halvesk {

/// Makes up nicknames in the current language.
class RandomPlayerNameCore : public Component {
public:
    virtual void SetLocalizedStrings() = 0;
    virtual std::string GetRandomPlayerNickText() = 0;
};

} // namespace Halvesk
