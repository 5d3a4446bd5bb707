#pragma once

#include "archery/spells/AbilityType.h"
#include "archery/spells/IAbility.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

#include <vector>

namespace Halvesk {

/// The spells that the game offers. The first registry to be initialised serves for the rest of the process.
class Spells : public Component {
public:
    std::vector<Template> abilityObject;

    /// Logs an error if there is none.
    static Ref<Spells> Instance();

    /// Also gives every spell a stored level.
    void Initialize();

    /// The spell on its template, for reading only. An unknown one logs an error and gives none.
    Ref<IAbility> GetSpellByType(AbilityType spellType) const;
    Ref<IAbility> GetSpellByTypeName(std::string_view spellTypeName) const;

private:
    void InitAblitiesList();
    void InitializePlayerPrefs() const;

    static inline Ref<Spells> instance;

    std::vector<Ref<IAbility>> abilities;
};

} // namespace Halvesk
