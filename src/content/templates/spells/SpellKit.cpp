/*
 * Shared steps from which the spell builders put a spell object together. Lasting, Bursting and
 * StormCloud take particle settings by value and return an adjusted copy, so a preset can be
 * reshaped in a chain. AddEffect turns a list of such settings into child systems, and
 * AddSpellParticles does that twice for one spell, once in full and once lightened. DescribeSpell
 * has to find the spell component already on its root, as AddSpell ensures. Models and hit areas
 * come back switched off.
 */
#include "content/templates/spells/SpellKit.h"

#include "content/models/ParticlePresets.h"
#include "content/templates/archery/ElementParticles.h"
#include "foundation/pools/PhotonPrefabPoolElement.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace Halvesk {

ParticleSettings Lasting(ParticleSettings settings, float seconds, float rate) {
    settings.isLooping = false;
    settings.duration = seconds;
    settings.rate = rate;
    settings.maxParticles = CeilToInt(rate * settings.lifetime.max) + settings.burst;
    return settings;
}

// Radius and cap are only ever raised, so a preset that is already wider or roomier keeps its own
// values.
ParticleSettings Bursting(ParticleSettings settings, int count, float radius) {
    settings.isLooping = false;
    settings.rate = 0;
    settings.burst = count;
    settings.radius = std::max(settings.radius, radius);
    settings.maxParticles = std::max(settings.maxParticles, count);
    return settings;
}

ParticleSettings StormCloud(const Vector3& area, float width, const Color& color, float seconds, float rate) {
    ParticleSettings cloud = Particles::Smoke(width);
    cloud.box = area;
    cloud.color = color;
    cloud.lifetime = {1.3f, 1.7f};
    cloud.minDrift = {-1, 0, -1};
    cloud.maxDrift = {1, 0.3f, 1};
    return Lasting(cloud, seconds, rate);
}

// The returned system emits nothing itself, with a rate of 0. It is the parent of the layers, and
// neither it nor they start on being enabled.
ParticleSystem& AddEffect(SceneObject& parent, std::string name, const Effect& effect, bool isLighter) {
    ParticleSystem& whole =
        AddParticles(parent, std::move(name), {.playsWhenEnabled = false, .isLooping = false, .rate = 0});
    for (const EffectLayer& layer : effect) {
        AddParticles(whole.Object(), "Layer", isLighter ? Lighter(layer.settings) : layer.settings, layer.position)
            .playsWhenEnabled = false;
    }
    return whole;
}

void DescribeSpell(ArrowSpell& spell, const SpellDescription& description) {
    SceneObject& root = spell.Object();
    root.Add<NetworkView>();
    root.Add<PhotonPrefabPoolElement>();

    auto& levels = root.Add<AbilityLevelController>();
    levels.levelrequiredToUnlock = description.unlockLevel;
    levels.requireAnotherAbility = description.prerequisite.has_value();
    levels.spellTypeOfSpellRequiredToBeLearnedBefore = description.prerequisite.value_or(AbilityType::None);
    spell.abilityLelvelController = levels;
    // Only the address is kept, so the description must outlive the spell. Entries of
    // SpellCatalogue() do, being static.
    spell.abilityData = &description.data;
}

// The setter goes on the spell's own object even when the particles hang below another parent.
void AddSpellParticles(ArrowSpell& spell, const Effect& effect, SceneObject* parent) {
    SceneObject& place = parent ? *parent : spell.Object();
    auto& setter = spell.Object().Add<SpellReferenceSetter>();
    setter.ablity = spell;
    setter.particleSystemPC = AddEffect(place, "Particles", effect, false);
    setter.particleSystemMobile = AddEffect(place, "ParticlesMobile", effect, true);
}

AudioSource& AddSpellSound(SceneObject& object, const AudioClipRef& clip, float volume) {
    auto& source = object.Add<AudioSource>(clip, volume);
    source.minDistance = 25;
    return source;
}

SceneObject& AddSpellModel(ArrowSpell& spell, const AnimationClip& clip) {
    SceneObject& model = spell.Object().AddChild("Model");
    model.Add<Animator>(AnimatorGraph::Of(clip));
    model.SetActive(false);
    spell.spellModel = model;
    return model;
}

Collider& AddSpellArea(SceneObject& object, const Shape& shape) {
    object.SetLayer(LayerType::transparentFx);
    object.Add<RigidBody>(RigidBody::Kinematic);
    Collider& area = object.Add<Collider>(shape).SetTrigger();
    // Nothing can enter the area until other code enables the collider.
    area.SetEnabled(false);
    return area;
}

} // namespace Halvesk
