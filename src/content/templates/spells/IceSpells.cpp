/*
 * Builds the ice spells and the shield's dome. Most Build functions add the spell component, its
 * sound and a list of particle layers that often starts from the same burst of frost. The shield
 * instead builds two whole domes, a fine and a coarse one, both switched off, and gives them to a
 * setter that also knows the spell. Each dome carries its own colliders, ripples and circling
 * shards, so a change to the helpers reaches both.
 */
#include "archery/barrier/DistortionParticleController.h"
#include "archery/barrier/ProjectileDistortionCollision.h"
#include "archery/spells/ice/FreezeStorm.h"
#include "archery/spells/ice/FreezingArrow.h"
#include "archery/spells/ice/IceBolt.h"
#include "archery/spells/ice/IceDome.h"
#include "archery/spells/ice/IceRevive.h"
#include "archery/spells/ice/IceShield.h"
#include "content/models/MeshBuilder.h"
#include "content/models/Palette.h"
#include "content/models/ParticlePresets.h"
#include "content/models/archery/SpellModels.h"
#include "content/sounds/archery/SpellSounds.h"
#include "content/templates/spells/SpellKit.h"
#include "foundation/layers/TagType.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"

namespace Halvesk {
namespace {

/// Splinters, glints and a cold breath, about that wide.
Effect Frost(float width) {
    // The width scales the reach of the layers but not their counts, so a wide burst looks thinner
    // than a narrow one.
    return {{Bursting(Particles::Puff(Palette::Snow.WithAlpha(0.7f), width * 0.6f), 10)},
            {Bursting(Particles::Debris(Palette::Ice, width), 20)},
            {Bursting(Particles::Motes(Colors::White, width), 16)}};
}

void AddCirclingShards(SceneObject& dome, int count) {
    // The empty name addresses the animator's own object, so the ring turns as a whole and the
    // shards need no clips. A full turn in 30 seconds, kept linear, loops without a change of
    // pace.
    static const AnimatorGraphRef circling =
        AnimatorGraph::Of(AnimationClip("Circle", 30).Rotate("", {{0, {}}, {1, {0, 360, 0}}}).Linear());
    SceneObject& ring = dome.AddChild("Shards");
    ring.Add<Animator>(circling);

    auto& shards = ring.Add<IceShieldShards>();
    shards.center = dome;
    for (int shard = 0; shard < count; ++shard) {
        // Shards sit at 0.51, just outside the dome's radius of 0.5. Odd ones are smaller and
        // tilted the other way, so the pattern closes evenly only for an even count; 8 places them
        // 45 degrees apart.
        const Vector3 place = Euler(shard % 2 ? -4.0f : 1.0f, 360.0f * shard / count, 0) * Axis::Forward * 0.51f;
        SceneObject& object = AddModel(ring, "Shard", IceShardMesh(), place).Object();
        object.SetLocalScale(shard % 2 ? 0.1f : 0.16f);
        shards.shards.push_back(object);
    }
}

Template RippleTemplate() {
    static const Template ripple("Ripple", [](SceneObject& root) {
        // The material is shared by all ripples, so a change to it shows on each of them.
        static const SharedMaterial glint =
            MakeMaterial({.color = Colors::White.WithAlpha(0.6f), .blending = Blending::Alpha, .glow = 1, .rim = 1});
        auto& fade = root.Add<DistortionParticleController>();
        fade.rippleRenderer = AddModel(root, "Bubble", IceDomeMesh(false));
        fade.rippleRenderer->SetMaterial(glint);
        fade.rippleRenderer->castsShadows = false;
        fade.rippleRenderer->Object().SetLocalScale(1.4f);
    });
    return ripple;
}

/// Arrows pass through the dome, and make it ripple on their way in and out.
void AddRipples(SceneObject& dome) {
    // The inner trigger is 0.01 smaller than the dome's own. An arrow on its way in meets the
    // outer one first, and on its way out leaves the inner one first.
    SceneObject& inside = dome.AddChild("Inside");
    inside.Add<Collider>(SphereShape{0.49f}).SetTrigger();
    for (SceneObject* volume : {&dome, &inside}) {
        auto& barrier = volume->Add<ProjectileDistortionCollision>();
        barrier.distortionEffect = RippleTemplate();
        barrier.isInnerCollider = volume == &inside;
        // Takes the dome's layer as it is at this moment, so a layer set later would not be
        // followed.
        barrier.OuterColliderLayerMask = LayerMask::Of(dome.Layer());
    }
}

ScalerOverTime& AddIceDome(SceneObject& root, bool isFine) {
    static const SharedMaterial ice = MakeMaterial(
        {.color = Colors::White.WithAlpha(0.3f), .blending = Blending::Alpha, .faces = Faces::Both, .rim = 0.7f});
    SceneObject& dome = root.AddChild(isFine ? "Dome" : "DomeMobile");
    SetTag(dome, TagType::IceShield);
    dome.Add<MeshRenderer>(IceDomeMesh(isFine), ice).castsShadows = false;
    dome.Add<Collider>(SphereShape{0.5f}).SetTrigger();
    dome.Add<IceShieldCollision>();
    // Relies on the trigger added above: the dome itself serves as the outer volume, and only the
    // inner one gets a collider in AddRipples.
    AddRipples(dome);
    AddCirclingShards(dome, isFine ? 18 : 8);
    // Both domes start switched off, so neither shows or collides until it is activated.
    dome.SetActive(false);
    return dome.Add<ScalerOverTime>();
}

} // namespace

void BuildFreezingArrow(SceneObject& root, const SpellDescription& description) {
    auto& spell = AddSpell<FreezingArrow>(root, description);
    spell.audioSource = AddSpellSound(root, SpellSounds::Frost(), 0.5f);
    ParticleSettings flash = Particles::Shockwave(Palette::Ice, 11);
    flash.look = ParticleLook::Star;
    flash.isFlat = false;
    flash.lifetime = 0.8f;
    // The star swells to full size within 0.15 of its 0.8 seconds, or 0.12 seconds, then shrinks
    // slowly to half.
    flash.sizeOverLife = {{0, 0.3f}, {0.15f, 1}, {1, 0.5f}};
    flash.spin = 60;
    Effect effect = Frost(4);
    effect.push_back({flash});
    AddSpellParticles(spell, effect);
}

void BuildIceShield(SceneObject& root, const SpellDescription& description) {
    auto& spell = AddSpell<IceShield>(root, description);
    spell.groundHitLayerMask = SpellGround;
    spell.blinkingTimeInPercentage = 15;
    spell.blinkingSwitches = 4;
    spell.audioSource = AddSpellSound(root, SpellSounds::IceDome(), 0.5f);

    // Holds both versions, each as the scaler and the object that carries it. The scaler has to be
    // set first, since the mesh is read from it.
    auto& setter = root.Add<IceShieldReferenceSetter>();
    setter.iceShield = spell;
    setter.scalerOverTimePC = AddIceDome(root, true);
    setter.abilityMeshPC = setter.scalerOverTimePC->Object();
    setter.scalerOverTimeMobile = AddIceDome(root, false);
    setter.abilityMeshMobile = setter.scalerOverTimeMobile->Object();
}

void BuildIceBolt(SceneObject& root, const SpellDescription& description) {
    const float radius = description.data.spellRadius;
    auto& spell = AddSpell<IceBolt>(root, description);
    spell.audioSource = AddSpellSound(root, SpellSounds::IceBurst(), 0.7f);
    spell.aOECollider = AddSpellArea(root, SphereShape{radius});

    Effect effect = Frost(radius * 1.4f);
    effect.push_back({StormCloud({radius * 1.5f, 0, radius * 1.5f}, 2, Palette::Snow.WithAlpha(0.5f), 1.2f, 14)});
    effect.push_back({Particles::Shockwave(Palette::Ice, radius * 2.6f), {0, 0.2f, 0}});
    effect.push_back({Lasting(Particles::Motes(Palette::Ice, radius), 1.6f, 20)});
    AddSpellParticles(spell, effect);

    // The crystals shoot up in about 0.12 seconds, stand until 2 seconds, then shrink away in the
    // last 0.3.
    const AnimationClip grow = AnimationClip("Grow", 2.3f)
                                   .Scale("Crystals", {{0, {}}, {0.05f, Vector3{1}}, {0.87f, Vector3{0.95f}}, {1, {}}})
                                   .Linear();
    AddModel(AddSpellModel(spell, grow), "Crystals", IceBurstMesh())
        .Object()
        .SetLocalScale(Vector3{1.25f, 1.7f, 1.25f} * radius);
}

void BuildIceRevive(SceneObject& root, const SpellDescription& description) {
    constexpr Color life = Color::Hex(0x30F0A0);
    auto& spell = AddSpell<IceRevive>(root, description);
    spell.audioSource = AddSpellSound(root, SpellSounds::Revival(), 0.5f);

    ParticleSettings rings = Lasting(Particles::Shockwave(life, 7), 1.8f, 7);
    // Equal limits make all rings rise at one speed, so they stay evenly spaced; at 7 a second and
    // a speed of 12 they are about 1.7 units apart.
    rings.minDrift = rings.maxDrift = Axis::Up * 12;
    ParticleSettings glints = Lasting(Particles::Motes(life, 4.5f), 1.8f, 40);
    // Negative gravity makes the glints speed up as they rise, unlike the rings.
    glints.gravity = -12;
    AddSpellParticles(spell, {{rings, Axis::Down * 2}, {glints, Axis::Down}});
}

void BuildFreezeStorm(SceneObject& root, const SpellDescription& description) {
    constexpr float height = 17;
    constexpr float delay = 0.8f;
    // Covers the wait before the first hit as well as the damage, so the clouds last through both.
    constexpr float duration = delay + FreezeStorm::dealingDamageTimeInSeconds;
    const float radius = description.data.spellRadius;
    const Vector3 area{radius * 1.4f, 0, radius * 1.4f};

    auto& spell = AddSpell<FreezeStorm>(root, description);
    spell.heightOfFreezeStorm = height;
    spell.delayFromCastToDealDamageToEnemiesInSeconds = delay;
    spell.timeBetweenHitsInSeconds = 1;
    spell.audioSource = AddSpellSound(root, SpellSounds::Blizzard(), StormSpell::baseVolumeValue);
    // The storm hangs 17 above the ground and the capsule is centred on it, so twice the height is
    // needed to reach down.
    spell.aOECollider = AddSpellArea(root, CapsuleShape{.radius = radius, .height = height * 2});

    // Lifetime is height over speed, so flakes vanish about when they reach the ground: 17 / 11 is
    // 1.5 seconds for snow, 17 / 24 is 0.7 for shards. A change of speed therefore needs no other
    // change. The captures are by reference, so the lambda must not outlive this function.
    const auto downpour = [&](ParticleLook look, const Color& color, float speed, float stretch, float rate) {
        return Lasting({.box = area,
                        .direction = Axis::Down,
                        .cone = 10,
                        .speed = speed,
                        .lifetime = height / speed,
                        .size = {0.3f, 0.6f},
                        .color = color,
                        .colorOverLife = Colors::White,
                        .look = look,
                        .stretch = stretch},
                       duration - 0.5f, rate);
    };
    // The last cloud lies half a unit above the ground as a drifting mist, while the two before it
    // form the ceiling from which the snow falls.
    AddSpellParticles(
        spell, {{downpour(ParticleLook::Disc, Palette::Snow, 11, 0, 130)},
                {downpour(ParticleLook::Shard, Palette::Ice, 24, 0.12f, 90)},
                {StormCloud(area * 1.2f, 5, Palette::Slate.Shaded(0.7f), duration, 16), Axis::Up},
                {StormCloud(area, 3.5f, Palette::Snow.Shaded(0.85f), duration, 10), Axis::Down},
                {StormCloud(area, 3.2f, Palette::Snow.WithAlpha(0.5f), duration, 20), Axis::Down * (height - 0.5f)}});
}

} // namespace Halvesk
