#pragma once

#include "archery/spells/ArrowSpell.h"
#include "content/templates/spells/SpellTemplates.h"
#include "foundation/layers/LayerType.h"
#include "platform/animation/AnimationClip.h"
#include "platform/audio/AudioClip.h"
#include "platform/physics/Shapes.h"
#include "platform/rendering/ParticleSystem.h"

namespace Halvesk {

/// What a spell stands on.
inline constexpr LayerMask SpellGround =
    LayerMask::Of(LayerType::terrain, LayerType::defaultLayerName, LayerType::water);

/// One particle system of an effect, and its place.
struct EffectLayer {
    ParticleSettings settings;
    Vector3 position{};
};
using Effect = std::vector<EffectLayer>;

/// Makes a looping preset emit for that long, or gives it another rate.
ParticleSettings Lasting(ParticleSettings settings, float seconds, float rate);
/// Gives a burst that many particles, started within that radius.
ParticleSettings Bursting(ParticleSettings settings, int count, float radius = 0);

/// Puffs about that wide, which hang over a level area for that long.
ParticleSettings StormCloud(const Vector3& area, float width, const Color& color, float seconds, float rate);

/// Systems that wait to be played together, through the one that is returned.
ParticleSystem& AddEffect(SceneObject& parent, std::string name, const Effect& effect, bool isLighter);

void DescribeSpell(ArrowSpell& spell, const SpellDescription& description);

/// Makes the root a networked spell of that class.
template <class Spell>
Spell& AddSpell(SceneObject& root, const SpellDescription& description) {
    Spell& spell = root.Add<Spell>();
    DescribeSpell(spell, description);
    return spell;
}

/// The spell's own particles, for both tiers, below its root or another parent.
void AddSpellParticles(ArrowSpell& spell, const Effect& effect, SceneObject* parent = nullptr);
/// Loud enough to carry across a map.
AudioSource& AddSpellSound(SceneObject& object, const AudioClipRef& clip, float volume);
/// The spell's hidden model, which plays the clip when it is shown.
SceneObject& AddSpellModel(ArrowSpell& spell, const AnimationClip& clip);
Collider& AddSpellArea(SceneObject& object, const Shape& shape);

void BuildFireArrow(SceneObject& root, const SpellDescription& description);
void BuildFireClaws(SceneObject& root, const SpellDescription& description);
void BuildArrowRain(SceneObject& root, const SpellDescription& description);
void BuildExplosion(SceneObject& root, const SpellDescription& description);
void BuildMeteorShower(SceneObject& root, const SpellDescription& description);

void BuildFreezingArrow(SceneObject& root, const SpellDescription& description);
void BuildIceShield(SceneObject& root, const SpellDescription& description);
void BuildIceBolt(SceneObject& root, const SpellDescription& description);
void BuildIceRevive(SceneObject& root, const SpellDescription& description);
void BuildFreezeStorm(SceneObject& root, const SpellDescription& description);

void BuildDarkDebuff(SceneObject& root, const SpellDescription& description);
void BuildHomingArrow(SceneObject& root, const SpellDescription& description);
void BuildDarkPortal(SceneObject& root, const SpellDescription& description);
void BuildDarkTrap(SceneObject& root, const SpellDescription& description);
void BuildDarkChaos(SceneObject& root, const SpellDescription& description);

} // namespace Halvesk
