#include "archery/spells/fire/ArrowRain.h"
#include "archery/spells/fire/Explosion.h"
#include "archery/spells/fire/FireArrow.h"
#include "archery/spells/fire/FireClaws.h"
#include "archery/spells/fire/MeteorShower.h"
#include "content/models/MeshBuilder.h"
#include "content/models/Palette.h"
#include "content/models/ParticlePresets.h"
#include "content/models/archery/SpellModels.h"
#include "content/sounds/archery/ArcherySounds.h"
#include "content/sounds/archery/SpellSounds.h"
#include "content/templates/archery/ArrowTemplates.h"
#include "content/templates/archery/ElementParticles.h"
#include "content/templates/spells/SpellKit.h"
#include "foundation/game/Quality.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"

namespace Halvesk {
namespace {

constexpr float meteorHeight = 26;
constexpr int meteorCount = 14;

/// A ball of fire about that wide, with sparks and a wave along the ground.
Effect Blast(float width) {
    return {{Bursting(Particles::Fireball(width), 30)},
            {Bursting(Particles::Sparks(Palette::Flame, width * 0.4f), 30)},
            {Particles::Shockwave(Palette::Flame, width * 1.6f), {0, 0.2f, 0}}};
}

/// Sets off the effect of that name below the animator, at a local place, however often it has gone off before.
auto BurstOf(const char* effectName, const Vector3& place) {
    return [=](SceneObject& model) {
        SceneObject& effect = *model.FindChild(effectName);
        effect.SetLocalPosition(place);
        for (const SceneObject* layer : effect.Children()) {
            ParticleSystem& particles = *layer->Get<ParticleSystem>();
            particles.Emit(particles.burst);
        }
    };
}

std::string MeteorName(int meteor) {
    return "Meteor" + std::to_string(meteor);
}

/// The impacts wind outwards and inwards over the whole area.
Vector3 MeteorImpact(int meteor, float radius) {
    const float distance = radius * 0.8f * std::sqrt(static_cast<float>(meteor * 5 % meteorCount) / meteorCount);
    return Euler(0, 137.5f * static_cast<float>(meteor), 0) * Axis::Forward * distance + Axis::Down * meteorHeight;
}

AnimationClip MeteorFall(float radius) {
    constexpr float length = 7.5f;
    constexpr float fall = 0.9f / length;
    constexpr float instant = 0.004f;
    const Vector3 approach{9, meteorHeight, 4};
    AnimationClip clip("Fall", length);
    for (int meteor = 0; meteor < meteorCount; ++meteor) {
        const float start = 0.01f + 0.78f * static_cast<float>(meteor) / (meteorCount - 1);
        const float end = start + fall;
        const Vector3 impact = MeteorImpact(meteor, radius);
        clip.Move(MeteorName(meteor), {{start, impact + approach}, {end, impact}})
            .Scale(MeteorName(meteor), {{start, {}}, {start + fall / 4, Vector3{1}}, {end, Vector3{1}}, {end + instant, {}}})
            .At(end, BurstOf("Impact", impact));
    }
    return clip.Linear();
}

} // namespace

void BuildFireArrow(SceneObject& root, const SpellDescription& description) {
    auto& spell = AddSpell<FireArrow>(root, description);
    spell.timeOfArrowBurningInSeconds = 8;
    spell.putOnFireGrownScale = 2.2f;
    spell.putOnFireShrinkedScale = 4;
    spell.timeOfPutOnFireSound = 0.5f;
    spell.putOnFireSoundMuteSpeed = 1;
    spell.putOnFireSound = AddSpellSound(root, ArcherySounds::Ignitions()[0], 0.4f);
    spell.fireArrowHitSound = AddSpellSound(root, ArcherySounds::Ignitions()[1], 0.5f);
    spell.fireArrowOnFireSound = AddSpellSound(root, ArcherySounds::Flames()[0], 0.2f);
    spell.fireArrowOnFireSound->loop = true;

    ParticleSettings flame = Particles::Fire(0.75f);
    flame.rate = 45;
    flame.isLocal = true;
    AddSpellParticles(spell, {{flame}});
}

void BuildFireClaws(SceneObject& root, const SpellDescription& description) {
    constexpr float standing = FireClaws::timeAfterFireClawsExploding;
    constexpr float length = 4;
    constexpr float burst = standing / length + 0.02f;
    const float radius = description.data.spellRadius;

    auto& spell = AddSpell<FireClaws>(root, description);
    spell.groundHitLayerMask = SpellGround;
    spell.dealingDamageTimeInSeconds = standing;
    spell.defaultDamage = description.data.damage;
    spell.defaultAudioSource = AddSpellSound(root, SpellSounds::Claws(), 0.6f);
    spell.explosionAudioSource = AddSpellSound(root, SpellSounds::Blast(), 0.6f);
    spell.aOECollider = AddSpellArea(root, CapsuleShape{.radius = radius, .height = radius * 3, .axis = Along::Z});

    // The spell's forward axis is the ground's normal.
    const Quaternion upright = Euler(90, 0, 0);
    ParticleSettings flames = Lasting(Particles::Fire(1.5f), standing, 60);
    flames.box = {radius * 1.3f, 0, radius * 1.3f};
    AddSpellParticles(spell, {{flames}}, &root.AddChild("Upright", {}, upright));

    const Vector3 whole{1};
    SceneObject& model = AddSpellModel(
        spell, AnimationClip("Grasp", length)
                   .Scale("Claws", {{0, {1, 0, 1}}, {0.05f, {1.1f, 1.2f, 1.1f}}, {0.1f, whole}, {burst - 0.06f, whole},
                                    {burst, {0.5f, 1.2f, 0.5f}}, {burst + 0.03f, {}}})
                   .Linear()
                   .At(burst, BurstOf("Burst", Axis::Up)));
    model.SetLocalRotation(upright);
    AddModel(model, "Claws", FireClawsMesh()).Object().SetLocalScale(radius * 0.9f);
    AddEffect(model, "Burst", Blast(radius * 1.3f), IsMobileQuality());
}

void BuildArrowRain(SceneObject& root, const SpellDescription& description) {
    auto& spell = AddSpell<ArrowRain>(root, description);
    spell.angleDifferencePerArrow = 2.5f;
    spell.arrowPrefab = ArrowTemplate();
    spell.audioSource = root.Add<AudioSource>(SpellSounds::Volley(), 0.5f);
}

void BuildExplosion(SceneObject& root, const SpellDescription& description) {
    const float radius = description.data.spellRadius;
    auto& spell = AddSpell<Explosion>(root, description);
    spell.delayFromCastToDealDamageToEnemiesInSeconds = 0.1f;
    spell.dealingDamageTimeInSeconds = 0.4f;
    spell.audioSource = AddSpellSound(root, SpellSounds::Blast(), 0.85f);
    spell.aOECollider = AddSpellArea(root, SphereShape{radius});

    Effect effect = Blast(radius * 1.6f);
    ParticleSettings smoke = Lasting(Particles::Smoke(radius * 0.5f), 0.6f, 16);
    smoke.lifetime = {1.5f, 2.2f};
    effect.insert(effect.begin(), {smoke});
    effect.push_back({Bursting(Particles::Debris(Palette::Charcoal, 2.2f), 24)});
    AddSpellParticles(spell, effect);
}

void BuildMeteorShower(SceneObject& root, const SpellDescription& description) {
    const float radius = description.data.spellRadius;
    auto& spell = AddSpell<MeteorShower>(root, description);
    spell.heightOfMeteorsSpawnArea = meteorHeight;
    spell.audioSource = AddSpellSound(root, SpellSounds::Meteors(), StormSpell::baseVolumeValue);
    spell.audioSource->minDistance = 45;
    spell.aOECollider = AddSpellArea(root, CapsuleShape{.radius = radius, .height = meteorHeight * 2});

    ParticleSettings embers = Lasting(Particles::Fire(1.1f), 6.5f, 30);
    embers.box = {radius * 1.3f, 0, radius * 1.3f};
    AddSpellParticles(spell, {{embers, Axis::Down * meteorHeight}});

    ParticleSettings tail = Particles::Fire(1.8f);
    tail.rate = 0;
    tail.ratePerDistance = 1.6f;
    tail.lifetime = {0.25f, 0.45f};
    SceneObject& model = AddSpellModel(spell, MeteorFall(radius));
    for (int meteor = 0; meteor < meteorCount; ++meteor) {
        AddParticles(AddModel(model, MeteorName(meteor), MeteorMesh()).Object(), "Tail", ForQuality(tail, Lighter(tail)));
    }
    AddEffect(model, "Impact", Blast(4.5f), IsMobileQuality());
}

} // namespace Halvesk
