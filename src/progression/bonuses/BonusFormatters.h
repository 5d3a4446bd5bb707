#pragma once

#include "archery/spells/AbilityType.h"
#include "platform/scene/Component.h"

#include <string>
#include <string_view>

namespace Halvesk {

/// Fills in the text of a bonus.
class IBonusStringFormatter {
public:
    virtual std::string GetLocalizedBonusName(int chance, AbilityType abilityType,
                                              std::string_view bonusTranslation) const = 0;

protected:
    ~IBonusStringFormatter() = default;
};

/// Gives the chance.
class StandardBonusFormatter : public Component, public IBonusStringFormatter {
public:
    std::string GetLocalizedBonusName(int chance, AbilityType, std::string_view bonusTranslation) const override;
};

/// Gives the chance and the spell's name.
class SpellCastBonusFormatter : public Component, public IBonusStringFormatter {
public:
    std::string GetLocalizedBonusName(int chance, AbilityType abilityType,
                                      std::string_view bonusTranslation) const override;
};

} // namespace Halvesk
