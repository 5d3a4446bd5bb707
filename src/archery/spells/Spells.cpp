/*
 * Keeps the registry of spell templates and finds a spell by its type or its name. Initialize
 * builds the list, gives new spells a stored level and makes the registry outlast its scene.
 * Instance can also find a registry in the scene before that, but its list is filled only by
 * Initialize.
 */
#include "archery/spells/Spells.h"

#include "archery/spells/AbilityData.h"
#include "archery/spells/AbilityLevelController.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Log.h"

namespace Halvesk {

Ref<Spells> Spells::Instance() {
    if (!instance) {
        instance = Scenes::Find<Spells>();
    }
    if (!instance) {
        Log::Error("Spells object has not been created and is tried to be obtained");
    }
    return instance;
}

void Spells::Initialize() {
    InitAblitiesList();
    // A later registry removes itself here, before it can touch the stored levels or replace the
    // first.
    if (instance && instance != this) {
        Destroy();
        return;
    }
    InitializePlayerPrefs();
    instance = this;
    Scenes::MakePersistent(Object());
}

Ref<IAbility> Spells::GetSpellByType(AbilityType spellType) const {
    return GetSpellByTypeName(EnumName(spellType));
}

Ref<IAbility> Spells::GetSpellByTypeName(std::string_view spellTypeName) const {
    for (const Ref<IAbility>& ability : abilities) {
        // Comparing names lets one search serve both enum values and names kept as text.
        if (EnumName(ability->AbilityData().abilityType) == spellTypeName) {
            return ability;
        }
    }
    Log::Error("Couldn't find spell with name {}", spellTypeName);
    return nullptr;
}

void Spells::InitAblitiesList() {
    abilities.clear();
    for (const Template& spell : abilityObject) {
        abilities.push_back(spell.Get<IAbility>());
    }
}

void Spells::InitializePlayerPrefs() const {
    for (const Ref<IAbility>& ability : abilities) {
        const AbilityType type = ability->AbilityData().abilityType;
        // Only a missing entry is set to 0; writing it every time would wipe the levels already
        // learned.
        if (!Preferences::Has(EnumName(type))) {
            AbilityLevelController::SetAbilityLevel(0, type);
        }
    }
}

} // namespace Halvesk
