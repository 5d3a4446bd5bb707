/*
 * Reads spells.json once into a catalogue of descriptions and derives everything else from it.
 * Each entry's name selects an AbilityType, and the type selects the function that builds the
 * prefab. The prefab's build step keeps only the entry's place and looks the description up again
 * when it runs. The list of templates and the registry are both filled from the same catalogue, in
 * its order.
 */
#include "content/templates/spells/SpellTemplates.h"

#include "content/models/archery/SpellIcons.h"
#include "content/templates/spells/SpellKit.h"
#include "platform/storage/Data.h"

#include <map>

namespace Halvesk {
namespace {

using SpellBuilder = void (*)(SceneObject& root, const SpellDescription& description);

// The keys decide which names the data may use, and the builders' names can differ from them:
// IceBlizzard is built by BuildFreezeStorm. A type without a line here is refused by ReadSpell.
const std::map<AbilityType, SpellBuilder> spellBuilders = {
    {AbilityType::FireArrow, BuildFireArrow},
    {AbilityType::FireClaws, BuildFireClaws},
    {AbilityType::FireArrowRain, BuildArrowRain},
    {AbilityType::FireExplosion, BuildExplosion},
    {AbilityType::FireMeteorShower, BuildMeteorShower},
    {AbilityType::FreezingArrow, BuildFreezingArrow},
    {AbilityType::IceShield, BuildIceShield},
    {AbilityType::IceBolt, BuildIceBolt},
    {AbilityType::IceRevive, BuildIceRevive},
    {AbilityType::IceBlizzard, BuildFreezeStorm},
    {AbilityType::SoulTrap, BuildDarkDebuff},
    {AbilityType::HomingArrows, BuildHomingArrow},
    {AbilityType::DarkLight, BuildDarkPortal},
    {AbilityType::PortalOfDeath, BuildDarkTrap},
    {AbilityType::Chaos, BuildDarkChaos},
};

SpellDescription ReadSpell(const std::string& name, const Data& entry, std::size_t place) {
    const std::optional<AbilityType> type = ParseEnum<AbilityType>(name);
    // Everything below relies on this check: type is dereferenced freely, and at() in the build
    // step finds its key.
    if (!type || !spellBuilders.contains(*type)) {
        entry.Fail("to be named after a spell");
    }
    const auto element = entry["element"].Enum<AbilityParticleType>();
    // Captures the place and not a reference, because the description does not exist yet and the
    // vector may still move its elements as it grows. The step must not run while the catalogue is
    // being filled, since it would enter the initialisation of the same static again.
    const auto build = [=](SceneObject& root) { spellBuilders.at (*type)(root, SpellCatalogue()[place]); };
    return {
        .data = {.prefab = Template(name + "Spell", build),
                 .abilityType = *type,
                 .abilityParticleType = element,
                 .damage = entry["damage"].Float(0),
                 .spellRadius = entry["radius"].Float(0, 100),
                 .maxCooldown = entry["cooldown"].Float(0, 3600),
                 .timeToDestroySpellInSeconds = entry["lifetime"].Float(0),
                 .nonActiveGUIRepresentation = PaintSpellIcon(*type, element, IconState::Ready),
                 .activeGUIRepresentation = PaintSpellIcon(*type, element, IconState::Chosen),
                 .wyvernLayersToExlude = {LayerType::bodyPart, LayerType::wyvernGuidedArrowCollider, LayerType::arrow,
                                          LayerType::freezeLayer, LayerType::ragdoll},
                 .isOverridingProjectileHit = entry.Has("replacesArrowHit") && entry["replacesArrowHit"].Bool()},
        .unlockLevel = entry["unlockLevel"].Int(1),
        .prerequisite = entry.Has("requires") ? std::optional(entry["requires"].Enum<AbilityType>()) : std::nullopt,
        .lockedIcon = PaintSpellIcon(*type, element, IconState::Locked),
    };
}

} // namespace

std::span<const SpellDescription> SpellCatalogue() {
    static const std::vector<SpellDescription> catalogue = [] {
        std::vector<SpellDescription> spells;
        for (const auto& [name, entry] : Data::Load("spells.json").Fields()) {
            // The size before the push is the index that the new entry will get, so the first
            // spell is given place 0. Skipping or reordering entries after this would make build
            // steps fetch the wrong description.
            spells.push_back(ReadSpell(name, entry, spells.size()));
        }
        return spells;
    }();
    return catalogue;
}

namespace {

// Reads every entry, so that a bad one shows up in the check and not at the first use of a spell.
// spellBuilders is defined higher up in the same source, and is therefore initialised before this.
const DataCheck spellsAreChecked([] { SpellCatalogue(); });

} // namespace

std::vector<Template> SpellTemplates() {
    std::vector<Template> templates;
    for (const SpellDescription& spell : SpellCatalogue()) {
        templates.push_back(spell.data.prefab);
    }
    return templates;
}

// The registry receives its own vector of templates, one for each catalogue entry.
Spells& AddSpellRegistry(SceneObject& parent) {
    auto& registry = parent.AddChild("Spells").Add<Spells>();
    registry.abilityObject = SpellTemplates();
    return registry;
}

} // namespace Halvesk
